#pragma once

#include <QDate>

// The program's one source of "today", settable by tests.
namespace Clock {
QDate today();
void setToday(const QDate& date); // an invalid date returns to the system clock
} // namespace Clock
