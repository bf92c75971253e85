/*
 * Shows the stored scorecard of one course and set of tees as read-only figures laid out like a
 * printed card. ShowCourseInfo loads the course names, selects the course asked for and calls
 * courseChanged, which lists that course's tees. teesChosen then reads the tee and hole figures
 * into the labels. Signal blockers keep the programmatic combo changes from firing these handlers
 * a second time. mCourse and mTees remember the course and tees given when opened from Score
 * Details; once the user moves to another course or tees, the panel link back to Score Details is
 * emptied.
 */
#include "courses/frmCourseInfo.h"

#include "app/MDIForm1.h"
#include "app/MenuState.h"
#include "courses/CourseStore.h"
#include "data/basDatabase.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using CourseValidation::kHoles;

namespace {

const QString kTitle = QStringLiteral("Course Information");
// figure() bolds any box wider than kHoleWidth, so a box of kSumWidth (62 > 46) comes out bold and
// a hole box of the default width does not.
constexpr int kHoleWidth = 46;
constexpr int kSumWidth = 62;
// Minimum width of grid column 0, which holds the Par, Yards and Hdcp captions.
constexpr int kCaptionWidth = 52;

// A figure: a sunken box that reads like a field of a printed card; the sums
// and ratings (the wider boxes) in bold.
QLabel* figure(const QString& name, QWidget* parent, int width = kHoleWidth)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(width);
    l->setMinimumHeight(24);
    // The Base role with auto-fill gives the label the background of an entry field rather than
    // the window's.
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    if (width > kHoleWidth) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Bold centred caption for the hole numbers and the Out, In and Total columns.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Override cursors stack and each restore removes only one, so two nested busy cursors need two
// restores; the loop empties the whole stack.
void restoreNormalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Null when there is no main window instance, so callers test the result before using it.
QLabel* scoreDetailsPanel()
{
    MDIForm1* main = MDIForm1::instance();
    return main ? main->panel(QStringLiteral("ScoreDetails")) : nullptr;
}

// An empty panel text is how the panel reads as switched off, so a non-empty text means the link
// back to Score Details is showing.
bool panelShowsText()
{
    QLabel* p = scoreDetailsPanel();
    return p && !p->text().isEmpty();
}

} // namespace

// Only builds the widgets; nothing is read from the database until ShowCourseInfo.
frmCourseInfo::frmCourseInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCourseInfo"));
    setWindowTitle(kTitle);
    buildForm();
}

