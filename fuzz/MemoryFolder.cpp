/*
 * Serves SQLite's file calls from a map of names to byte strings. The constructor registers a VFS
 * whose pAppData leads back to the folder; Open finds or creates the named string and hangs a
 * Handle on SQLite's file object, and the read, write and size callbacks work through that Handle.
 * The folder's own methods, such as Put and Rename, act on the same map, so both sides see the
 * same files. Clock, random bytes and sleep are fixed or immediate, which keeps runs repeatable.
 */
#include "fuzz/MemoryFolder.h"

#include <algorithm>
#include <cstring>

namespace {

struct Handle {
    MemoryFolder* folder;
    std::string name;
    std::shared_ptr<std::string> data;
    bool deleteOnClose;
};

// SQLite allocates szOsFile raw bytes for this and runs no constructor, so the C++ state stays
// behind a pointer. `base` must come first, as SQLite's pointer is cast to File.
struct File {
    sqlite3_file base;
    Handle* handle;
};

Handle& H(sqlite3_file* f) {
    return *reinterpret_cast<File*>(f)->handle;
}

int Close(sqlite3_file* f) {
    Handle* h = reinterpret_cast<File*>(f)->handle;
    if (h->deleteOnClose) h->folder->files.erase(h->name);
    delete h;
    return SQLITE_OK;
}

// SQLite relies on the missing tail being zeroed on a short read. Reading 16 bytes at offset 4 of
// a 10-byte file copies 6, clears 10 and reports the short read.
int ReadAt(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    const std::string& data = *H(f).data;
    auto n = static_cast<std::size_t>(amount);
    auto at = static_cast<std::size_t>(offset);
    std::size_t have = at < data.size() ? std::min(n, data.size() - at) : 0;
    if (have) std::memcpy(out, data.data() + at, have);
    if (have == n) return SQLITE_OK;
    std::memset(static_cast<char*>(out) + have, 0, n - have);
    return SQLITE_IOERR_SHORT_READ;
}

// A write past the end fills the gap with zeros: 4 bytes at offset 8 of a 5-byte file make it 12
// long, with bytes 5 to 7 zero.
int WriteAt(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
    std::string& data = *H(f).data;
    auto at = static_cast<std::size_t>(offset);
    auto n = static_cast<std::size_t>(amount);
    if (data.size() < at + n) data.resize(at + n, '\0');
    std::memcpy(data.data() + at, in, n);
    return SQLITE_OK;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    H(f).data->resize(static_cast<std::size_t>(size));
    return SQLITE_OK;
}

int Sync(sqlite3_file*, int) {
    return SQLITE_OK;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(H(f).data->size());
    return SQLITE_OK;
}

// Serves as both xLock and xUnlock. Each request is granted at once and no state is kept, so
// nothing here holds two connections apart.
int Lock(sqlite3_file*, int) {
    return SQLITE_OK;
}

int CheckReservedLock(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}

int FileControl(sqlite3_file*, int, void*) {
    return SQLITE_NOTFOUND;
}

int SectorSize(sqlite3_file*) {
    return 4096;
}

int DeviceCharacteristics(sqlite3_file*) {
    return 0;
}

// Regions are zeroed on creation, as SQLite expects of a new WAL index, and each has its own
// allocation, so pointers already handed out survive growth of the vector. Asking for region 2 of
// an empty list creates 0, 1 and 2. Without `extend`, a null region with SQLITE_OK means it does
// not exist yet.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    auto& regions = H(f).folder->shared[H(f).name];
    auto index = static_cast<std::size_t>(region);
    if (index >= regions.size()) {
        if (!extend) {
            *out = nullptr;
            return SQLITE_OK;
        }
        while (regions.size() <= index)
            regions.push_back(std::make_unique<char[]>(static_cast<std::size_t>(size)));
    }
    *out = regions[index].get();
    return SQLITE_OK;
}

int ShmLock(sqlite3_file*, int, int, int) {
    return SQLITE_OK;
}

void ShmBarrier(sqlite3_file*) {}

int ShmUnmap(sqlite3_file* f, int deleteIt) {
    if (deleteIt) H(f).folder->shared.erase(H(f).name);
    return SQLITE_OK;
}

