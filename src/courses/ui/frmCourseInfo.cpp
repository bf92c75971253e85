/*
 * A child window that shows one course's stored card for a chosen set of tees. It has a course
 * list, a tees list, the overall rating and slope, and then both nines with par, yards and
 * handicap per hole, their sums and the nine ratings. ShowCourseInfo fills the course list and may
 * preselect a course and tees. A course change reads that course's tees, then teesChosen reads and
 * shows the figures, clearing every box first. RefreshCourses and activate reread the lists and
 * keep the current choices while they are still listed. mCourse and mTees hold the score the
 * window was opened from, and choosing other names hides the back link.
 */
#include "courses/ui/frmCourseInfo.h"

#include "courses/CourseStore.h"
#include "courses/ui/CourseCardUi.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/DropDown.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/PlainText.h"
#include "ui/StatusPanels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using CourseValidation::kHoles;

namespace {

// The same title serves as the window title and as the caption of this window's messages.
const QString kTitle = QStringLiteral("Course Information");

// A stored figure: a sunken box on a white ground, like a field of a printed
// card; the sums and ratings (the wider boxes) in bold.
QLabel* figure(const QString& name, QWidget* parent, int width = CourseCardUi::kHoleWidth)
{
    QLabel* l = CourseCardUi::figureBox(name, parent, width, width > CourseCardUi::kHoleWidth);
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    return l;
}

// "Course Rating<suffix>:" and "Slope Rating<suffix>:", each beside its figure.
QHBoxLayout* ratingLine(QWidget* frame, const QString& suffix, QLabel*& rating, QLabel*& slope,
                        const QString& ratingName, const QString& slopeName)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    // The overall line passes an empty suffix, which gives the plain "Course Rating:" and "Slope
    // Rating:".
    line->addWidget(new QLabel(QStringLiteral("Course Rating%1:").arg(suffix), frame));
    rating = figure(ratingName, frame, CourseCardUi::kSumWidth);
    line->addWidget(rating);
    line->addSpacing(28);
    line->addWidget(new QLabel(QStringLiteral("Slope Rating%1:").arg(suffix), frame));
    slope = figure(slopeName, frame, CourseCardUi::kSumWidth);
    line->addWidget(slope);
    line->addStretch(1);
    return line;
}

} // namespace

frmCourseInfo::frmCourseInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCourseInfo"));
    setWindowTitle(kTitle);
    buildForm();
}

void frmCourseInfo::buildForm()
{
    QVBoxLayout* body = CourseCardUi::centredPage(this);
    body->setSpacing(12);
    body->addLayout(buildCourseLine());

    auto* overall = new QGroupBox(QStringLiteral("Overall Rating/Slope"), this);
    overall->setObjectName(QStringLiteral("Frame2"));
    auto* overallLayout = new QVBoxLayout(overall);
    overallLayout->addLayout(ratingLine(overall, QString(), m_lblOverallRating, m_lblOverallSlope,
                                        QStringLiteral("lblOverallRating"), QStringLiteral("lblOverallSlope")));
    body->addWidget(overall);
    body->addWidget(buildNine(true));
    body->addWidget(buildNine(false));

    // Programmatic changes in this file go through fillQuietly or a QSignalBlocker. These handlers
    // therefore run on the user's choices, and the code calls them directly where it needs them.
    connect(m_dbcboCourses, &QComboBox::currentIndexChanged, this, Guard::slot([this] { courseChanged(); }));
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, Guard::slot([this] { teesChosen(); }));
}

QHBoxLayout* frmCourseInfo::buildCourseLine()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* lblCourse = new QLabel(QStringLiteral("Course:"), this);
    lblCourse->setObjectName(QStringLiteral("Label1"));
    m_dbcboCourses = new QComboBox(this);
    m_dbcboCourses->setObjectName(QStringLiteral("dbcboCourses"));
    // Both lists ask for their longest name, as in score entry; the window
    // opens within the area, where a name longer than the room is cut.
    DropDown::fitEntries(m_dbcboCourses, 340);
    auto* lblTees = new QLabel(QStringLiteral("Tees:"), this);
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    DropDown::fitEntries(m_cboTees, 150);
    top->addWidget(lblCourse);
    // Stretch factor 1 lets the course list take the spare width of the line.
    top->addWidget(m_dbcboCourses, 1);
    top->addSpacing(16);
    top->addWidget(lblTees);
    top->addWidget(m_cboTees);
    return top;
}

