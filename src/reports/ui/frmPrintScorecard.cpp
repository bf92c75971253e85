/*
 * Runs a modeless dialog that prints either the card of a chosen course and tees or a blank
 * generic card. PrintScorecard reads the courses that have hole data, fills the course list and
 * empties the tees. It then chooses Selected or Generic from what the database holds and the
 * course and tees passed in, and shows the dialog beside the main window. Choosing a course
 * reloads its tees in dbcboCourses_Change. applyPrintRule enables Print under Selected only when
 * both a course and tees are named, while Generic enables it outright. cmdPrint_Click prints
 * through printChosen and closes the dialog whatever the outcome.
 */
#include "reports/ui/frmPrintScorecard.h"

#include "courses/CourseStore.h"
#include "courses/ui/CourseCardUi.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "reports/ui/CardPainterUi.h"
#include "reports/ui/frmScorecard.h"
#include "ui/DropDown.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shared by the window title and every message box this dialog shows.
const QString kCaption = QStringLiteral("Print Scorecard");
}

frmPrintScorecard::frmPrintScorecard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintScorecard"));
    setWindowTitle(kCaption);
    // Closing deletes the dialog, so a pointer to it must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* Frame1 = new QGroupBox(QStringLiteral("Print Type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    m_optSelectedCourse = new QRadioButton(QStringLiteral("&Selected Course"), Frame1);
    m_optSelectedCourse->setObjectName(QStringLiteral("optSelectedCourse"));
    // Only the starting state; PrintScorecard chooses the option again on every call.
    m_optSelectedCourse->setChecked(true);
    m_optGenericCourse = new QRadioButton(QStringLiteral("&Generic Course"), Frame1);
    m_optGenericCourse->setObjectName(QStringLiteral("optGenericCourse"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(m_optSelectedCourse);
    frameLayout->addWidget(m_optGenericCourse);

    m_lblCourse = new QLabel(QStringLiteral("Course:"), this);
    m_lblCourse->setObjectName(QStringLiteral("lblCourse"));
    m_dbcboCourses = new QComboBox(this);
    m_dbcboCourses->setObjectName(QStringLiteral("dbcboCourses"));
    DropDown::fitEntries(m_dbcboCourses, 300);
    m_lblTees = new QLabel(QStringLiteral("Tees:"), this);
    m_lblTees->setObjectName(QStringLiteral("lblTees"));
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    DropDown::fitEntries(m_cboTees, 130);
    auto* choice = new QGridLayout;
    choice->addWidget(m_lblCourse, 0, 0);
    choice->addWidget(m_dbcboCourses, 0, 1);
    choice->addWidget(m_lblTees, 1, 0);
    choice->addWidget(m_cboTees, 1, 1);

    auto* lblInstructions = new QLabel(instructionsText(), this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    // Keeps the instructions from ever being read as rich text.
    lblInstructions->setTextFormat(Qt::PlainText);

    m_cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    m_cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Stays disabled until applyPrintRule finds a course and tees, or Generic is chosen.
    m_cmdPrint->setEnabled(false);
    // Enter presses Print.
    m_cmdPrint->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addSpacing(12);
    top->addLayout(choice, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdPrint);
    buttons->addWidget(m_cmdCancel);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(lblInstructions);
    page->addLayout(buttons);
    setMinimumWidth(560);

    connect(m_optSelectedCourse, &QRadioButton::clicked, this, &frmPrintScorecard::optSelectedCourse_Click);
    connect(m_optGenericCourse, &QRadioButton::clicked, this, &frmPrintScorecard::optGenericCourse_Click);
    // A new course reloads the tees, while a new tee only re-checks whether Print may be enabled.
    connect(m_dbcboCourses, &QComboBox::currentIndexChanged, this, &frmPrintScorecard::dbcboCourses_Change);
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, &frmPrintScorecard::applyPrintRule);
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmPrintScorecard::cmdPrint_Click);
    // Cancel follows the same path as Esc and the close box.
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPrintScorecard::reject);
}

QString frmPrintScorecard::instructionsText()
{
    return QStringLiteral("To print a scorecard for a specific course, ") +
           QStringLiteral("choose the Selected Course option and specify the course name and ") +
           QStringLiteral("tees. Choose the Generic Course option to print a blank scorecard.");
}

void frmPrintScorecard::reject()
{
    // Hidden first, so that closing does not ask to reject again.
    hide();
    // Closes through the program's window helper once the dialog is hidden.
    Windows::close(this);
}

