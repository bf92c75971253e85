#pragma once

#include "courses/CourseStore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The look shared by the course entry window and the course information view:
// each nine laid out like a printed scorecard.
namespace CourseCardUi {

constexpr int kHoleWidth = 44;
constexpr int kSumWidth = 60;

// A bold, centred column heading ("1", "Out", "Total").
QLabel* heading(const QString& text, QWidget* parent);
// A sunken box showing a sum or a stored figure; bold for sums and ratings.
QLabel* figureBox(const QString& name, QWidget* parent, int width, bool bold);

// The widgets of one nine: cell(row, index) gives the box of a hole (row 0
// par, 1 yards, 2 handicap; index 0-17 over the card); the par and yards sums
// go in the Out or In column and, for the back nine, the totals in a Total column.
struct NineWidgets {
    std::function<QWidget*(int row, int index)> cell;
    QWidget* parSum = nullptr;
    QWidget* yardsSum = nullptr;
    QWidget* parTotal = nullptr;
    QWidget* yardsTotal = nullptr;
};
// Hole numbers over the Par, Yards and Hdcp rows. The front grid keeps an
// empty Total column so both nines line up column for column.
QGridLayout* nineGrid(QWidget* frame, bool front, const NineWidgets& widgets);

// The page of a maximised child window: the card keeps its own size, centred
// at the top. Returns the layout the card goes into.
QVBoxLayout* centredPage(QWidget* window);

// Replaces a list's entries and its choice (-1: none) with its handlers held,
// so that the caller runs the choice's handler itself, once.
void fillQuietly(QComboBox* list, const QStringList& entries, int current);
// The entry to choose in a list of tees: preferred when listed (letter case
// ignored), else the first.
int preferredIndex(const QStringList& tees, const QString& preferred);

// The tees of a course, into `tees`; a database failure is shown with the
// common error report and gives false.
bool readTees(const QString& course, QStringList& tees);
// The figures and hole rows of a course's tees; a database failure is shown
// with the common error report and gives false.
bool readCard(const QString& course, const QString& tees, CourseStore::TeesFigures& figures,
              QVector<CourseStore::HoleFigures>& holes);

// The normal pointer, whatever hourglasses are stacked.
void restoreNormalPointer();

} // namespace CourseCardUi
