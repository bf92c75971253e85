#include "golfers/ui/frmNewGolfer.h"

#include "data/basLogGlobals.h"
#include "golfers/GolferData.h"
#include "golfers/ui/GolferListUi.h"
#include "golfers/ui/frmGender.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kExit = QStringLiteral("E&xit");
const QString kCancel = QStringLiteral("&Cancel");
// Long enough for any real "Last, First"; longer text would only stretch the
// status bar and the lists.
constexpr int kMaxNameLength = 100;

} // namespace

frmNewGolfer::frmNewGolfer(QWidget* parent) : QDialog(parent ? parent : Windows::dialogParent())
{
    setObjectName(QStringLiteral("frmNewGolfer"));
    setWindowTitle(QStringLiteral("New Golfer"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("helpTopic", 908);

    m_instructions =
        new QLabel(QStringLiteral("Enter the name of a new golfer or select a golfer from the list."), this);
    m_instructions->setObjectName(QStringLiteral("lblInstructions"));
    m_instructions->setWordWrap(true);
    auto* label = new QLabel(QStringLiteral("Golfer (Last name, First name):"), this);
    label->setObjectName(QStringLiteral("Label1"));

    m_golfer = new QLineEdit(this);
    m_golfer->setObjectName(QStringLiteral("txtGolfer"));
    m_golfer->setMaxLength(kMaxNameLength);
    label->setBuddy(m_golfer);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstGolferList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_instructions, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_golfer, 2, 0);
    grid->addWidget(m_list, 3, 0);
    grid->addLayout(buttons, 2, 1, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(12);
    grid->setRowMinimumHeight(1, label->sizeHint().height() + 6);
    resize(420, 320);

    connect(m_ok, &QPushButton::clicked, this, Guard::slot([this] { cmdOK_Click(); }));
    connect(m_cancel, &QPushButton::clicked, this, Guard::slot([this] { cmdCancel_Click(); }));
    connect(m_golfer, &QLineEdit::textChanged, this, Guard::slot([this] { txtGolfer_Change(); }));
    // Text changed by the user by any means (a paste with the mouse too) decides
    // over an entry clicked before, as a key press does.
    connect(m_golfer, &QLineEdit::textEdited, m_list, &QListWidget::clearSelection);
    connect(m_list, &QListWidget::itemSelectionChanged, this, Guard::slot([this] { lstGolferList_Click(); }));
    connect(m_list, &QListWidget::itemDoubleClicked, this, Guard::slot([this] { cmdOK_Click(); }));
    m_golfer->installEventFilter(this);
}

void frmNewGolfer::GetNewGolfer(const std::function<void()>& beforeShow)
{
    try {
        BusyCursor busy;
        setCancelCaption();
        fillList();
    } catch (...) {
        closeForGood();
        throw;
    }
    if (beforeShow)
        beforeShow();
    showModal();
}

void frmNewGolfer::GetNewGolferAfterDeletion(Guard::Committed deletion)
{
    {
        BusyCursor busy;
        setCancelCaption();
        Guard::afterCommit(deletion, [this] { fillList(); });
    }
    showModal();
}

void frmNewGolfer::setCancelCaption()
{
    const bool noGolfer = basLogGlobals::gstrLastName.isEmpty() && basLogGlobals::gstrFirstName.isEmpty();
    m_cancel->setText(noGolfer ? kExit : kCancel);
}

void frmNewGolfer::showModal()
{
    exec();
    closeForGood();
}

void frmNewGolfer::closeForGood()
{
    // The dialog's life ends with its question answered, or with a list that
    // cannot be read; the next use makes it afresh. Closing frees its name; a
    // dialog already closed by done() is no longer deleted by close(), hence
    // the explicit deleteLater().
    Windows::close(this);
    deleteLater();
}

void frmNewGolfer::fillList()
{
    m_listRead = false;
    GolferList::Fill(m_list);
    m_listRead = true;
}

bool frmNewGolfer::haveList()
{
    if (m_listRead)
        return true;
    try {
        BusyCursor busy;
        fillList();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        showAgain(false);
        return false;
    }
    return true;
}

void frmNewGolfer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        Windows::centreOnMain(this);
    }
    m_golfer->setFocus();
}

bool frmNewGolfer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_golfer && event->type() == QEvent::KeyPress) {
        // Whatever is typed decides, not an entry clicked before.
        m_list->clearSelection();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmNewGolfer::lstGolferList_Click()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    m_picked = GolferList::GolferOf(selected.first());
    m_pickedText = selected.first()->text();
    m_golfer->setText(m_pickedText);
}

void frmNewGolfer::txtGolfer_Change()
{
    m_ok->setEnabled(!m_golfer->text().isEmpty());
}

void frmNewGolfer::showAgain(bool selectText)
{
    setEnabled(true);
    m_busy = false;
    m_golfer->setFocus();
    if (selectText)
        m_golfer->selectAll();
}

