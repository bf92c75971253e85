#pragma once

#include "reports/UltimateScore.h"

#include <QDate>
#include <QHash>
#include <QSizeF>
#include <QString>

class QPainter;

// The printed Ultimate Scorecard. The view keeps it in step with what it
// shows; it is printed as it stands. Its labels carry the view's names
// (lblPar0-17, lblHdcp0-17, lblScore0-17, lblOut, lblIn, lblTotal, lblParOut,
// lblParIn, lblTotalPar, lblNumRounds) and the header's (lblGolfer, lblDate,
// lblHandicap, lblCourse, lblTees); no colours.
class frmPrintUltimate {
public:
    static constexpr QSizeF kDesign{11880, 7500};

    struct Header {
        QString course, tees, golfer, handicap;
        QDate date;
    };
    void setHeader(const Header& header);
    // The card as the view shows it; sums and totals end with one blank.
    void setCard(const UltimateScore::Card& card);

    // A label's text; empty for a label never filled.
    QString text(const QString& label) const { return m_labels.value(label); }

    void paint(QPainter& p) const;
    // One page on the program's printer; throws PrintError.
    void print() const;

private:
    QHash<QString, QString> m_labels;
};
