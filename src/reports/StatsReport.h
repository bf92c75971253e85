#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// The printed golfer statistics as lines of text at character columns: the
// title block, the current handicap and the figures the statistics view shows,
// in two columns (full report) or the scoring figures alone (reduced report,
// when no round of the set has hole details).
namespace StatsReport {

struct Cell {
    int column = 1; // 1 is the left edge
    QString text;
};

struct Line {
    QList<Cell> cells;
    bool centred = false; // one text, centred on the page
};

struct Input {
    QString firstName;
    QString lastName;
    QDate today;
    QString handicapPanel; // the status bar's "Handicap: ..." text
    bool hasDetails = false;
    qint64 rounds18 = 0;
    qint64 rounds9 = 0;
    QHash<QString, QString> labels; // the view's value labels by name
};

QList<Line> Lines(const Input& input);

} // namespace StatsReport
