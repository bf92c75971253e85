#pragma once

#include <QString>

// Keeps one copy of the program running per program folder, so the database
// file has a single user. The lock is a file beside the database that the
// running copy holds a system lock on for as long as it runs; the system lets
// go of it when the process ends, however it ends, so a lock file left behind
// by a copy that crashed keeps nobody out.
class SingleInstance {
public:
    explicit SingleInstance(const QString& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock. When another running copy holds it, tells the user
    // "Quorvale for Golf is already running." and returns false; when the
    // lock's name is taken by a folder, a symbolic link (which is never
    // followed, nor removed) or another thing that is no regular file, says
    // so and returns false.
    bool claim();

    static QString lockFileName() { return QStringLiteral("Quorvale.lock"); }

private:
    enum class Take { Held, HeldElsewhere, NoLockFile, NotALockFile };
    Take take();
    // Tells the user when the lock's name is taken by something that is no
    // lock file, and whether it did.
    bool refusedAsNoLockFile() const;

    QString m_path;
    int m_fd = -1; // the lock file, while this copy holds it
};
