#pragma once

#include <QDate>
#include <QString>

// What tells a stored round of the golfer apart: its ScoreIndex, with the
// course, tees and date that the round's rows are also looked up by.
struct RoundKey {
    QString courseName;
    QString tees;
    QDate date;
    qint32 scoreIndex = 0;
};