void frmCourseInfo::buildForm()
{
    // The body sits between two equal stretches and above a trailing stretch, so the card keeps
    // its size, centred and at the top, when the window grows.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 14, 16, 14);
    auto* centred = new QHBoxLayout;
    auto* body = new QVBoxLayout;
    body->setSpacing(12);
    centred->addStretch(1);
    centred->addLayout(body);
    centred->addStretch(1);
    page->addLayout(centred);
    page->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* lblCourse = new QLabel(QStringLiteral("Course:"), this);
    lblCourse->setObjectName(QStringLiteral("Label1"));
    m_dbcboCourses = new QComboBox(this);
    m_dbcboCourses->setObjectName(QStringLiteral("dbcboCourses"));
    m_dbcboCourses->setMinimumWidth(340);
    auto* lblTees = new QLabel(QStringLiteral("Tees:"), this);
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    m_cboTees->setMinimumWidth(150);
    top->addWidget(lblCourse);
    top->addWidget(m_dbcboCourses, 1);
    top->addSpacing(16);
    top->addWidget(lblTees);
    top->addWidget(m_cboTees);
    body->addLayout(top);

    // Builds one "Course Rating / Slope Rating" line and hands the two new labels back through the
    // reference parameters, which sets the caller's member pointers. With suffix " (front nine)"
    // the captions read "Course Rating (front nine):".
    auto pairRow = [this](QWidget* frame, const QString& suffix, QLabel*& rating, QLabel*& slope,
                          const QString& ratingName, const QString& slopeName) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(new QLabel(QStringLiteral("Course Rating%1:").arg(suffix), frame));
        rating = figure(ratingName, frame, kSumWidth);
        line->addWidget(rating);
        line->addSpacing(28);
        line->addWidget(new QLabel(QStringLiteral("Slope Rating%1:").arg(suffix), frame));
        slope = figure(slopeName, frame, kSumWidth);
        line->addWidget(slope);
        line->addStretch(1);
        return line;
    };

    auto* overall = new QGroupBox(QStringLiteral("Overall Rating/Slope"), this);
    overall->setObjectName(QStringLiteral("Frame2"));
    auto* overallLayout = new QVBoxLayout(overall);
    overallLayout->addLayout(
        pairRow(overall, QString(), m_lblOverallRating, m_lblOverallSlope, QStringLiteral("lblOverallRating"),
                QStringLiteral("lblOverallSlope")));
    body->addWidget(overall);

    // Each nine: hole numbers over the par, yards and handicap rows, the Out or
    // In column (and Total beside the back nine), then the nine's rating pair.
    // The two grids share their column widths so the nines line up.
    for (int n = 0; n < 2; ++n) {
        const bool front = n == 0;
        auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
        frame->setObjectName(front ? QStringLiteral("Frame1_0") : QStringLiteral("Frame1_1"));
        auto* layout = new QVBoxLayout(frame);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(5);
        grid->setColumnMinimumWidth(0, kCaptionWidth);
        const QString rows[] = {QStringLiteral("Par"), QStringLiteral("Yards"), QStringLiteral("Hdcp")};
        for (int r = 0; r < 3; ++r)
            grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
        // Label arrays are indexed from 0, while the headings show i + 1: in the back nine, c = 0
        // gives i = 9, heading "10" and label "lblPar9".
        const int first = front ? 0 : 9;
        for (int c = 0; c < 9; ++c) {
            const int i = first + c;
            const auto k = static_cast<size_t>(i);
            grid->addWidget(heading(QString::number(i + 1), frame), 0, c + 1);
            m_lblPar[k] = figure(QStringLiteral("lblPar%1").arg(i), frame);
            m_lblYards[k] = figure(QStringLiteral("lblYards%1").arg(i), frame);
            m_lblHdcp[k] = figure(QStringLiteral("lblHdcp%1").arg(i), frame);
            grid->addWidget(m_lblPar[k], 1, c + 1);
            grid->addWidget(m_lblYards[k], 2, c + 1);
            grid->addWidget(m_lblHdcp[k], 3, c + 1);
        }
        grid->addWidget(heading(front ? QStringLiteral("Out") : QStringLiteral("In"), frame), 0, 10);
        // Both grids reserve columns 10 and 11 at kSumWidth, even though only the back nine has a
        // Total column, so the two nines line up column for column.
        grid->setColumnMinimumWidth(10, kSumWidth);
        grid->setColumnMinimumWidth(11, kSumWidth);
        if (front) {
            m_lblParOut = figure(QStringLiteral("lblParOut"), frame, kSumWidth);
            m_lblYardsOut = figure(QStringLiteral("lblYardsOut"), frame, kSumWidth);
            grid->addWidget(m_lblParOut, 1, 10);
            grid->addWidget(m_lblYardsOut, 2, 10);
        } else {
            m_lblParIn = figure(QStringLiteral("lblParIn"), frame, kSumWidth);
            m_lblYardsIn = figure(QStringLiteral("lblYardsIn"), frame, kSumWidth);
            m_lblTotalPar = figure(QStringLiteral("lblTotalPar"), frame, kSumWidth);
            m_lblTotalYards = figure(QStringLiteral("lblTotalYards"), frame, kSumWidth);
            grid->addWidget(m_lblParIn, 1, 10);
            grid->addWidget(m_lblYardsIn, 2, 10);
            grid->addWidget(heading(QStringLiteral("Total"), frame), 0, 11);
            grid->addWidget(m_lblTotalPar, 1, 11);
            grid->addWidget(m_lblTotalYards, 2, 11);
        }
        // The empty column 12 takes all spare width, so the hole columns stay at their fixed
        // widths.
        grid->setColumnStretch(12, 1);
        layout->addLayout(grid);
        layout->addSpacing(6);
        if (front)
            layout->addLayout(pairRow(frame, QStringLiteral(" (front nine)"), m_lblFrontRating, m_lblFrontSlope,
                                      QStringLiteral("lblFrontRating"), QStringLiteral("lblFrontSlope")));
        else
            layout->addLayout(pairRow(frame, QStringLiteral(" (back nine)"), m_lblBackRating, m_lblBackSlope,
                                      QStringLiteral("lblBackRating"), QStringLiteral("lblBackSlope")));
        body->addWidget(frame);
    }

    // Connected last; the code that changes the combos itself blocks these signals and calls the
    // handlers directly.
    connect(m_dbcboCourses, &QComboBox::currentIndexChanged, this, [this] { courseChanged(); });
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, [this] { teesChosen(); });
}