// Version 2 brings in the shared-memory calls that WAL mode needs; the two nulls are the
// memory-mapping calls of version 3. The order is fixed by SQLite's struct.
const sqlite3_io_methods Methods = {
    2,
    Close,
    ReadAt,
    WriteAt,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Lock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

MemoryFolder& Folder(sqlite3_vfs* vfs) {
    return *static_cast<MemoryFolder*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    MemoryFolder& folder = Folder(vfs);
    static int temporary = 0;
    std::string key = name ? name : "/temporary-" + std::to_string(++temporary);
    auto it = folder.files.find(key);
    // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until the
    // handle exists.
    file->pMethods = nullptr;
    if (it == folder.files.end()) {
        if (!(flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
        it = folder.files.emplace(key, std::make_shared<std::string>()).first;
    }
    reinterpret_cast<File*>(file)->handle =
        new Handle{&folder, key, it->second, (flags & SQLITE_OPEN_DELETEONCLOSE) != 0};
    file->pMethods = &Methods;
    if (outFlags) *outFlags = flags;
    return SQLITE_OK;
}

// Handles still open keep the bytes through their shared_ptr, as with an unlinked Unix file.
// Deleting a missing name also succeeds.
int Delete(sqlite3_vfs* vfs, const char* name, int) {
    Folder(vfs).files.erase(name);
    return SQLITE_OK;
}

int Access(sqlite3_vfs* vfs, const char* name, int, int* out) {
    *out = Folder(vfs).files.count(name) ? 1 : 0;
    return SQLITE_OK;
}

// Names pass through unresolved, so a file must be Put under the very path later given to SQLite.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    std::size_t n = std::min(std::strlen(name), static_cast<std::size_t>(size - 1));
    std::memcpy(out, name, n);
    out[n] = '\0';
    return SQLITE_OK;
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    std::memset(out, 0x5a, static_cast<std::size_t>(size));
    return size;
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return microseconds;
}

int CurrentTime(sqlite3_vfs*, double* now) {
    *now = 2461041.5; // a fixed day: runs repeat exactly
    return SQLITE_OK;
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    *now = 212634000000000LL;
    return SQLITE_OK;
}

int LastError(sqlite3_vfs*, int, char*) {
    return 0;
}

} // namespace

MemoryFolder::MemoryFolder() {
    _vfs.iVersion = 2;
    _vfs.szOsFile = sizeof(File);
    _vfs.mxPathname = 1024;
    _vfs.zName = "skinshelf-memory";
    // The callbacks reach the folder through this pointer, so it must stay at one address while
    // SQLite can use the VFS.
    _vfs.pAppData = this;
    _vfs.xOpen = Open;
    _vfs.xDelete = Delete;
    _vfs.xAccess = Access;
    _vfs.xFullPathname = FullPathname;
    _vfs.xRandomness = Randomness;
    _vfs.xSleep = Sleep;
    _vfs.xCurrentTime = CurrentTime;
    _vfs.xGetLastError = LastError;
    _vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&_vfs, 0);
}

void MemoryFolder::Clear() {
    files.clear();
    shared.clear();
}

// A new string replaces the old one rather than overwriting it, so a handle already open keeps the
// earlier bytes.
void MemoryFolder::Put(const std::string& name, std::string bytes) {
    files[name] = std::make_shared<std::string>(std::move(bytes));
}

engine::SettingsFolder::Kind MemoryFolder::KindOf(const std::filesystem::path& path, bool) {
    return files.count(path.string()) ? Kind::Regular : Kind::Missing;
}

void MemoryFolder::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::error_code& ec) {
    auto it = files.find(from.string());
    if (it == files.end()) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
        return;
    }
    ec.clear();
    // The bytes are held before the erase, so renaming a file to its own name keeps them. An
    // existing target is replaced.
    auto data = it->second;
    files.erase(it);
    files[to.string()] = std::move(data);
}

// A missing file reads as empty, just like an empty one; KindOf tells them apart.
std::string MemoryFolder::Read(const std::filesystem::path& path, std::size_t limit) {
    auto it = files.find(path.string());
    return it == files.end() ? std::string() : it->second->substr(0, limit);
}
