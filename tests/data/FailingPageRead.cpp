/*
 * Makes one page of one database file unreadable through SQLite by registering a VFS that copies
 * the default one and replaces only xOpen. The constructor works out the page's byte offset from
 * the file's header and fills the shared State. xOpen gives every other file the default VFS's own
 * object, but opens the watched main database into a separate allocation fronted by our methods:
 * xRead fails at that offset, xClose frees the allocation, and the rest forward unchanged. The
 * destructor unregisters the VFS.
 */
#include "FailingPageRead.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sqlite3.h>

namespace {

// The file's own object, opened by the wrapped VFS, behind ours.
struct WrappedFile {
    // Must come first, so the pMethods SQLite reads at the start of its buffer is ours.
    sqlite3_file base;
    sqlite3_file* real;
};

struct State {
    sqlite3_vfs* wrapped = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    QString path; // canonical
    sqlite3_int64 offset = -1;
    int failures = 0;
};

State& state()
{
    // One process-wide state, because SQLite keeps pointers to the registered vfs and methods and
    // the free callbacks reach it without a context pointer.
    static State s;
    return s;
}

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<WrappedFile*>(f)->real;
}

int xClose(sqlite3_file* f)
{
    sqlite3_file* r = real(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    std::free(r);
    return rc;
}

int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    // Only a read starting exactly at the page's offset fails, whatever its length, and each such
    // read is counted.
    if (offset == state().offset) {
        ++state().failures;
        return SQLITE_IOERR_READ;
    }
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}

// Any other call goes on to the file's own object unchanged.
template <auto Method>
struct Forward;
template <class... Args, int (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
struct Forward<Method> {
    static int call(sqlite3_file* f, Args... args) { return (real(f)->pMethods->*Method)(real(f), args...); }
};

// Every file but the one watched is the wrapped VFS's own, as it opens it.
int xOpen(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    State& s = state();
    const bool watched =
        name && (flags & SQLITE_OPEN_MAIN_DB) && QFileInfo(QFile::decodeName(name)).canonicalFilePath() == s.path;
    if (!watched)
        return s.wrapped->xOpen(s.wrapped, name, file, flags, outFlags);
    // SQLite's buffer now holds the WrappedFile, so the wrapped VFS's own object gets a separate
    // zeroed block of the size it asks for.
    auto* r = static_cast<sqlite3_file*>(std::calloc(1, static_cast<size_t>(s.wrapped->szOsFile)));
    if (!r)
        return SQLITE_NOMEM;
    const int rc = s.wrapped->xOpen(s.wrapped, name, r, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (r->pMethods)
            r->pMethods->xClose(r);
        std::free(r);
        // A null pMethods tells SQLite not to call xClose on a file whose open failed.
        file->pMethods = nullptr;
        return rc;
    }
    reinterpret_cast<WrappedFile*>(file)->real = r;
    file->pMethods = &s.methods;
    return SQLITE_OK;
}

int pageSizeOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = f.read(18);
    if (header.size() < 18)
        return 0;
    // Header bytes 16 and 17 hold the page size big-endian: 0x10 0x00 gives 4096, and the value 1
    // stands for 65536.
    const int size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    return size == 1 ? 65536 : size;
}

} // namespace

FailingPageRead::FailingPageRead(const QString& path, int page)
{
    State& s = state();
    s.wrapped = sqlite3_vfs_find(nullptr);
    s.path = QFileInfo(path).canonicalFilePath();
    // Page 3 of a file with 4096-byte pages starts at (3 - 1) * 4096 = 8192.
    s.offset = sqlite3_int64(page - 1) * pageSizeOf(path);
    s.failures = 0;
    s.methods = sqlite3_io_methods{};
    // Version 1 declares only the first set of methods, so SQLite looks for no shared-memory or
    // memory-mapping ones.
    s.methods.iVersion = 1;
    s.methods.xClose = xClose;
    s.methods.xRead = xRead;
    s.methods.xWrite = &Forward<&sqlite3_io_methods::xWrite>::call;
    s.methods.xTruncate = &Forward<&sqlite3_io_methods::xTruncate>::call;
    s.methods.xSync = &Forward<&sqlite3_io_methods::xSync>::call;
    s.methods.xFileSize = &Forward<&sqlite3_io_methods::xFileSize>::call;
    s.methods.xLock = &Forward<&sqlite3_io_methods::xLock>::call;
    s.methods.xUnlock = &Forward<&sqlite3_io_methods::xUnlock>::call;
    s.methods.xCheckReservedLock = &Forward<&sqlite3_io_methods::xCheckReservedLock>::call;
    s.methods.xFileControl = &Forward<&sqlite3_io_methods::xFileControl>::call;
    s.methods.xSectorSize = &Forward<&sqlite3_io_methods::xSectorSize>::call;
    s.methods.xDeviceCharacteristics = &Forward<&sqlite3_io_methods::xDeviceCharacteristics>::call;
    s.vfs = *s.wrapped;
    s.vfs.zName = "quorvale-failing-page";
    // SQLite allocates szOsFile bytes per file, which must fit the default's object for unwatched
    // files and a WrappedFile for the watched one.
    s.vfs.szOsFile = std::max(s.wrapped->szOsFile, static_cast<int>(sizeof(WrappedFile)));
    s.vfs.xOpen = xOpen;
    s.vfs.pNext = nullptr;
    // Made the default, so connections opened later without naming a VFS go through it.
    sqlite3_vfs_register(&s.vfs, 1);
}

FailingPageRead::~FailingPageRead()
{
    sqlite3_vfs_unregister(&state().vfs);
    // File offsets are never negative, so reads through handles still open stop failing.
    state().offset = -1;
}

int FailingPageRead::failures() const
{
    return state().failures;
}
