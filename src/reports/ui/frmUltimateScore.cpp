/*
 * Builds and drives the Ultimate Scorecard view: a course box and a tees box, a current-year
 * switch, two nine-hole grids of par, stroke index and best score, and a line for the rounds.
 * ShowUltimateScore and UpdateScorecard read the golfer's played courses into m_played, fill the
 * course box and call courseChanged themselves. courseChanged fills the tees box from m_played and
 * hands on to teesChosen, which empties the card, reads the tees and hole figures and the best
 * scores, and computes the card. showCard puts a card on every label and into the print layout
 * m_print, so the print always follows what is shown. The boxes' and the switch's signals re-enter
 * the same path.
 */
#include "reports/ui/frmUltimateScore.h"

#include "common/Clock.h"
#include "common/Format.h"
#include "courses/ui/CourseCardUi.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/DropDown.h"
#include "ui/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

using UltimateScore::kHoles;
using UltimateScore::ScoreColour;

namespace {

// Both the window title and the caption of every message box of the view.
const QString kCaption = QStringLiteral("Ultimate Scorecard");

// The auto-filled background is what lets the Window colour that showCard sets on a score box
// actually paint; a QLabel does not fill its background otherwise.
QLabel* box(const QString& name, QWidget* parent, int width, bool bold)
{
    QLabel* l = CourseCardUi::figureBox(name, parent, width, bold);
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    return l;
}

// A Normal score takes the Button colour of the palette passed in (showCard passes the view's
// own), so only par, birdie and eagle stand out.
QColor colourOf(ScoreColour c, const QPalette& normal)
{
    switch (c) {
    case ScoreColour::Par: return QColor(255, 255, 0);
    case ScoreColour::Birdie: return QColor(0, 255, 0);
    case ScoreColour::Eagle: return QColor(0, 255, 255);
    case ScoreColour::Normal: break;
    }
    return normal.color(QPalette::Button);
}

// The first of January of Clock's current year: the cutoff that teesChosen passes for the
// current-year set of best scores.
QDate yearStart()
{
    return QDate(Clock::today().year(), 1, 1);
}

} // namespace

// The form is built at once, so every label pointer is set before any Show or Update call reaches
// showCard.
frmUltimateScore::frmUltimateScore(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUltimateScore"));
    setWindowTitle(kCaption);
    buildForm();
}

QString frmUltimateScore::descriptionText()
{
    return QStringLiteral("The Ultimate Scorecard shows your golfing potential!  ") +
           QStringLiteral("Your scores on each hole at the specified course and tees are examined, ") +
           QStringLiteral("and the best score for each hole is entered on the Ultimate Scorecard.  The result ") +
           QStringLiteral("is the score you would achieve if you golfed your best on each hole!");
}

