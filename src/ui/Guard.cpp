#include "ui/Guard.h"

#include "common/ReportedError.h"
#include "ui/MsgBox.h"

#include <new>

namespace Guard {

bool run(const std::function<void()>& work)
{
    return run(work, QString());
}

bool run(const std::function<void()>& work, const QString& lead)
{
    int number = 0;
    QString description;
    try {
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

} // namespace Guard
