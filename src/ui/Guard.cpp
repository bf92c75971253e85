/*
 * Runs a piece of work and turns any exception that escapes it into an error number and a
 * description, which go to MsgBox::errorReport before false is returned. A non-empty lead is kept
 * alive only while the work runs. afterCommit() supplies a fixed sentence as that lead.
 */
#include "ui/Guard.h"

#include "common/ReportedError.h"
#include "ui/MsgBox.h"

#include <new>
#include <optional>

namespace Guard {

bool run(const std::function<void()>& work)
{
    return run(work, QString());
}

bool run(const std::function<void()>& work, const QString& lead)
{
    // Both stay 0 and empty until a catch fills them, so a std::exception or an unknown failure is
    // reported with number 0.
    int number = 0;
    QString description;
    try {
        std::optional<MsgBox::Lead> nested;
        // Lead lives inside the try, so reports the work makes itself while it runs carry it. It
        // is destroyed before any catch runs.
        if (!lead.isEmpty())
            nested.emplace(lead);
        work();
        return true;
    } catch (const ReportedError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::bad_alloc&) {
        number = 7;
        description = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("Unexpected failure");
    }
    // The report itself must not throw out of the slot either.
    try {
        MsgBox::errorReport(number, description, lead);
    } catch (...) {
    }
    return false;
}

QString standing(Committed change)
{
    switch (change) {
    case Committed::RoundSaved: return QStringLiteral("The round was saved, but the views could not be refreshed.");
    case Committed::RoundDeleted: return QStringLiteral("The round was deleted, but the views could not be refreshed.");
    case Committed::GolferDeleted:
        return QStringLiteral("The golfer was deleted, but the views could not be refreshed.");
    case Committed::GolfersDeleted:
        return QStringLiteral("The golfers were deleted, but the views could not be refreshed.");
    }
    // Reached only for a value outside the enum; the empty lead then makes run() install no Lead.
    return {};
}

bool afterCommit(Committed change, const std::function<void()>& work)
{
    return run(work, standing(change));
}

} // namespace Guard
