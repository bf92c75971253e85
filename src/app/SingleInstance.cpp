#include "app/SingleInstance.h"

#include "ui/MsgBox.h"

#include <QDir>

SingleInstance::SingleInstance(const QString& folder) : m_lock(QDir(folder).filePath(lockFileName()))
{
    // Age alone never makes the lock stale: a copy may run for days. QLockFile
    // still treats a lock whose process is gone as stale.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError) {
        // The folder cannot hold a lock file (read-only, say): that says
        // nothing about another copy, so the program goes on.
        return true;
    }
    MsgBox::show(QStringLiteral("Quorvale for Golf is already running."), MsgBox::Buttons::OK,
                 MsgBox::Icon::Information, MsgBox::programTitle());
    return false;
}
