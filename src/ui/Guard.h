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
// The same, the report led by what the failure leaves standing.
bool run(const std::function<void()>& work, const QString& lead);

// A slot for connect(): the work runs under run() whatever the signal carries.
template <class Work>
auto slot(Work work)
{
    return [work = std::move(work)](auto&&...) { run(work); };
}

} // namespace Guard
