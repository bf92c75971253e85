/*
 * Lays out the printed-scorecard look that the course windows share, and reads course data for
 * them. nineGrid puts the row captions in column 0, the holes in columns 1 to 9, the Out or In
 * sums in column 10 and the totals in column 11. An empty stretching column 12 keeps the grid
 * packed to the left. centredPage gives the card layout that these grids go into. readTees and
 * readCard catch database errors, report them and return false, so a caller only needs to stop
 * when it gets false.
 */
#include "courses/ui/CourseCardUi.h"

#include "courses/CourseStore.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/DropDown.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace CourseCardUi {

namespace {
// This is the width of column 0, which holds the Par, Yards and Hdcp captions. It is the same in
// both nines, so their hole columns start at the same place.
constexpr int kCaptionWidth = 52;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* figureBox(const QString& name, QWidget* parent, int width, bool bold)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(width);
    l->setMinimumHeight(24);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QGridLayout* nineGrid(QWidget* frame, bool front, const NineWidgets& widgets)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    const QString rows[] = {QStringLiteral("Par"), QStringLiteral("Yards"), QStringLiteral("Hdcp")};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
    // first is the card index of this nine's first hole. The heading shows first + c + 1, so the
    // back nine reads 10 to 18, while cell receives indexes 9 to 17.
    const int first = front ? 0 : 9;
    for (int c = 0; c < 9; ++c) {
        grid->addWidget(heading(QString::number(first + c + 1), frame), 0, c + 1);
        grid->setColumnMinimumWidth(c + 1, kHoleWidth);
        for (int r = 0; r < 3; ++r)
            grid->addWidget(widgets.cell(r, first + c), r + 1, c + 1);
    }
    grid->addWidget(heading(front ? QStringLiteral("Out") : QStringLiteral("In"), frame), 0, 10);
    grid->addWidget(widgets.parSum, 1, 10);
    grid->addWidget(widgets.yardsSum, 2, 10);
    grid->setColumnMinimumWidth(10, kSumWidth);
    grid->setColumnMinimumWidth(11, kSumWidth);
    if (widgets.parTotal) {
        grid->addWidget(heading(QStringLiteral("Total"), frame), 0, 11);
        grid->addWidget(widgets.parTotal, 1, 11);
        grid->addWidget(widgets.yardsTotal, 2, 11);
    }
    // The empty column 12 takes any extra width, so the hole and sum columns stay at their minimum
    // widths instead of spreading out.
    grid->setColumnStretch(12, 1);
    return grid;
}

QVBoxLayout* centredPage(QWidget* window)
{
    auto* page = new QVBoxLayout(window);
    page->setContentsMargins(16, 14, 16, 14);
    auto* centred = new QHBoxLayout;
    auto* card = new QVBoxLayout;
    card->setSpacing(10);
    // The stretches on both sides centre the card horizontally, and the stretch added below the
    // row pushes it to the top.
    centred->addStretch(1);
    centred->addLayout(card);
    centred->addStretch(1);
    page->addLayout(centred);
    page->addStretch(1);
    return card;
}

void fillQuietly(QComboBox* list, const QStringList& entries, int current)
{
    DropDown::setNames(list, entries, current);
}

int preferredIndex(const QStringList& tees, const QString& preferred)
{
    // An empty preferred name skips the lookup, and a negative index (name not found) also falls
    // back to 0. For example, "Blue" among {"Red", "White"} gives 0.
    const int i = preferred.isEmpty() ? -1 : CourseStore::IndexOfName(tees, preferred);
    return i >= 0 ? i : 0;
}

void restoreNormalPointer()
{
    // Each restore pops one override cursor, so looping until none is left undoes any number of
    // nested override cursors.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool readTees(const QString& course, QStringList& tees)
{
    try {
        // tees is assigned only when TeesOf returns normally; on an exception it keeps its old
        // contents.
        tees = CourseStore::TeesOf(basLogGlobals::database(), course);
        return true;
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return false;
    }
}

bool readCard(const QString& course, const QString& tees, CourseStore::TeesFigures& figures,
              QVector<CourseStore::HoleFigures>& holes)
{
    try {
        // If ReadHoles throws after ReadTees succeeded, figures already holds the new values while
        // holes is unchanged. Callers therefore treat false as nothing read.
        figures = CourseStore::ReadTees(basLogGlobals::database(), course, tees);
        holes = CourseStore::ReadHoles(basLogGlobals::database(), course, tees);
        return true;
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return false;
    }
}

} // namespace CourseCardUi