// When on, the panel becomes a raised box reading "Score Details". When off, its text is emptied,
// which panelShowsText then reports as off.
void frmCourseInfo::setBackToDetailsPanel(bool on)
{
    QLabel* p = scoreDetailsPanel();
    if (!p)
        return;
    if (on) {
        p->setText(QStringLiteral("Score Details"));
        p->setToolTip(QStringLiteral("Returns to the Score Details screen"));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
    } else {
        p->setText(QString());
        p->setToolTip(QString());
        p->setFrameShape(QFrame::NoFrame);
    }
}

// On a database error the window is not shown at all. With no courses, it shows a message and
// closes.
void frmCourseInfo::ShowCourseInfo(const QString& course, const QString& tees, bool fromScoreDetails)
{
    QStringList names;
    try {
        names = CourseStore::CourseNames();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    if (names.isEmpty()) {
        MsgBox::show(QStringLiteral("There are no course statistics in the database.  Please select New Course from "
                                    "the File menu to enter course statistics."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, kTitle);
        Windows::close(this);
        return;
    }
    // The list is refilled first so that the course asked for can be found in it by name.
    fillCourseList(names);

    // Only an opening from Score Details replaces mCourse and mTees; any other opening leaves them
    // as they were.
    if (fromScoreDetails) {
        setBackToDetailsPanel(true);
        mCourse = course;
        mTees = tees;
    } else {
        setBackToDetailsPanel(false);
    }

    // With no course given, the selection is whatever fillCourseList kept, the course shown before
    // if it still exists.
    if (!course.isEmpty()) {
        // A name that is not in the list gives -1, which empties the selection. courseChanged then
        // finds no tees and shows "Course data is not available."
        const int i = CourseStore::IndexOfName(names, course);
        {
            // Without the blocker, the index change would run courseChanged with no preferred
            // tees, loading the first tees before the explicit call below.
            const QSignalBlocker block(m_dbcboCourses);
            m_dbcboCourses->setCurrentIndex(i);
        }
        // The given tees take the place of the course's first tees, so the
        // figures are read once, for the tees asked for.
        courseChanged(tees);
    }
    restoreNormalPointer();
    Windows::showChild(this);
}

// On a database error the message is shown and the list stays as it was.
void frmCourseInfo::RefreshCourses()
{
    try {
        fillCourseList(CourseStore::CourseNames());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
    }
}

// Keeps the shown course selected, by name, across the refill, without triggering courseChanged.
void frmCourseInfo::fillCourseList(const QStringList& names)
{
    const QString shown = m_dbcboCourses->currentText();
    const QSignalBlocker block(m_dbcboCourses);
    m_dbcboCourses->clear();
    m_dbcboCourses->addItems(names);
    // An empty text means nothing was selected, so nothing is searched for and the list is left
    // without a selection.
    const int i = shown.isEmpty() ? -1 : CourseStore::IndexOfName(names, shown);
    m_dbcboCourses->setCurrentIndex(i);
    if (i < 0 && !shown.isEmpty()) {
        // The course shown was deleted meanwhile.
        const QSignalBlocker blockTees(m_cboTees);
        m_cboTees->clear();
        ClearCourseInfo();
    }
}

// Re-reads the figures of the tees shown, so changes saved in another window appear when this one
// is activated again; teesChosen does nothing while no tees are selected.
void frmCourseInfo::activate()
{
    basLogGlobals::SetMenuState(objectName());
    teesChosen();
    restoreNormalPointer();
}

// A database error returns before anything is cleared, so the previous tees and figures stay on
// screen.
void frmCourseInfo::courseChanged(const QString& preferredTees)
{
    const QString course = m_dbcboCourses->currentText();
    QStringList tees;
    if (!course.isEmpty()) {
        try {
            tees = CourseStore::TeesOf(course);
        } catch (const basDatabase::DbError& e) {
            MsgBox::errorReport(e.number(), e.description());
            return;
        }
    }
    {
        const QSignalBlocker block(m_cboTees);
        m_cboTees->clear();
    }
    // The figures belong to the course shown before; they never stay under another name.
    ClearCourseInfo();
    if (tees.isEmpty()) {
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     kTitle);
        return;
    }
    // With tees {"Blue", "White"}, preferred "White" gives 1, while "Gold" or an empty preference
    // falls back to 0, the first tees.
    const int preferred = preferredTees.isEmpty() ? -1 : CourseStore::IndexOfName(tees, preferredTees);
    {
        const QSignalBlocker block(m_cboTees);
        m_cboTees->addItems(tees);
        m_cboTees->setCurrentIndex(preferred >= 0 ? preferred : 0);
    }
    // Called directly because the blocker above suppressed the index-change signal.
    teesChosen();
    // Choosing a different course from the one Score Details opened makes the way back no longer
    // apply, so the link is removed.
    if (!CourseStore::SameName(course, mCourse) && panelShowsText())
        setBackToDetailsPanel(false);
}

// An empty text occurs while the tees list is cleared or empty; nothing is read then.
void frmCourseInfo::teesChosen()
{
    const QString tees = m_cboTees->currentText();
    if (tees.isEmpty())
        return;
    if (!CourseStore::SameName(tees, mTees) && panelShowsText())
        setBackToDetailsPanel(false);
    // Cleared before reading, so a failed read leaves empty figures rather than those of the
    // previous tees.
    ClearCourseInfo();
    const QString course = m_dbcboCourses->currentText();
    CourseStore::TeesFigures f;
    QVector<CourseStore::HoleFigures> holes;
    try {
        f = CourseStore::ReadTees(course, tees);
        holes = CourseStore::ReadHoles(course, tees);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // Ratings go through RatingText and the other figures through PlainNumber, so each kind gets
    // its own formatting.
    m_lblOverallRating->setText(CourseStore::RatingText(f.OverallRating));
    m_lblFrontRating->setText(CourseStore::RatingText(f.FrontRating));
    m_lblBackRating->setText(CourseStore::RatingText(f.BackRating));
    // Pairs each label with a pointer into f, which lives until the end of the method.
    const std::pair<QLabel*, const QVariant*> plain[] = {
        {m_lblOverallSlope, &f.OverallSlope}, {m_lblFrontSlope, &f.FrontSlope}, {m_lblBackSlope, &f.BackSlope},
        {m_lblParIn, &f.ParIn},               {m_lblParOut, &f.ParOut},         {m_lblTotalPar, &f.TotalPar},
        {m_lblYardsIn, &f.YardsIn},           {m_lblYardsOut, &f.YardsOut},     {m_lblTotalYards, &f.TotalYards}};
    for (const auto& [label, value] : plain)
        label->setText(CourseStore::PlainNumber(*value));
    // Hole figures show whatever is stored, a 0 included; the sums above are
    // the stored totals, never computed from the holes.
    auto holeText = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    for (const CourseStore::HoleFigures& h : holes) {
        // Hole numbers start at 1 and the arrays at 0: hole 10 writes to index 9.
        const auto k = static_cast<size_t>(h.hole - 1);
        m_lblPar[k]->setText(holeText(h.par));
        m_lblYards[k]->setText(holeText(h.yards));
        m_lblHdcp[k]->setText(holeText(h.handicap));
    }
}

// Empties the twelve rating, slope and sum labels and the par, yards and handicap label of every
// hole.
void frmCourseInfo::ClearCourseInfo()
{
    for (QLabel* l : {m_lblOverallRating, m_lblOverallSlope, m_lblFrontRating, m_lblFrontSlope, m_lblBackRating,
                      m_lblBackSlope, m_lblParOut, m_lblYardsOut, m_lblParIn, m_lblYardsIn, m_lblTotalPar,
                      m_lblTotalYards})
        l->clear();
    for (size_t i = 0; i < kHoles; ++i) {
        m_lblPar[i]->clear();
        m_lblYards[i]->clear();
        m_lblHdcp[i]->clear();
    }
}
