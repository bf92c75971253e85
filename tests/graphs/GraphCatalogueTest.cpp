/*
 * Checks that the catalogue's captions come back sorted and that looking a graph up by its caption
 * finds it only when the text matches exactly.
 */
#include "graphs/GraphCatalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphCatalogueTest, TheListIsSortedAndAChoiceMatchesItsCaptionExactly)
{
    // Seventeen captions, with those starting with digits placed before those starting with
    // letters.
    const QStringList sorted{
        "18 Hole Penalty Trend",     "18 Hole Putting Trend",        "18 Hole Scoring Breakdown by Round",
        "18 Hole Scoring Trend",     "Back 9 Putting Trend",         "Back 9 Scoring Breakdown",
        "Back 9 Scoring Trend",      "Fairways in Regulation Trend", "Front 9 Putting Trend",
        "Front 9 Scoring Breakdown", "Front 9 Scoring Trend",        "Greens in Regulation Trend",
        "Par 3 Scoring Breakdown",   "Par 4 Scoring Breakdown",      "Par 5 Scoring Breakdown",
        "Putting Breakdown",         "Scoring Breakdown by Hole"};
    EXPECT_EQ(Graphs::SortedCaptions(), sorted);
    // Each catalogue entry's caption, read as Latin-1, must find that entry's own id.
    for (const Graphs::GraphInfo& g : Graphs::AllGraphs())
        EXPECT_EQ(Graphs::FindGraph(QString::fromLatin1(g.caption)), g.id);
    // A different case or a trailing space finds nothing.
    EXPECT_FALSE(Graphs::FindGraph(QStringLiteral("putting breakdown")));
    EXPECT_FALSE(Graphs::FindGraph(QStringLiteral("Putting Breakdown ")));
}

} // namespace
