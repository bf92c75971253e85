#include "app/DatabaseCommands.h"

#include "app/Session.h"
#include "app/Views.h"
#include "app/frmProgress.h"
#include "data/BackupRestore.h"
#include "data/Upgrade.h"
#include "data/basLogGlobals.h"
#include "ui/BusyCursor.h"
#include "ui/Commands.h"
#include "ui/CommonDialogs.h"
#include "ui/MsgBox.h"
#include "ui/Typing.h"
#include "ui/Windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

const QString kFilter = QStringLiteral("Quorvale Data (*.qvr)");

QPointer<Session> g_session;

QString& dialogFileName()
{
    static QString name;
    return name;
}

QString databasePath()
{
    return basLogGlobals::AppFile(QStringLiteral("Quorvale.qvr"));
}

// The dialogs open where the last chosen file lies, on its name.
CommonDialogs::FileRequest fileRequest(CommonDialogs::Kind kind, const QString& title, const QString& name)
{
    CommonDialogs::FileRequest r;
    r.kind = kind;
    r.title = title;
    r.filter = kFilter;
    const QFileInfo last(dialogFileName());
    r.directory =
        dialogFileName().isEmpty() || last.fileName() == dialogFileName() ? QDir::homePath() : last.absolutePath();
    r.defaultName = name;
    return r;
}

// A name without a file part ("   ", "/some/folder/") names no file.
bool namesNoFile(const QString& chosen)
{
    return QFileInfo(chosen).fileName().trimmed().isEmpty();
}

void normalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void letWindowsDraw()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString description(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const basDatabase::DbError*>(&e))
        return db->description();
    if (const auto* file = dynamic_cast<const BackupRestore::FileError*>(&e))
        return file->description();
    return QString::fromLocal8Bit(e.what());
}

void closeProgress()
{
    if (QWidget* w = Windows::find(QStringLiteral("frmProgress")))
        Windows::close(w);
}

// After a confirmed restore the program starts again on the database file as
// it now is.
void restart()
{
    MainWindow& main = g_session->window();
    if (QAction* backup = main.menuItem(QStringLiteral("mnuDatabaseBackup")))
        backup->setEnabled(true);
    main.MDIForm_Load();
}

// The rows of an older file that the update left out, each repeating a
// golfer, a set of tees or a hole that went across before it.
QString rowsLeftOutNotice(qint64 rows)
{
    if (rows == 1) {
        return QStringLiteral("The Quorvale database was updated.  1 row that repeated a golfer, a set of tees or a "
                              "hole was left out of it; the database as it was before the update is kept as "
                              "quorvale.bak.");
    }
    return QStringLiteral("The Quorvale database was updated.  %1 rows that repeated a golfer, a set of tees or a "
                          "hole were left out of it; the database as it was before the update is kept as "
                          "quorvale.bak.")
        .arg(rows);
}

} // namespace

