/*
 * Checks how ColumnFit::widths shares a grid's width among its columns, and how
 * GridModel::longestTexts picks the texts a column is measured by. The small helpers build Column
 * values for the three kinds of column: fixed figures, text that can shrink to a minimum, and
 * hidden columns. Each table case feeds columns and the room into widths and compares the widths
 * that come back.
 */
#include "scores/ColumnFit.h"
#include "scores/GridModel.h"

#include <gtest/gtest.h>

#include <numeric>

using ColumnFit::Column;

namespace {

Column figure(int natural)
{
    // A figure's minimum equals its natural width, so it has nothing to give when room is short.
    return Column{natural, false, natural, false};
}

Column text(int natural, int minimum)
{
    return Column{natural, true, minimum, false};
}

Column hidden()
{
    // Its widths of 120 must still come back as 0, because hidden columns take no room.
    return Column{120, false, 120, true};
}

int sum(const QList<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

TEST(ColumnFitTest, SharesOutTheRoomTextGivingWayFirstAndFiguresNever)
{
    struct Case {
        const char* what;
        QList<Column> columns;
        int room;
        QList<int> expected;
    };
    // In the proportional case the excess is 440 - 340 = 100. The two text columns can give 200
    // and 50, so they give 80 and 20. Three columns that can each give 1 share an excess of 1: the
    // first share rounds up to 1 and leaves the others whole.
    const QList<Case> cases{
        {"room to spare: every column at its natural width, the rest left empty",
         {text(300, 100), figure(60), hidden(), figure(80)},
         1000,
         {300, 60, 0, 80}},
        {"exactly the room", {text(300, 100), figure(60), figure(80)}, 440, {300, 60, 80}},
        {"one text column gives the whole excess", {text(300, 100), figure(60), figure(80)}, 400, {260, 60, 80}},
        {"two give in proportion to what each can give (200 and 50)",
         {text(300, 100), text(80, 30), figure(60)},
         340,
         {220, 60, 60}},
        {"a share rounds up so no pixel is left over",
         {text(101, 100), text(101, 100), text(101, 100)},
         302,
         {100, 101, 101}},
        {"never below its minimum: beyond that the grid scrolls",
         {text(300, 100), text(80, 30), figure(60)},
         50,
         {100, 30, 60}},
        {"figures alone never shrink", {figure(60), figure(80)}, 100, {60, 80}},
        {"hidden columns take no room", {hidden(), text(300, 100), hidden()}, 200, {0, 200, 0}},
        {"no room at all", {text(300, 100), figure(60)}, 0, {100, 60}},
    };
    for (const Case& c : cases) {
        const QList<int> widths = ColumnFit::widths(c.columns, c.room);
        EXPECT_EQ(widths, c.expected) << c.what;
    }
}

TEST(ColumnFitTest, WhatFitsNeverExceedsTheRoom)
{
    // Uneven shares of many text columns still add up to the room exactly.
    QList<Column> columns;
    for (int i = 0; i < 7; ++i)
        columns << text(97 + 13 * i, 20 + i);
    columns << figure(55);
    // A room far above the columns' needs yields each at its natural width, so this sum is the
    // natural total.
    const int natural = sum(ColumnFit::widths(columns, 100000));
    // The bound 55 + 20 * 7 + 21 is the figure plus the seven text minimums (20 to 26, summing
    // 161). Stepping by 7 from the natural total hits uneven shares along the way.
    for (int room = natural; room >= 55 + 20 * 7 + 21; room -= 7)
        EXPECT_EQ(sum(ColumnFit::widths(columns, room)), room) << room;
}

TEST(ColumnFitTest, TheLongestTextsOfAColumnAreTheOnesMeasured)
{
    GridModel model({{QStringLiteral("Course"), QStringLiteral("CourseName"), GridModel::Format::Plain, true, true},
                     {QStringLiteral("Rating"), QStringLiteral("Rating"), GridModel::Format::OneDecimal, true}});
    QList<QList<QVariant>> rows;
    const QStringList names{QStringLiteral("Oak"),          QStringLiteral("Pine Hollow"), QStringLiteral("Oak"),
                            QStringLiteral("Harbour Town"), QStringLiteral("Pine Hollow"), QString(),
                            QStringLiteral("Ridge"),        QStringLiteral("Lakeside GC")};
    const QList<double> ratings{71.2, 0.5, 135.25, 68, 70.1, 9, 72, 71};
    for (int i = 0; i < names.size(); ++i)
        rows << QList<QVariant>{names[i].isNull() ? QVariant() : QVariant(names[i]), ratings[i]};
    model.setRows(basDatabase::Resultset({QStringLiteral("CourseName"), QStringLiteral("Rating")}, rows));

    // Longest first, each once; ties keep the order of the rows.
    EXPECT_EQ(model.longestTexts(0, 3), (QStringList{QStringLiteral("Harbour Town"), QStringLiteral("Pine Hollow"),
                                                     QStringLiteral("Lakeside GC")}));
    EXPECT_EQ(model.longestTexts(0, 1), QStringList{QStringLiteral("Harbour Town")});
    // The texts as the cells show them: formatted figures.
    EXPECT_EQ(model.longestTexts(1, 2), (QStringList{QStringLiteral("135.3"), QStringLiteral("71.2")}));
    EXPECT_TRUE(model.longestTexts(0, 0).isEmpty());

    GridModel empty({{QStringLiteral("Course"), QStringLiteral("CourseName")}});
    EXPECT_TRUE(empty.longestTexts(0).isEmpty());
}
