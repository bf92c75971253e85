#pragma once

#include "scores/RoundStats.h"
#include "scores/ScoreDetailsQuery.h"

#include <QHash>
#include <QRectF>
#include <QString>

#include <array>

class LayoutCanvas;

class QPainter;

// The printed details of one round: the layout of the score details view on
// paper (without its colours, tool tips, holes line and exclusion flag),
// painted as text and lines, scaled to fit the printable area of the page.
class frmPrintScoreDetails {
public:
    frmPrintScoreDetails();

    // Fills the layout with the current golfer's round. Throws basDatabase::DbError.
    void DisplayScore(const RoundKey& key);

    // The text of a value label as it is printed ("lblOut" -> "36 "); empty when unfilled.
    QString text(const QString& name) const { return m_text.value(name); }
    QString text(const char* name) const { return text(QString::fromLatin1(name)); }
    bool fairwayShown(int index) const { return m_fairwayShown[static_cast<size_t>(index)]; }
    bool fairwayChecked(int index) const { return m_fairwayChecked[static_cast<size_t>(index)]; }

    // The layout's own size; it is scaled to fit whatever area it is painted in.
    static QSizeF designSize();
    // Paints the layout scaled to fit the area, centred across it, from its top.
    void paint(QPainter& painter, const QRectF& area) const;

    // Prints the current golfer's round on the program's printer. A failure is
    // shown with the common error report; false when nothing was printed.
    static bool PrintDetails(const RoundKey& key);

private:
    // The parts of paint(), top to bottom.
    void paintHeader(LayoutCanvas& c) const;
    void paintNine(LayoutCanvas& c, bool front) const;
    void paintStatistics(LayoutCanvas& c) const;

    void setText(const QString& name, const QString& text) { m_text.insert(name, text); }
    void fill(const RoundStats::Figures& f);

    QHash<QString, QString> m_text;
    std::array<bool, RoundStats::kHoles> m_fairwayShown{};
    std::array<bool, RoundStats::kHoles> m_fairwayChecked{};
};