void CheckForDatabaseUpdate()
{
    const QString folder = basLogGlobals::gstrAppFolder;
    Upgrade::RemoveLeftovers(folder);
    Upgrade::Result upgraded;
    try {
        switch (Upgrade::PendingAction(folder)) {
        case Upgrade::Action::None: return;
        case Upgrade::Action::Install: Upgrade::InstallTemplate(folder); return;
        case Upgrade::Action::Upgrade: {
            auto* progress = Windows::get<frmProgress>(QStringLiteral("frmProgress"));
            progress->showCentred();
            upgraded = Upgrade::UpgradeDatabase(folder, progress);
            closeProgress();
            break;
        }
        }
    } catch (const std::exception&) {
        closeProgress();
        normalPointer();
        MsgBox::show(QStringLiteral("Unable to update the Quorvale database.  Please contact Orvantis for assistance."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, MsgBox::programTitle());
        return;
    }
    // The update went through; the golfer hears of the rows it could not take.
    if (upgraded.rowsLeftOut > 0) {
        normalPointer();
        MsgBox::show(rowsLeftOutNotice(upgraded.rowsLeftOut), MsgBox::Buttons::OK, MsgBox::Icon::Information,
                     MsgBox::programTitle());
    }
}

namespace DatabaseCommands {

void Connect(Session& session)
{
    g_session = &session;
}

QString BackupFileName()
{
    return dialogFileName();
}

void SetBackupFileName(const QString& name)
{
    dialogFileName() = name;
}

void mnuDatabaseBackup_Click()
{
    const QString title = QStringLiteral("Database Backup");
    try {
        // The dialog opens in the folder of the last file chosen, on "Backup.qvr".
        const CommonDialogs::FileRequest request =
            fileRequest(CommonDialogs::Kind::Save, title, QStringLiteral("Backup.qvr"));
        dialogFileName() = QStringLiteral("Backup.qvr");
        const QString chosen = CommonDialogs::getFileName(request);
        if (chosen.isEmpty())
            return; // cancelled
        dialogFileName() = chosen;
        if (namesNoFile(chosen)) {
            MsgBox::show(QStringLiteral("Please specify a file name."), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation,
                         title);
            return;
        }
        const QString database = databasePath();
        if (BackupRestore::SameFile(chosen, database, Qt::CaseInsensitive)) {
            MsgBox::show(
                QStringLiteral(
                    "Quorvale.qvr is currently in use.  Please specify a different name for the backup database."),
                MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, title);
            return;
        }
        QString failure; // the system's cause when the copy fails
        {
            BusyCursor busy;
            try {
                BackupRestore::Backup(database, chosen);
            } catch (const BackupRestore::FileError& e) {
                failure = e.cause();
            }
        }
        letWindowsDraw();
        MsgBox::show(failure.isEmpty() ? QStringLiteral("Database backup complete!")
                                       : QStringLiteral("Database backup failed!  Error: ") + failure,
                     MsgBox::Buttons::OK, MsgBox::Icon::Information, title);
    } catch (const std::exception& e) {
        normalPointer();
        MsgBox::show(QStringLiteral("Database backup failed!  Error: ") + description(e), MsgBox::Buttons::OK,
                     MsgBox::Icon::Critical, title);
    }
    normalPointer();
}

std::optional<BackupRestore::Checked> CheckRestoreVersion(const QString& chosen)
{
    BackupRestore::Checked checked;
    try {
        checked = BackupRestore::CheckFile(chosen);
    } catch (const basDatabase::DbError& e) {
        normalPointer();
        MsgBox::show(ReportedError::Text(e.number(), e.description()) +
                         QStringLiteral(".  Unable to restore the database."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, MsgBox::programTitle());
        return std::nullopt;
    }
    // A missing or unreadable database leaves nothing to compare with; the
    // restore is then the way back to a working one, and the backup must have
    // the layout this program knows, or the program would start on a database
    // it cannot read.
    const int current = BackupRestore::ReadVersion(databasePath()).value_or(basDatabase::kDatabaseVersion);
    if (current != checked.version) {
        MsgBox::show(
            QStringLiteral("Invalid Database!  The database you have selected to restore is not compatible with "
                           "this version of Quorvale for Golf."),
            MsgBox::Buttons::OK, MsgBox::Icon::Critical, QStringLiteral("Database Restore Error"));
        return std::nullopt;
    }
    return checked;
}

void mnuDatabaseRestore_Click()
{
    const QString title = QStringLiteral("Database Restore");
    // Where the last backup went, with no name filled in: the name of the
    // last file chosen may be the live database's own.
    const QString chosen = CommonDialogs::getFileName(fileRequest(CommonDialogs::Kind::Open, title, QString()));
    if (chosen.isEmpty())
        return; // cancelled
    dialogFileName() = chosen;
    if (namesNoFile(chosen)) {
        MsgBox::show(QStringLiteral("Please specify a file name."), MsgBox::Buttons::OK, MsgBox::Icon::None, title);
        return;
    }
    const QString database = databasePath();
    if (BackupRestore::SameFile(chosen, database, Qt::CaseSensitive)) {
        MsgBox::show(QStringLiteral("Invalid database! The database %1 is currently in use by Quorvale.").arg(chosen),
                     MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, title);
        return;
    }
    const std::optional<BackupRestore::Checked> checked = CheckRestoreVersion(chosen);
    if (!checked)
        return;
    if (MsgBox::show(
            QStringLiteral("This will load the backup database and restart Quorvale for Golf.  Okay to proceed?"),
            MsgBox::Buttons::YesNo, MsgBox::Icon::None, title, MsgBox::Answer::Yes) != MsgBox::Answer::Yes)
        return;
    // Every window closes for the restore: typing left unsaved goes only when
    // the golfer says so.
    if (!Typing::mayDiscard(Typing::Closing::Windows))
        return;

    try {
        BusyCursor busy;
        // The windows go first, while the data they show can still be read.
        Windows::closeAllExcept({QStringLiteral("MDIForm1")});
        Views::ScoreLog().clear();
        basLogGlobals::CloseDatabase();

        bool copied = false;
        try {
            // The copy must still have the version checked.
            BackupRestore::Restore(chosen, database, checked);
            copied = true;
        } catch (const BackupRestore::FileError& e) {
            if (e.permissionDenied())
                throw;
            copied = false;
        }
        normalPointer();
        letWindowsDraw();
        MsgBox::show(copied ? QStringLiteral("Database restore succeeded!")
                            : QStringLiteral("Database restore failed!"),
                     MsgBox::Buttons::OK, MsgBox::Icon::Information, title);
    } catch (const BackupRestore::FileError& e) {
        normalPointer();
        MsgBox::show(
            QStringLiteral("Database Restore failed! The database %1 is currently in use by Quorvale.").arg(database),
            MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, title);
    } catch (const std::exception&) {
        normalPointer();
        MsgBox::show(QStringLiteral("Database Restore failed!"), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, title);
    }
    restart();
}

} // namespace DatabaseCommands

// Tools > Database > Backup and Restore.
void RegisterDatabaseCommands()
{
    Commands::set(QStringLiteral("mnuDatabaseBackup"), DatabaseCommands::mnuDatabaseBackup_Click);
    Commands::set(QStringLiteral("mnuDatabaseRestore"), DatabaseCommands::mnuDatabaseRestore_Click);
}
