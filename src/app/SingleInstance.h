#pragma once

#include <QLockFile>
#include <QString>

// Keeps one copy of the program running per program folder, so the database
// file has a single user. The lock is a file beside the database; a lock left
// behind by a copy that crashed is recognised as stale and taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& folder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock. When another running copy holds it, tells the user
    // "Quorvale for Golf is already running." and returns false; when the
    // lock's name is taken by a folder or another thing that is no regular
    // file, says so and returns false.
    bool claim();

    static QString lockFileName() { return QStringLiteral("Quorvale.lock"); }

private:
    QLockFile m_lock;
};
