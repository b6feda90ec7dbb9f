/*
 * Wraps SQLite's default file system in a shim that can refuse changes to the disk. Prepare
 * registers the shim as the new default, Open pairs a shim file with a real one, and the method
 * table forwards calls to the real file. Before a write, truncation, sync or deletion, the shim
 * asks a predicate shared by the whole process, which a living DatabaseWriteFaults supplies.
 */
#include "tests/playtest/DatabaseWriteFaults.h"

#include <sqlite3.h>

#include <mutex>

namespace Quarn::Pellando {
namespace {

// Guards `injectedFault`, which SQLite's threads read while a test sets or clears it.
std::mutex faultMutex;
std::function<bool()> injectedFault;

bool ShouldFail() {
    const std::scoped_lock lock(faultMutex);
    // The predicate runs with the lock held, so its calls never overlap and none is still running
    // once the destructor has returned. It must not write to a database or create a
    // DatabaseWriteFaults itself, as the lock cannot be taken twice.
    return injectedFault && injectedFault();
}

/// A file of the shim: its own methods, then the real file, which the real file system fills in.
struct ShimFile {
    // Has to come first: SQLite passes a pointer to this member, and the casts treat it as the
    // whole ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    // Needs a real file with its methods set, which holds because Open hands out the shim's table
    // in that case alone.
    return *Real(file)->pMethods;
}

sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs shimSystem;
sqlite3_io_methods shimMethods;

// Reading and locking pass straight through; whatever changes the disk may fail first.
const sqlite3_io_methods methods = {
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            const int code = RealMethods(file).xClose(Real(file));
            file->pMethods = nullptr;
            return code;
        },
    .xRead = [](sqlite3_file* file, void* data, int size,
                sqlite3_int64 offset) { return RealMethods(file).xRead(Real(file), data, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
            // On a fault the real file is not touched, so no part of the data reaches it.
            return ShouldFail() ? SQLITE_FULL : RealMethods(file).xWrite(Real(file), data, size, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            return ShouldFail() ? SQLITE_IOERR_TRUNCATE : RealMethods(file).xTruncate(Real(file), size);
        },
    .xSync = [](sqlite3_file* file,
                int flags) { return ShouldFail() ? SQLITE_IOERR_FSYNC : RealMethods(file).xSync(Real(file), flags); },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return RealMethods(file).xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return RealMethods(file).xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); },
    .xShmMap = [](sqlite3_file* file, int page, int size, int extend,
                  void volatile** memory) { return RealMethods(file).xShmMap(Real(file), page, size, extend, memory); },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return RealMethods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return RealMethods(file).xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size,
                 void** memory) { return RealMethods(file).xFetch(Real(file), offset, size, memory); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* memory) { return RealMethods(file).xUnfetch(Real(file), offset, memory); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // The real file lies directly behind the shim in the block that SQLite allocates. With 8-byte
    // pointers that is at byte 16.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const int code = realSystem->xOpen(realSystem, name, shim->real, flags, outFlags);
    // SQLite calls xClose only on a file whose methods are set, and the real one sets them also on some failures.
    if (shim->real->pMethods) {
        shimMethods = methods;
        // SQLite looks at the version before it calls the shared memory methods (2) or the fetch
        // methods (3), so the shim must not promise more than the real file offers.
        shimMethods.iVersion = shim->real->pMethods->iVersion;
        file->pMethods = &shimMethods;
    } else {
        file->pMethods = nullptr;
    }
    return code;
}

// When SQLite commits by deleting the journal, a failure here leaves the journal behind, and the
// transaction can be rolled back at the next opening.
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    // The end of a transaction deletes its journal: that is a write too.
    return ShouldFail() ? SQLITE_IOERR_DELETE : realSystem->xDelete(realSystem, name, syncFolder);
}

}  // namespace

void DatabaseWriteFaults::Prepare() {
    static std::once_flag once;
    // A second run would find the shim as the default and wrap it in itself, so that Open called
    // itself without end.
    std::call_once(once, [] {
        realSystem = sqlite3_vfs_find(nullptr);
        // The copy keeps the entries that are not replaced below, along with the data they read
        // from it.
        shimSystem = *realSystem;
        shimSystem.zName = "write-faults";
        // Room for both files; without the real one's size it would write past the end of the
        // block.
        shimSystem.szOsFile = static_cast<int>(sizeof(ShimFile)) + realSystem->szOsFile;
        shimSystem.pNext = nullptr;
        shimSystem.xOpen = Open;
        shimSystem.xDelete = Delete;
        // The 1 makes it the default, so connections that name no file system use it.
        sqlite3_vfs_register(&shimSystem, 1);
    });
}

DatabaseWriteFaults::DatabaseWriteFaults(std::function<bool()> shouldFail) {
    Prepare();
    const std::scoped_lock lock(faultMutex);
    // There is one predicate for the process: a second object replaces that of the first.
    injectedFault = std::move(shouldFail);
}

DatabaseWriteFaults::~DatabaseWriteFaults() {
    const std::scoped_lock lock(faultMutex);
    // From here on the shim stays registered but lets everything through.
    injectedFault = nullptr;
}

}  // namespace Quarn::Pellando
