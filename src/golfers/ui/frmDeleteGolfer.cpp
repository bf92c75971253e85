#include "golfers/ui/frmDeleteGolfer.h"

#include "data/basLogGlobals.h"
#include "golfers/GolferData.h"
#include "golfers/GolferNames.h"
#include "golfers/ui/GolferListUi.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Typing.h"
#include "ui/Windows.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// No golfer is current any more: nothing of the deleted golfer may stay on screen.
void forgetCurrentGolfer()
{
    basLogGlobals::ForgetCurrentGolfer();
    Windows::closeAllExcept({QStringLiteral("MDIForm1"), QStringLiteral("frmDeleteGolfer")});
}

// Whether deleting this golfer deletes the current one: the names compared as
// the golfer dialog compares them, letter case ignored.
bool isCurrent(const GolferNames::Name& golfer)
{
    const GolferNames::Name current{basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName};
    return GolferNames::FindEntry({GolferNames::EntryText(current)}, GolferNames::EntryText(golfer)) >= 0;
}

} // namespace

frmDeleteGolfer::frmDeleteGolfer(QWidget* parent) : QDialog(parent ? parent : Windows::dialogParent())
{
    setObjectName(QStringLiteral("frmDeleteGolfer"));
    setWindowTitle(QStringLiteral("Delete Golfer"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("helpTopic", 907);

    auto* label = new QLabel(QStringLiteral("Golfer:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstGolferList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    label->setBuddy(m_list);
    auto* instructions = new QLabel(QStringLiteral("Select the golfer to delete and press OK."), this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    instructions->setWordWrap(true);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_list, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(instructions, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(12);
    resize(380, 300);

    connect(m_ok, &QPushButton::clicked, this, Guard::slot([this] { cmdOK_Click(); }));
    connect(m_cancel, &QPushButton::clicked, this, Guard::slot([this] { cmdCancel_Click(); }));
    connect(m_list, &QListWidget::itemSelectionChanged, this, Guard::slot([this] { lstGolferList_Click(); }));
    connect(m_list, &QListWidget::itemDoubleClicked, this, Guard::slot([this] { cmdOK_Click(); }));
}

void frmDeleteGolfer::DeleteGolfer()
{
    exec();
    // Closing frees the name; a dialog already closed by done() is no longer
    // deleted by close(), hence the explicit deleteLater().
    Windows::close(this);
    deleteLater();
}

void frmDeleteGolfer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Windows::centreOnMain(this);
    Guard::run([this] { fillList(); });
    m_list->setFocus();
}

bool frmDeleteGolfer::event(QEvent* event)
{
    // Centred again whenever it becomes the active window. The list is filled
    // only when the dialog is shown: refilling it on the activation that
    // follows each question would lose the selection being worked through.
    if (event->type() == QEvent::WindowActivate && !m_busy)
        Windows::centreOnMain(this);
    return QDialog::event(event);
}

void frmDeleteGolfer::fillList()
{
    GolferList::Fill(m_list);
}

void frmDeleteGolfer::lstGolferList_Click()
{
    // Once a golfer was picked, OK stays enabled.
    if (!m_list->selectedItems().isEmpty())
        m_ok->setEnabled(true);
}

void frmDeleteGolfer::cmdOK_Click()
{
    if (m_busy)
        return;
    m_busy = true;
    int deleted = 0;
    bool currentDeleted = false;
    // A golfer deleted whose name is the current golfer's as the database compares names.
    bool currentMatched = false;
    QVector<GolferNames::Name> selected;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        if (item->isSelected())
            selected.append(GolferList::GolferOf(item));
    }
    for (const GolferNames::Name& golfer : selected) {
        const MsgBox::Answer answer =
            MsgBox::show(QStringLiteral("Are you sure you want to delete golfer ") + golfer.first +
                             QStringLiteral(" ") + golfer.last + QStringLiteral("?"),
                         MsgBox::Buttons::YesNo, MsgBox::Icon::Question, windowTitle(), MsgBox::Answer::No);
        if (answer != MsgBox::Answer::Yes)
            continue;
        // Deleting the current golfer closes every window; typing left
        // unsaved goes only when the golfer says so, else this golfer stays.
        const bool current = isCurrent(golfer);
        if (current && !Typing::mayDiscard(Typing::Closing::Windows))
            continue;
        try {
            const basDatabase::Connection& cn = basLogGlobals::database();
            BusyCursor busy;
            GolferData::DeleteGolferData(cn, golfer);
        } catch (const basDatabase::DbError& e) {
            // Nothing of this golfer was removed; go on with the next one.
            MsgBox::errorReport(e.number(), e.description());
            continue;
        }
        ++deleted;
        currentMatched = currentMatched || current;
        if (golfer.last == basLogGlobals::gstrLastName && golfer.first == basLogGlobals::gstrFirstName)
            currentDeleted = true;
    }
    m_busy = false;
    if (deleted == 0) {
        // Nothing changed, so nothing is read again: the dialog ends as Cancel ends it.
        cmdCancel_Click();
        return;
    }
    // The current golfer's row may be gone under another spelling of the
    // name too (the database compares names without regard to case).
    const Guard::Committed change = deleted == 1 ? Guard::Committed::GolferDeleted : Guard::Committed::GolfersDeleted;
    const bool read = Guard::afterCommit(change, [&currentDeleted] {
        basLogGlobals::ReloadGolfer();
        if (!basLogGlobals::grsGolfer.valid)
            currentDeleted = true;
    });
    // The golfers are gone whatever follows: the failure to read has said so,
    // and the dialog ends as after any deletion. Without the record read, a
    // golfer deleted under the current golfer's name took her rows.
    if (!read)
        currentDeleted = currentDeleted || currentMatched;

    if (currentDeleted) {
        forgetCurrentGolfer();
        done(QDialog::Accepted);
        emit currentGolferDeleted(change);
    } else {
        done(QDialog::Accepted);
        // The view hidden before comes back, read afresh.
        Guard::afterCommit(change, [this] { emit dialogEnded(); });
    }
}

void frmDeleteGolfer::cmdCancel_Click()
{
    if (m_busy)
        return;
    done(QDialog::Rejected);
    emit dialogEnded();
}

void frmDeleteGolfer::reject()
{
    cmdCancel_Click();
}