// Each nine: hole numbers over the par, yards and handicap rows, the Out or
// In column (and Total beside the back nine), then the nine's rating pair.
// The two grids share their column widths so the nines line up.
QGroupBox* frmCourseInfo::buildNine(bool front)
{
    auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
    frame->setObjectName(front ? QStringLiteral("Frame1_0") : QStringLiteral("Frame1_1"));
    auto* layout = new QVBoxLayout(frame);
    const int first = front ? 0 : 9;
    // Each call creates only its own nine entries of the arrays. The front and back calls together
    // fill all of them, and ClearCourseInfo and teesChosen rely on that.
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        m_lblPar[k] = figure(QStringLiteral("lblPar%1").arg(i), frame);
        m_lblYards[k] = figure(QStringLiteral("lblYards%1").arg(i), frame);
        m_lblHdcp[k] = figure(QStringLiteral("lblHdcp%1").arg(i), frame);
    }
    CourseCardUi::NineWidgets widgets;
    // The lambda reads the arrays only when nineGrid calls it, which is after the loop above has
    // filled this nine's entries.
    widgets.cell = [this](int row, int index) -> QWidget* {
        const auto k = static_cast<size_t>(index);
        return row == 0 ? m_lblPar[k] : row == 1 ? m_lblYards[k] : m_lblHdcp[k];
    };
    // The front nine gets only its Out sums. The back nine gets the In sums plus the card totals.
    if (front) {
        m_lblParOut = figure(QStringLiteral("lblParOut"), frame, CourseCardUi::kSumWidth);
        m_lblYardsOut = figure(QStringLiteral("lblYardsOut"), frame, CourseCardUi::kSumWidth);
        widgets.parSum = m_lblParOut;
        widgets.yardsSum = m_lblYardsOut;
    } else {
        m_lblParIn = figure(QStringLiteral("lblParIn"), frame, CourseCardUi::kSumWidth);
        m_lblYardsIn = figure(QStringLiteral("lblYardsIn"), frame, CourseCardUi::kSumWidth);
        m_lblTotalPar = figure(QStringLiteral("lblTotalPar"), frame, CourseCardUi::kSumWidth);
        m_lblTotalYards = figure(QStringLiteral("lblTotalYards"), frame, CourseCardUi::kSumWidth);
        widgets.parSum = m_lblParIn;
        widgets.yardsSum = m_lblYardsIn;
        widgets.parTotal = m_lblTotalPar;
        widgets.yardsTotal = m_lblTotalYards;
    }
    QGridLayout* grid = CourseCardUi::nineGrid(frame, front, widgets);
    layout->addLayout(grid);
    layout->addSpacing(6);
    if (front)
        layout->addLayout(ratingLine(frame, QStringLiteral(" (front nine)"), m_lblFrontRating, m_lblFrontSlope,
                                     QStringLiteral("lblFrontRating"), QStringLiteral("lblFrontSlope")));
    else
        layout->addLayout(ratingLine(frame, QStringLiteral(" (back nine)"), m_lblBackRating, m_lblBackSlope,
                                     QStringLiteral("lblBackRating"), QStringLiteral("lblBackSlope")));
    return frame;
}

void frmCourseInfo::setBackToDetailsPanel(bool on)
{
    StatusPanels::showBackLink(on);
}