void frmNewGolfer::cmdOK_Click()
{
    if (m_busy)
        return;
    // The dialog stays up, disabled, while the choice is processed: hiding a
    // modal dialog would end its modal wait.
    m_busy = true;
    setEnabled(false);

    const QString text = m_golfer->text();
    if (text.isEmpty()) {
        MsgBox::show(QStringLiteral("Please select a golfer from the list or \nenter the name of a new golfer."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, QStringLiteral("ERROR:  New Golfer"));
        showAgain(false);
        return;
    }

    // Whether a typed name is a new golfer is known only from the whole list.
    if (!haveList())
        return;

    GolferNames::Name chosen;
    bool isNew = false;
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (m_list->count() > 0 && !selected.isEmpty()) {
        chosen = GolferList::GolferOf(selected.first());
    } else if (m_picked && text == m_pickedText) {
        // The text copied from an entry shows the name, which may differ from
        // the stored one (a direction control shows as a mark): read back, it
        // would name a golfer who does not exist. Unchanged, it stays the golfer picked.
        chosen = *m_picked;
    } else {
        m_typed = GolferNames::ParseGolferName(text);
        int found = -1;
        if (GolferNames::IsComplete(m_typed)) {
            QStringList entries;
            entries.reserve(m_list->count());
            for (int i = 0; i < m_list->count(); ++i)
                entries << GolferNames::EntryText(GolferList::GolferOf(m_list->item(i)));
            found = GolferNames::FindEntry(entries, GolferNames::EntryText(m_typed));
        }
        if (found >= 0) {
            // An existing golfer keeps the stored spelling, not the typed one.
            chosen = GolferList::GolferOf(m_list->item(found));
        } else {
            isNew = true;
            if (!AddNewGolfer())
                return;
            chosen = m_typed;
        }
    }
    chooseGolfer(chosen, isNew);
}

bool frmNewGolfer::AddNewGolfer()
{
    if (!GolferNames::IsComplete(m_typed)) {
        MsgBox::show(QStringLiteral("Invalid Name -- Please enter a first and last name."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Critical, windowTitle());
        showAgain(true);
        return false;
    }
    const MsgBox::Answer answer = MsgBox::show(
        QStringLiteral("Add golfer ") + m_typed.first + QStringLiteral(" ") + m_typed.last + QStringLiteral("?"),
        MsgBox::Buttons::YesNo, MsgBox::Icon::Question, windowTitle(), MsgBox::Answer::Yes);
    if (answer != MsgBox::Answer::Yes) {
        m_golfer->clear();
        showAgain(false);
        return false;
    }
    const QString gender = frmGender::GetGender(m_typed.first, m_typed.last);
    try {
        BusyCursor busy;
        GolferData::AddGolfer(basLogGlobals::database(), m_typed, gender);
    } catch (const basDatabase::DbError& e) {
        // Not written, so not current: the dialog stays as it was, name and all.
        MsgBox::errorReport(e.number(), e.description());
        showAgain(false);
        return false;
    }
    return true;
}

void frmNewGolfer::chooseGolfer(const GolferNames::Name& golfer, bool isNew)
{
    using namespace basLogGlobals;
    const QString previousLast = gstrLastName;
    const QString previousFirst = gstrFirstName;
    try {
        BusyCursor busy;
        SetCurrentGolfer(golfer.last, golfer.first);
        ReloadGolfer();
        // A new golfer has no rounds, so there is nothing to recompute.
        if (m_showGolfer)
            m_showGolfer(!isNew);
    } catch (const std::exception& e) {
        // Nothing is chosen after all: the previous golfer stays current and
        // the dialog usable (with a golfer just added now in its list).
        const auto* dbError = dynamic_cast<const basDatabase::DbError*>(&e);
        MsgBox::errorReport(dbError ? dbError->number() : -1,
                            dbError ? dbError->description() : QString::fromLocal8Bit(e.what()));
        SetCurrentGolfer(previousLast, previousFirst);
        const QString typed = m_golfer->text();
        // Each step on its own: a failure is already reported, and the names
        // above are restored in any case.
        const auto quietly = [](const std::function<void()>& step) {
            try {
                step();
            } catch (const std::exception&) {
            }
        };
        quietly([] { ReloadGolfer(); });
        quietly([this] {
            if (m_showGolfer)
                m_showGolfer(false);
        });
        quietly([this] { fillList(); });
        m_golfer->setText(typed);
        showAgain(false);
        return;
    }
    m_busy = false;
    done(QDialog::Accepted);
    emit golferChosen();
}

void frmNewGolfer::cmdCancel_Click()
{
    if (m_busy)
        return;
    const bool exitProgram = m_cancel->text() == kExit;
    done(QDialog::Rejected);
    if (exitProgram)
        endProgram();
    else
        emit cancelled();
}

void frmNewGolfer::reject()
{
    cmdCancel_Click();
}

void frmNewGolfer::endProgram()
{
    if (QWidget* main = Windows::mainWindow())
        main->close();
    // Queued, so it also ends a program whose event loop has not started yet
    // (the golfer dialog of start-up).
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