bool frmPrintScorecard::PrintScorecard(const QString& course, const QString& tees)
{
    QStringList courses;
    bool teesHaveHoles = false;
    try {
        // Both reads share one try, so an error from either one reports, closes the dialog and
        // returns false without showing it.
        courses = ScorecardLayout::CoursesWithHoles(basLogGlobals::database());
        // The tees are checked only when a course and tees were both passed and some course has
        // holes.
        if (!courses.isEmpty() && !course.isEmpty() && !tees.isEmpty())
            teesHaveHoles = ScorecardLayout::HasHoles(basLogGlobals::database(), course, tees);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        Windows::close(this);
        return false;
    }
    // Prepared afresh on every call: no course chosen, Selected offered.
    m_optSelectedCourse->setEnabled(true);
    // An index of -1 leaves no course current until one is chosen.
    CourseCardUi::fillQuietly(m_dbcboCourses, courses, -1);
    CourseCardUi::fillQuietly(m_cboTees, {}, -1);

    // Three cases: no course with holes forces Generic; a passed course and tees without holes
    // choose Generic but keep Selected enabled; otherwise Selected, with the passed pair chosen if
    // given.
    if (courses.isEmpty()) {
        // No course has hole data: only the blank card can be printed, so it
        // is the one chosen.
        m_optSelectedCourse->setEnabled(false);
        m_optGenericCourse->setChecked(true);
        optGenericCourse_Click();
    } else if (!course.isEmpty() && !tees.isEmpty() && !teesHaveHoles) {
        m_optGenericCourse->setChecked(true);
        optGenericCourse_Click();
    } else {
        m_optSelectedCourse->setChecked(true);
        optSelectedCourse_Click();
        if (!course.isEmpty() && !tees.isEmpty()) {
            // Setting the index emits currentIndexChanged, which fills the tees list; that must
            // happen before the search below.
            m_dbcboCourses->setCurrentIndex(CourseStore::IndexOfName(courses, course));
            // Searches from the last tee back; if no name matches, the tees stay as the course
            // change left them.
            int t = m_cboTees->count() - 1;
            while (t >= 0 && !CourseStore::SameName(DropDown::nameAt(m_cboTees, t), tees))
                --t;
            if (t >= 0)
                m_cboTees->setCurrentIndex(t);
        }
    }
    CourseCardUi::restoreNormalPointer();
    // Reparented only when parentless; Qt::Dialog keeps it a separate window on top of the main
    // window.
    if (parentWidget() == nullptr && Windows::mainWindow())
        setParent(Windows::mainWindow(), windowFlags() | Qt::Dialog);
    // Sized after the lists are filled, so their longest names decide the width.
    growToNames();
    show();
    raise();
    activateWindow();
    return true;
}

void frmPrintScorecard::optSelectedCourse_Click()
{
    // All four choice widgets are enabled together, then Print is re-checked against the current
    // choice.
    for (QWidget* w : {static_cast<QWidget*>(m_lblCourse), static_cast<QWidget*>(m_lblTees),
                       static_cast<QWidget*>(m_dbcboCourses), static_cast<QWidget*>(m_cboTees)})
        w->setEnabled(true);
    applyPrintRule();
}

void frmPrintScorecard::optGenericCourse_Click()
{
    for (QWidget* w : {static_cast<QWidget*>(m_lblCourse), static_cast<QWidget*>(m_lblTees),
                       static_cast<QWidget*>(m_dbcboCourses), static_cast<QWidget*>(m_cboTees)})
        w->setEnabled(false);
    // A blank card needs no choice, so Print is always enabled here.
    m_cmdPrint->setEnabled(true);
}

void frmPrintScorecard::applyPrintRule()
{
    // Under Generic, Print stays as optGenericCourse_Click left it.
    if (m_optGenericCourse->isChecked())
        return;
    m_cmdPrint->setEnabled(!DropDown::name(m_dbcboCourses).isEmpty() && !DropDown::name(m_cboTees).isEmpty());
}

// The lists ask for their longest name; the dialog grows to give it to them,
// and takes the height its wrapped instructions need at that width, no more.
void frmPrintScorecard::growToNames()
{
    // The width never shrinks below what the user or an earlier call gave.
    const int width = std::max(this->width(), sizeHint().width());
    // With height-for-width the height fits the wrapped instructions at this width; otherwise it
    // keeps the larger of the current and hinted heights.
    resize(width, hasHeightForWidth() ? heightForWidth(width) : std::max(height(), sizeHint().height()));
}

void frmPrintScorecard::dbcboCourses_Change()
{
    QStringList tees;
    // When reading the tees fails, the tees list and Print are left unchanged; with no course
    // chosen, the tees list is simply emptied.
    if (m_dbcboCourses->currentIndex() >= 0 && !CourseCardUi::readTees(DropDown::name(m_dbcboCourses), tees))
        return;
    // The first tee is chosen when there are any.
    CourseCardUi::fillQuietly(m_cboTees, tees, tees.isEmpty() ? -1 : 0);
    growToNames();
    // The message appears only when a course is chosen yet has no tees.
    if (m_dbcboCourses->currentIndex() >= 0 && tees.isEmpty())
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     kCaption);
    applyPrintRule();
}

void frmPrintScorecard::cmdPrint_Click()
{
    // Selected with an empty course list cannot print; the user is told how to add a course and
    // the dialog closes.
    if (m_optSelectedCourse->isChecked() && m_dbcboCourses->count() == 0) {
        MsgBox::show(
            QStringLiteral("There are no course statistics in the database.  Please select New Course from the "
                           "File menu to enter course statistics."),
            MsgBox::Buttons::OK, MsgBox::Icon::Critical, kCaption);
        Windows::close(this);
        return;
    }
    // The result is not used; the dialog closes either way.
    printChosen();
    Windows::close(this);
}

bool frmPrintScorecard::printChosen()
{
    // Left empty under Generic, which prints it as a blank card.
    frmScorecard card;
    if (m_optSelectedCourse->isChecked()) {
        const QString course = DropDown::name(m_dbcboCourses);
        const QString tees = DropDown::name(m_cboTees);
        CourseStore::TeesFigures figures;
        QVector<CourseStore::HoleFigures> holes;
        // When the card cannot be read, nothing is printed.
        if (!CourseCardUi::readCard(course, tees, figures, holes))
            return false;
        // A course without hole rows cannot fill a card, so the user is sent to edit the course.
        if (holes.isEmpty()) {
            MsgBox::show(QStringLiteral("Course details for the ") + tees + QStringLiteral(" tees at ") + course +
                             QStringLiteral(" are incomplete.  Unable to print a scorecard for this course.  ") +
                             QStringLiteral("Please select Edit Course off the menu to enter course details."),
                         MsgBox::Buttons::OK, MsgBox::Icon::Information, kCaption);
            return false;
        }
        card.setContent(ScorecardLayout::Fill(course, tees, figures, holes));
    }
    // Printing runs through CardPainter::printReporting, whose result is returned.
    return CardPainter::printReporting([&card] { card.print(); });
}
