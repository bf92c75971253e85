/*
 * A modal dialog for deleting the stored data of chosen tees at one course. DeleteCourse reads the
 * course names into the left list with no row current, then either says there is nothing to delete
 * or blocks in exec() until the dialog ends. Choosing a course refills the tees list, and
 * selecting tees enables OK. OK confirms, then deletes each selected tees set that has no rounds,
 * updating the global course count from what the store returns. Each path that ends the dialog
 * sets m_finishing before closing, so reject() does not take the close for Cancel. OK and Cancel
 * also emit dialogEnded.
 */
#include "courses/ui/frmDeleteCourse.h"

#include "courses/CourseStore.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/BusyCursor.h"
#include "ui/DropDown.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The caption of every message box this dialog shows.
const QString kTitle = QStringLiteral("Delete Course");
// The narrowest the lists are; a long name widens its list.
constexpr int kCoursesWidth = 260;
constexpr int kTeesWidth = 150;
} // namespace

// A null parent is replaced by Windows::dialogParent().
frmDeleteCourse::frmDeleteCourse(QWidget* parent) : QDialog(parent ? parent : Windows::dialogParent())
{
    setObjectName(QStringLiteral("frmDeleteCourse"));
    setWindowTitle(kTitle);
    setProperty("helpTopic", 906);
    setModal(true);
    // The dialog deletes itself once closed, so no pointer to it may be used after it ends.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->setSpacing(10);
    m_lblInstructions = new QLabel(QStringLiteral("Select the Course and one or more tees to delete."), this);
    m_lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    outer->addWidget(m_lblInstructions);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(new QLabel(QStringLiteral("Course:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Tees:"), this), 0, 1);
    m_dblstCourses = new QListWidget(this);
    m_dblstCourses->setObjectName(QStringLiteral("dblstCourses"));
    m_dblstCourses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dblstCourses->setMinimumWidth(kCoursesWidth);
    m_lstTees = new QListWidget(this);
    m_lstTees->setObjectName(QStringLiteral("lstTees"));
    // Several tees may be picked at once; cmdOK_Click deletes each selected one in turn.
    m_lstTees->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lstTees->setMinimumWidth(kTeesWidth);
    grid->addWidget(m_dblstCourses, 1, 0);
    grid->addWidget(m_lstTees, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    outer->addLayout(grid, 1);

    auto* buttons = new QHBoxLayout;
    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK stays disabled until lstTees_Click sees at least one selected tees.
    m_cmdOK->setEnabled(false);
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    outer->addLayout(buttons);
    resize(480, 300);

    connect(m_dblstCourses, &QListWidget::currentRowChanged, this, Guard::slot([this] { dblstCourses_Click(); }));
    connect(m_lstTees, &QListWidget::itemSelectionChanged, this, Guard::slot([this] { lstTees_Click(); }));
    connect(m_cmdOK, &QPushButton::clicked, this, Guard::slot([this] { cmdOK_Click(); }));
    connect(m_cmdCancel, &QPushButton::clicked, this, Guard::slot([this] { cmdCancel_Click(); }));
}

void frmDeleteCourse::DeleteCourse()
{
    QStringList names;
    try {
        names = CourseStore::CourseNames(basLogGlobals::database());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        // Set before closing so the close is not taken for Cancel.
        m_finishing = true;
        Windows::close(this);
        return;
    }
    {
        // Signals are blocked so filling the list does not run dblstCourses_Click for each
        // insertion; row -1 leaves no course chosen.
        const QSignalBlocker block(m_dblstCourses);
        DropDown::setNames(m_dblstCourses, names);
        m_dblstCourses->setCurrentRow(-1);
    }
    DropDown::fitEntries(m_dblstCourses, kCoursesWidth);
    // Called once by hand. With no current course it leaves the tees list empty.
    dblstCourses_Click();
    // An empty store ends the dialog at once with noCourseLeft false, because nothing was deleted.
    if (names.isEmpty()) {
        MsgBox::show(QStringLiteral("There are no courses to delete."), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation,
                     kTitle);
        emit dialogEnded(false);
        m_finishing = true;
        Windows::close(this);
        return;
    }
    // The size is taken after both lists have been fitted to their entries.
    adjustSize();
    Windows::centreOnMain(this);
    exec();
}

void frmDeleteCourse::dblstCourses_Click()
{
    // With no current row the tees list is emptied. A read error also leaves it empty after the
    // report.
    QListWidgetItem* item = m_dblstCourses->currentItem();
    QStringList tees;
    if (item) {
        try {
            tees = CourseStore::TeesOf(basLogGlobals::database(), DropDown::name(item));
        } catch (const basDatabase::DbError& e) {
            MsgBox::errorReport(e.number(), e.description());
        }
    }
    // Emptying the list deselects nothing that OK could lose: once enabled it stays so.
    const QSignalBlocker block(m_lstTees);
    DropDown::setNames(m_lstTees, tees);
    DropDown::fitEntries(m_lstTees, kTeesWidth);
}

void frmDeleteCourse::lstTees_Click()
{
    if (!m_lstTees->selectedItems().isEmpty())
        m_cmdOK->setEnabled(true);
}

void frmDeleteCourse::cmdOK_Click()
{
    const QString course = DropDown::name(m_dblstCourses->currentItem());
    const auto answer = MsgBox::show(
        QStringLiteral("Are you sure you want to delete course data for the selected tees at %1?").arg(course),
        MsgBox::Buttons::YesNo, MsgBox::Icon::Question, kTitle, MsgBox::Answer::No);
    if (answer != MsgBox::Answer::Yes)
        return;

    // The selected names are gathered first, so the deletions work from a fixed list.
    QStringList selected;
    for (int i = 0; i < m_lstTees->count(); ++i) {
        if (m_lstTees->item(i)->isSelected())
            selected << DropDown::name(m_lstTees->item(i));
    }
    for (const QString& tees : selected) {
        try {
            // The check and the deletion run in an inner block, so the busy cursor is gone before
            // any refusal message appears.
            bool refused = false;
            {
                const BusyCursor busy;
                // A tees set with rounds is skipped, and the loop goes on with the rest.
                refused = CourseStore::HasRounds(basLogGlobals::database(), course, tees);
                if (!refused)
                    basLogGlobals::SetCourseCount(CourseStore::DeleteTees(basLogGlobals::database(), course, tees));
            }
            if (refused) {
                MsgBox::show(
                    QStringLiteral("Unable to delete the course data for the %1 tees at %2 because a score has "
                                   "been entered using this data.  You must delete all scores from the %1 tees "
                                   "on %2 before deleting this course data.")
                        .arg(tees, course),
                    MsgBox::Buttons::OK, MsgBox::Icon::Critical, kTitle);
            }
        } catch (const basDatabase::DbError& e) {
            // The tees deleted so far stay deleted; the list shows what is left.
            MsgBox::errorReport(e.number(), e.description());
            // Refills the tees list for the course still chosen. The dialog stays open.
            dblstCourses_Click();
            return;
        }
    }

    m_finishing = true;
    Windows::close(this);
    // True only when the store reports no course left, for example after deleting the only tees of
    // the only course.
    emit dialogEnded(basLogGlobals::gintCourseCount == 0);
}

void frmDeleteCourse::cmdCancel_Click()
{
    m_finishing = true;
    Windows::close(this);
    emit dialogEnded(false);
}

// When m_finishing is set, the dialog closes as a plain QDialog.
void frmDeleteCourse::reject()
{
    // Esc and the close box end the dialog as Cancel does.
    if (m_finishing)
        QDialog::reject();
    else
        cmdCancel_Click();
}
