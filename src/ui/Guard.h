#pragma once

#include <QString>

#include <functional>
#include <utility>

// Every slot and event handler runs its work through here: a failure that
// escapes the work (a locked or vanished database, a printer error, a file
// error) is shown with the common error report ("Error N: description") and
// goes no further. An exception that left a slot would travel through Qt's
// event loop and end the program.
namespace Guard {

// Runs the work; false when it failed (the failure has been reported).
bool run(const std::function<void()>& work);
// The same, the report led by what the failure leaves standing; so is every
// report without a lead of its own made while the work runs (MsgBox::Lead).
bool run(const std::function<void()>& work, const QString& lead);

// A change the golfer made that is committed: what follows it (the views read
// afresh) can fail, but undoes nothing.
enum class Committed { RoundSaved, RoundDeleted, GolferDeleted, GolfersDeleted };
// What a failure after the change leaves standing, e.g. "The round was saved,
// but the views could not be refreshed."; the error report follows it.
QString standing(Committed change);
// Runs what follows a committed change: a failure in it, wherever it is
// reported, says that the change stands.
bool afterCommit(Committed change, const std::function<void()>& work);

// A slot for connect(): the work runs under run() whatever the signal carries.
template <class Work>
auto slot(Work work)
{
    return [work = std::move(work)](auto&&...) { run(work); };
}

} // namespace Guard