void frmUltimateScore::buildForm()
{
    QVBoxLayout* body = CourseCardUi::centredPage(this);
    // Twelve pixels between the top grid, the description, the two nines and the rounds line.
    body->setSpacing(12);

    // The course and tees on one line, the year switch under them, so that a
    // long course name has the width of the card.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    m_dbcboCourses = new QComboBox(this);
    m_dbcboCourses->setObjectName(QStringLiteral("dbcboCourses"));
    DropDown::fitEntries(m_dbcboCourses, 300);
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    DropDown::fitEntries(m_cboTees, 130);
    m_chkCurrentYear = new QCheckBox(QStringLiteral("Show ultimate scorecard for current year only"), this);
    m_chkCurrentYear->setObjectName(QStringLiteral("chkCurrentYear"));
    top->addWidget(new QLabel(QStringLiteral("Course:"), this), 0, 0);
    top->addWidget(m_dbcboCourses, 0, 1);
    top->addItem(new QSpacerItem(16, 0), 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Tees:"), this), 0, 3);
    top->addWidget(m_cboTees, 0, 4);
    // The switch starts under the course box and spans through the tees box (columns 1 to 4).
    top->addWidget(m_chkCurrentYear, 1, 1, 1, 4);
    // Only the course column stretches, so spare width goes to the course box and the tees box
    // keeps its width.
    top->setColumnStretch(1, 1);
    body->addLayout(top);

    auto* lblDescription = new QLabel(descriptionText(), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setTextFormat(Qt::PlainText);
    body->addWidget(lblDescription);

    // Front first, then back: between them the two calls set indices 0 to 17 of the par, handicap
    // and score arrays that showCard walks.
    body->addWidget(nineFrame(true));
    body->addWidget(nineFrame(false));

    // Shows the card's rounds text, bold and centred under the two nines.
    m_lblNumRounds = new QLabel(this);
    m_lblNumRounds->setObjectName(QStringLiteral("lblNumRounds"));
    m_lblNumRounds->setTextFormat(Qt::PlainText);
    m_lblNumRounds->setAlignment(Qt::AlignCenter);
    QFont bold = m_lblNumRounds->font();
    bold.setBold(true);
    m_lblNumRounds->setFont(bold);
    body->addWidget(m_lblNumRounds);

    // A lambda because courseChanged takes a tees name, not the signal's index; the course box
    // thus always calls it with no preferred tees.
    connect(m_dbcboCourses, &QComboBox::currentIndexChanged, this, [this] { courseChanged(); });
    // The signal's index is dropped; teesChosen reads both boxes itself.
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, &frmUltimateScore::teesChosen);
    // The switch reruns the whole tees handling, so nothing of the other set survives.
    connect(m_chkCurrentYear, &QCheckBox::clicked, this, &frmUltimateScore::teesChosen);
}

// Row 0 holds the hole numbers, rows 1 to 3 par, handicap and score; columns 1 to 9 are the holes,
// column 10 Out or In, column 11 Total on the back only. Object names use the zero-based index:
// hole 10 is lblPar9 under the heading "10".
QWidget* frmUltimateScore::nineFrame(bool front)
{
    auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    const QString rows[] = {QStringLiteral("Par"), QStringLiteral("Handicap"), QStringLiteral("Score")};
    grid->addWidget(new QLabel(QStringLiteral("Hole"), frame), 0, 0);
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
    const int first = front ? 0 : 9;
    for (int c = 0; c < 9; ++c) {
        const int i = first + c;
        // std::array wants a size_t index; i is also used in names and headings.
        const auto k = static_cast<size_t>(i);
        m_lblPar[k] = box(QStringLiteral("lblPar%1").arg(i), frame, CourseCardUi::kHoleWidth, false);
        m_lblHdcp[k] = box(QStringLiteral("lblHdcp%1").arg(i), frame, CourseCardUi::kHoleWidth, false);
        // The score row is bold; par and handicap are not.
        m_lblScore[k] = box(QStringLiteral("lblScore%1").arg(i), frame, CourseCardUi::kHoleWidth, true);
        grid->addWidget(CourseCardUi::heading(QString::number(i + 1), frame), 0, c + 1);
        grid->addWidget(m_lblPar[k], 1, c + 1);
        grid->addWidget(m_lblHdcp[k], 2, c + 1);
        grid->addWidget(m_lblScore[k], 3, c + 1);
    }
    const int w = CourseCardUi::kSumWidth;
    // The handicap row has no sum box; par and score sums go in rows 1 and 3 only.
    if (front) {
        m_lblParOut = box(QStringLiteral("lblParOut"), frame, w, true);
        m_lblOut = box(QStringLiteral("lblOut"), frame, w, true);
        grid->addWidget(CourseCardUi::heading(QStringLiteral("Out"), frame), 0, 10);
        grid->addWidget(m_lblParOut, 1, 10);
        grid->addWidget(m_lblOut, 3, 10);
    } else {
        m_lblParIn = box(QStringLiteral("lblParIn"), frame, w, true);
        m_lblIn = box(QStringLiteral("lblIn"), frame, w, true);
        m_lblTotalPar = box(QStringLiteral("lblTotalPar"), frame, w, true);
        m_lblTotal = box(QStringLiteral("lblTotal"), frame, w, true);
        grid->addWidget(CourseCardUi::heading(QStringLiteral("In"), frame), 0, 10);
        grid->addWidget(m_lblParIn, 1, 10);
        grid->addWidget(m_lblIn, 3, 10);
        grid->addWidget(CourseCardUi::heading(QStringLiteral("Total"), frame), 0, 11);
        grid->addWidget(m_lblTotalPar, 1, 11);
        grid->addWidget(m_lblTotal, 3, 11);
    }
    // Both nines keep the same columns, so they line up.
    grid->setColumnMinimumWidth(0, 70);
    // Column 11 is reserved on the front frame too, though it holds nothing there.
    grid->setColumnMinimumWidth(10, w);
    grid->setColumnMinimumWidth(11, w);
    // An empty stretching column 12 takes the spare width, so the boxes keep their size and the
    // grid stays to the left.
    grid->setColumnStretch(12, 1);
    return frame;
}

bool frmUltimateScore::ShowUltimateScore(const QString& course, const QString& tees,
                                         const std::function<void()>& beforeShowing)
{
    using namespace basLogGlobals;
    // Puts back the normal pointer before any message box below can appear.
    CourseCardUi::restoreNormalPointer();
    try {
        // A database failure is reported, the view is closed and false returned; nothing of the
        // card has been filled at that point.
        m_played = UltimateScore::KeptPlayed(basLogGlobals::database(), gstrLastName, gstrFirstName);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        Windows::close(this);
        return false;
    }
    // Checked only when both a course and tees are given; with just a course no check is made here
    // and the course's tees are offered.
    if (!course.isEmpty() && !tees.isEmpty() && !m_played.has(course, tees)) {
        MsgBox::show(QStringLiteral("You have not entered any scores with details on the selected course."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kCaption);
        Windows::close(this);
        return false;
    }
    // The golfer has no course with hole rows at all: message, close, false.
    const QStringList courses = m_played.courses();
    if (courses.isEmpty()) {
        MsgBox::show(QStringLiteral("You must enter scores with details before viewing the Ultimate Scorecard."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kCaption);
        Windows::close(this);
        return false;
    }
    // With no course given, -1 goes to the box as the chosen index.
    const int chosen = course.isEmpty() ? -1 : CourseStore::IndexOfName(courses, course);
    CourseCardUi::fillQuietly(m_dbcboCourses, courses, chosen);
    // The tees given take the place of the course's first tees, so the card
    // is computed once, for the tees asked for.
    courseChanged(tees);
    // Runs only when a callback was passed, after the card is computed and before the view is
    // shown.
    if (beforeShowing)
        beforeShowing();
    Windows::showChild(this);
    return true;
}

void frmUltimateScore::UpdateScorecard()
{
    using namespace basLogGlobals;
    // The lists are read again too: a round saved on other tees, or data a
    // dialog deleted, shows in them; the course and tees chosen stay chosen
    // while they are listed.
    const QString course = DropDown::name(m_dbcboCourses);
    // Both names are taken before m_played is read again, since refilling the boxes replaces their
    // entries.
    const QString tees = DropDown::name(m_cboTees);
    try {
        m_played = UltimateScore::KeptPlayed(basLogGlobals::database(), gstrLastName, gstrFirstName);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        // On a failure the view keeps the lists and card it had and is not shown again.
        return;
    }
    const QStringList courses = m_played.courses();
    // A box that had no course chosen stays without one; otherwise the course is looked up by name
    // in the new list.
    CourseCardUi::fillQuietly(m_dbcboCourses, courses,
                              m_dbcboCourses->currentIndex() < 0 ? -1 : CourseStore::IndexOfName(courses, course));
    // The tees shown before are passed as the preferred tees, so they stay chosen if the course
    // still lists them.
    courseChanged(tees);
    Windows::showChild(this);
}

void frmUltimateScore::activate()
{
    // The main window sets the menus for the view in front.
}

void frmUltimateScore::courseChanged(const QString& preferredTees)
{
    // With no course chosen the tees list is empty, whatever m_played holds.
    const QStringList tees =
        m_dbcboCourses->currentIndex() < 0 ? QStringList() : m_played.teesOf(DropDown::name(m_dbcboCourses));
    // With an empty list the tees box gets -1; otherwise preferredIndex picks the preferred tees'
    // place in the list.
    CourseCardUi::fillQuietly(m_cboTees, tees, tees.isEmpty() ? -1 : CourseCardUi::preferredIndex(tees, preferredTees));
    if (tees.isEmpty()) {
        // Nothing of another course stays on the card.
        showCard({});
        return;
    }
    // Computes the card for whichever tees the box now shows.
    teesChosen();
}

void frmUltimateScore::teesChosen()
{
    using namespace basLogGlobals;
    const QString course = DropDown::name(m_dbcboCourses);
    const QString tees = DropDown::name(m_cboTees);
    // No tees chosen: the card is left as it is (courseChanged has already emptied it in that
    // case).
    if (tees.isEmpty())
        return;
    // Emptied first: no figure of the tees shown before survives a failure below.
    showCard({});
    // Default-made, so that a throw below leaves nothing half read to be shown.
    CourseStore::TeesFigures figures;
    QVector<CourseStore::HoleFigures> holes;
    UltimateScore::BestScores best;
    try {
        figures = CourseStore::ReadTees(basLogGlobals::database(), course, tees);
        holes = CourseStore::ReadHoles(basLogGlobals::database(), course, tees);
        // Best scores are read only when the tees have hole rows; otherwise best stays default and
        // is not used.
        if (!holes.isEmpty())
            best = UltimateScore::KeptBestScores(basLogGlobals::database(), gstrLastName, gstrFirstName, course, tees,
                                                 yearStart());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The print header is set before the checks below, so even a card of pars only prints with
    // course, tees, golfer, index and today's date.
    const QString handicap = Format::indexText(GolferIndex());
    m_print.setHeader({course, tees, gstrFirstName + QLatin1Char(' ') + gstrLastName, handicap, Clock::today()});

    // Without hole rows only the three par sums from the tees figures can be shown; the holes stay
    // empty and a message points to Edit Course.
    if (holes.isEmpty()) {
        UltimateScore::Card parsOnly;
        parsOnly.parOut = CourseStore::PlainNumber(figures.ParOut);
        parsOnly.parIn = CourseStore::PlainNumber(figures.ParIn);
        parsOnly.totalPar = CourseStore::PlainNumber(figures.TotalPar);
        showCard(parsOnly);
        MsgBox::show(QStringLiteral("Course details for the ") + tees + QStringLiteral(" tees at ") + course +
                         QStringLiteral(" are incomplete.  Unable to display an ultimate scorecard.  ") +
                         QStringLiteral("Please select Edit Course off the menu to enter course details."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Information, kCaption);
        return;
    }

    // With no round this year the switch is unchecked and disabled, so the card below is always
    // computed from all rounds; with rounds it is enabled but keeps its state.
    if (best.thisYear.rounds == 0) {
        m_chkCurrentYear->setChecked(false);
        m_chkCurrentYear->setEnabled(false);
    } else {
        m_chkCurrentYear->setEnabled(true);
    }
    // The switch picks which set of best scores the card is computed from.
    const UltimateScore::Card card =
        UltimateScore::Compute(figures, holes, m_chkCurrentYear->isChecked() ? best.thisYear : best.all);
    showCard(card);
    // The card is shown first (pars and handicaps still appear) and the message follows when it
    // has no scores.
    if (!card.hasScores) {
        MsgBox::show(QStringLiteral("Unable to show the ultimate scorecard for the ") + tees +
                         QStringLiteral(" tees at ") + course +
                         QStringLiteral(" -- you have not entered any score details rounds played on this course.  ") +
                         QStringLiteral("Please select a different course and/or tees."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kCaption);
    }
}

// Called with a default Card to empty the view. For each hole it sets par with the yards tip,
// handicap, score and the score's background, then all sums and the rounds line.
void frmUltimateScore::showCard(const UltimateScore::Card& card)
{
    for (size_t k = 0; k < kHoles; ++k) {
        m_lblPar[k]->setText(card.par[k]);
        m_lblPar[k]->setToolTip(card.yardsTip[k]);
        m_lblHdcp[k]->setText(card.hdcp[k]);
        m_lblScore[k]->setText(card.score[k]);
        QPalette pal = m_lblScore[k]->palette();
        pal.setColor(QPalette::Window, colourOf(card.colour[k], palette()));
        m_lblScore[k]->setPalette(pal);
    }
    // Pointers into card, valid only during this call; one table sets all seven labels in a single
    // loop.
    const std::pair<QLabel*, const QString*> sums[] = {
        {m_lblParOut, &card.parOut}, {m_lblParIn, &card.parIn}, {m_lblTotalPar, &card.totalPar}, {m_lblOut, &card.out},
        {m_lblIn, &card.in},         {m_lblTotal, &card.total}, {m_lblNumRounds, &card.rounds}};
    for (const auto& [label, text] : sums)
        label->setText(*text);
    // The print layout gets the same card, so printing shows exactly what is on screen.
    m_print.setCard(card);
}

QString frmUltimateScore::shownCourse() const
{
    return DropDown::name(m_dbcboCourses);
}

QString frmUltimateScore::shownTees() const
{
    return DropDown::name(m_cboTees);
}
