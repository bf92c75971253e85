#pragma once

#include "reports/ScorecardLayout.h"

#include <QSizeF>

class QPainter;

// The printed scorecard: the card of a course and tees, or, left as designed,
// a blank card to fill in by hand. Drawn as text and lines.
class frmScorecard {
public:
    // 8.25 by about 4.9 inches.
    static constexpr QSizeF kDesign{11880, 7050};

    // The card's values; a default Content prints the blank card.
    void setContent(const ScorecardLayout::Content& content) { m_content = content; }
    const ScorecardLayout::Content& content() const { return m_content; }

    void paint(QPainter& p) const;
    // One page on the program's printer; throws PrintError.
    void print() const;

private:
    ScorecardLayout::Content m_content;
};
