#include "common/Clock.h"

namespace {
// Invalid until setToday(), so today() uses the system date.
QDate g_fixed;
}

QDate Clock::today()
{
    return g_fixed.isValid() ? g_fixed : QDate::currentDate();
}

void Clock::setToday(const QDate& date)
{
    g_fixed = date;
}
