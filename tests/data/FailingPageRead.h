#pragma once

#include <QString>

// One page of one file that cannot be read, as on a disk with a bad sector:
// while the object lives, SQLite's own file layer (the default VFS, wrapped)
// answers every read of that page with SQLITE_IOERR_READ, for every
// connection opened meanwhile. Other pages and other files read as usual.
class FailingPageRead {
public:
    // `page` counts from 1, as SQLite numbers pages.
    FailingPageRead(const QString& path, int page);
    ~FailingPageRead();
    FailingPageRead(const FailingPageRead&) = delete;
    FailingPageRead& operator=(const FailingPageRead&) = delete;

    // How many reads of the page failed so far.
    int failures() const;
};