void frmCourseInfo::ShowCourseInfo(const QString& course, const QString& tees, bool fromScoreDetails)
{
    QStringList names;
    // On a database failure the window is left as it was, neither shown nor closed.
    try {
        names = CourseStore::CourseNames(basLogGlobals::database());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    if (names.isEmpty()) {
        MsgBox::show(QStringLiteral("There are no course statistics in the database.  Please select New Course from "
                                    "the File menu to enter course statistics."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, kTitle);
        // With no courses at all, the window is closed rather than shown empty.
        Windows::close(this);
        return;
    }
    fillCourseList(names);

    // mCourse and mTees are updated only when the window is opened from score details. Otherwise
    // the link is hidden, and the tests in courseChanged and teesChosen then do nothing.
    if (fromScoreDetails) {
        setBackToDetailsPanel(true);
        mCourse = course;
        mTees = tees;
    } else {
        setBackToDetailsPanel(false);
    }

    if (!course.isEmpty()) {
        // A course not in the list gives a negative index, so no course is chosen. courseChanged
        // then reads no tees and shows the "not available" message.
        const int i = CourseStore::IndexOfName(names, course);
        {
            // Blocking the signal stops courseChanged from running here without the preferred
            // tees.
            const QSignalBlocker block(m_dbcboCourses);
            m_dbcboCourses->setCurrentIndex(i);
        }
        // The given tees take the place of the course's first tees, so the
        // figures are read once, for the tees asked for.
        courseChanged(tees);
    }
    // Any busy pointers left by the caller are removed before the window is shown.
    CourseCardUi::restoreNormalPointer();
    Windows::showChild(this);
}

void frmCourseInfo::RefreshCourses()
{
    try {
        fillCourseList(CourseStore::CourseNames(basLogGlobals::database()));
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The tees of the course that is kept are reread, since tees may have been added or removed.
    rereadTees();
}

void frmCourseInfo::fillCourseList(const QStringList& names)
{
    // The previous choice is looked up by name in the new list, so it stays chosen even if its
    // position changed. For example, "Oak" moving from index 2 to 3 stays chosen.
    const QString chosen = DropDown::name(m_dbcboCourses);
    const int i = chosen.isEmpty() ? -1 : CourseStore::IndexOfName(names, chosen);
    CourseCardUi::fillQuietly(m_dbcboCourses, names, i);
    // When nothing was chosen before, the new list has no choice either, and the figures are left
    // alone.
    if (i < 0 && !chosen.isEmpty()) {
        // The course shown was deleted meanwhile.
        CourseCardUi::fillQuietly(m_cboTees, {}, -1);
        ClearCourseInfo();
    }
}

void frmCourseInfo::activate()
{
    // Rereading on activation picks up tees that changed while the window was inactive, and keeps
    // the chosen tees if they are still listed.
    Guard::run([this] { rereadTees(); });
    CourseCardUi::restoreNormalPointer();
}

void frmCourseInfo::rereadTees()
{
    QStringList tees;
    // With no course chosen, or after a database failure that has already been reported, the tees
    // and figures stay as they are.
    if (m_dbcboCourses->currentIndex() < 0 || !CourseCardUi::readTees(DropDown::name(m_dbcboCourses), tees))
        return;
    // The tees shown before stay chosen if they are still listed; otherwise the first tees are
    // chosen.
    CourseCardUi::fillQuietly(m_cboTees, tees, CourseCardUi::preferredIndex(tees, DropDown::name(m_cboTees)));
    ClearCourseInfo();
    // teesChosen reads the figures for whichever tees are now chosen.
    teesChosen();
}

void frmCourseInfo::courseChanged(const QString& preferredTees)
{
    const QString course = DropDown::name(m_dbcboCourses);
    QStringList tees;
    // A listed course stored without a name is listed as empty text; its tees
    // are read all the same.
    if (m_dbcboCourses->currentIndex() >= 0 && !CourseCardUi::readTees(course, tees))
        return;
    // The tees list is emptied even when the course has no tees, so tees of the previous course
    // never stay listed.
    CourseCardUi::fillQuietly(m_cboTees, {}, -1);
    // The figures belong to the course shown before; they never stay under another name.
    ClearCourseInfo();
    if (tees.isEmpty()) {
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     kTitle);
        return;
    }
    CourseCardUi::fillQuietly(m_cboTees, tees, CourseCardUi::preferredIndex(tees, preferredTees));
    teesChosen();
    // Leaving the course of the score the window was opened from hides the link back to that
    // score's details.
    if (!CourseStore::SameName(course, mCourse) && StatusPanels::backLinkShown())
        setBackToDetailsPanel(false);
}

void frmCourseInfo::teesChosen()
{
    const QString tees = DropDown::name(m_cboTees);
    // An empty name means no tees are chosen, and the method returns before clearing or reading
    // anything.
    if (tees.isEmpty())
        return;
    if (!CourseStore::SameName(tees, mTees) && StatusPanels::backLinkShown())
        setBackToDetailsPanel(false);
    // The boxes are cleared before the read, so a failed read leaves them empty rather than
    // showing the previous tees' figures.
    ClearCourseInfo();
    const QString course = DropDown::name(m_dbcboCourses);
    CourseStore::TeesFigures f;
    QVector<CourseStore::HoleFigures> holes;
    if (!CourseCardUi::readCard(course, tees, f, holes))
        return;
    // Ratings go through RatingText, while the slopes, sums and totals below go through
    // PlainNumber.
    m_lblOverallRating->setText(CourseStore::RatingText(f.OverallRating));
    m_lblFrontRating->setText(CourseStore::RatingText(f.FrontRating));
    m_lblBackRating->setText(CourseStore::RatingText(f.BackRating));
    // Pairing each label with a pointer to its value lets one loop fill all nine boxes.
    const std::pair<QLabel*, const QVariant*> plain[] = {{m_lblOverallSlope, &f.OverallSlope},
                                                         {m_lblFrontSlope, &f.FrontSlope},
                                                         {m_lblBackSlope, &f.BackSlope},
                                                         {m_lblParIn, &f.ParIn},
                                                         {m_lblParOut, &f.ParOut},
                                                         {m_lblTotalPar, &f.TotalPar},
                                                         {m_lblYardsIn, &f.YardsIn},
                                                         {m_lblYardsOut, &f.YardsOut},
                                                         {m_lblTotalYards, &f.TotalYards}};
    for (const auto& [label, value] : plain)
        label->setText(CourseStore::PlainNumber(*value));
    // Hole figures show whatever is stored, a 0 included; the sums above are
    // the stored totals, never computed from the holes.
    auto holeText = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    for (const CourseStore::HoleFigures& h : holes) {
        // Hole numbers are 1-based, so hole 1 goes to index 0 and hole 18 to index 17. Each stored
        // row's hole must lie between 1 and 18 to index the arrays.
        const auto k = static_cast<size_t>(h.hole - 1);
        // A restored file may hold any text in these columns.
        PlainText::set(m_lblPar[k], holeText(h.par));
        PlainText::set(m_lblYards[k], holeText(h.yards));
        PlainText::set(m_lblHdcp[k], holeText(h.handicap));
    }
}

// Empties the twelve summary boxes and all three rows of every hole, but leaves both lists as they
// are.
void frmCourseInfo::ClearCourseInfo()
{
    for (QLabel* l :
         {m_lblOverallRating, m_lblOverallSlope, m_lblFrontRating, m_lblFrontSlope, m_lblBackRating, m_lblBackSlope,
          m_lblParOut, m_lblYardsOut, m_lblParIn, m_lblYardsIn, m_lblTotalPar, m_lblTotalYards})
        l->clear();
    for (size_t i = 0; i < kHoles; ++i) {
        m_lblPar[i]->clear();
        m_lblYards[i]->clear();
        m_lblHdcp[i]->clear();
    }
}

// The names are read from the lists as they stand now, not from mCourse and mTees.
QString frmCourseInfo::shownCourse() const
{
    return DropDown::name(m_dbcboCourses);
}

QString frmCourseInfo::shownTees() const
{
    return DropDown::name(m_cboTees);
}
