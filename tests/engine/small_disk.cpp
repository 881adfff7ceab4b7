/*
 * Puts a size limit on one folder by standing between SQLite and its "unix" file layer. The
 * constructor registers a copy of that layer as the default, with its own open; each file opened
 * through it gets a patched method table and a Tail that remembers the original table and the
 * path. Growing writes and index mappings are then measured against the folder's total before they
 * are passed on. All of this shares the single state in disk(), so the base layer must be found
 * before any offset is worked out or file opened.
 */
#include "small_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace testing_support {

namespace {

struct Disk {
    fs::path dir;
    std::uintmax_t capacity = std::numeric_limits<std::uintmax_t>::max();
    sqlite3_vfs* base = nullptr;
    sqlite3_vfs vfs{};
    // One copy of each of SQLite's method tables, with the writes that grow a file looked at first; kept
    // for the process, since a file opened through one may outlive the disk.
    std::vector<std::pair<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>>> methods;
};
Disk& disk() {
    static Disk d;
    return d;
}

// Rounds up to whole 4096-byte blocks: 0 stays 0, 1 and 4096 give 4096, 4097 gives 8192.
std::uintmax_t blocks(std::uintmax_t bytes) { return (bytes + 4095) / 4096 * 4096; }

// Stored after SQLite's own file: its methods and its name.
struct Tail {
    const sqlite3_io_methods* base;
    std::string path;
};
int tailOffset() {
    constexpr int a = alignof(Tail);
    // Rounds up to Tail's alignment: with 8, a base size of 124 gives 128.
    return (disk().base->szOsFile + a - 1) / a * a;
}
Tail* tailOf(sqlite3_file* f) { return reinterpret_cast<Tail*>(reinterpret_cast<char*>(f) + tailOffset()); }

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

// Whether growing `path` from `from` to `to` bytes fits on the disk.
bool fits(const std::string& path, std::uintmax_t from, std::uintmax_t to) {
    Disk& d = disk();
    if (to <= from || fs::path(path).parent_path() != d.dir) return true;
    // The file's present blocks are already in the folder's total, so they come off before the new
    // ones go on. Growth from 5000 to 8000 bytes adds nothing, as both take 8192.
    return SmallDisk::used(d.dir) - blocks(from) + blocks(to) <= d.capacity;
}

int diskWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Tail* t = tailOf(f);
    sqlite3_int64 size = 0;
    t->base->xFileSize(f, &size);
    const auto end = static_cast<std::uintmax_t>(offset) + static_cast<std::uintmax_t>(amount);
    if (!fits(t->path, static_cast<std::uintmax_t>(size), end)) return SQLITE_FULL;
    return t->base->xWrite(f, data, amount, offset);
}

int diskShmMap(sqlite3_file* f, int region, int regionSize, int extend, void volatile** page) {
    Tail* t = tailOf(f);
    const std::string shm = t->path + "-shm";
    // Regions count from 0, so region 1 of 32768 bytes needs a 65536-byte index.
    const auto need = static_cast<std::uintmax_t>(region + 1) * static_cast<std::uintmax_t>(regionSize);
    if (extend && !fits(shm, sizeOf(shm), need)) return SQLITE_IOERR_SHMSIZE;
    return t->base->xShmMap(f, region, regionSize, extend, page);
}

int diskClose(sqlite3_file* f) {
    Tail* t = tailOf(f);
    const int rc = t->base->xClose(f);
    // Tail was built in SQLite's own memory, so it is destroyed in place and not freed, and only
    // after its base table has served the close.
    t->~Tail();
    return rc;
}

const sqlite3_io_methods* methodsFor(const sqlite3_io_methods* base) {
    auto& all = disk().methods;
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m.first == base; });
    if (it != all.end()) return it->second.get();
    auto ours = std::make_unique<sqlite3_io_methods>(*base);
    ours->xClose = diskClose;
    ours->xWrite = diskWrite;
    if (base->iVersion >= 2 && base->xShmMap) ours->xShmMap = diskShmMap;
    all.emplace_back(base, std::move(ours));
    return all.back().second.get();
}

int diskOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    sqlite3_vfs* base = disk().base;
    const int rc = base->xOpen(base, name, f, flags, outFlags);
    // Without a method table SQLite never calls xClose, so a Tail built here would not be
    // destroyed.
    if (rc != SQLITE_OK || !f->pMethods) return rc;
    new (tailOf(f)) Tail{f->pMethods, name ? name : ""};
    f->pMethods = methodsFor(f->pMethods);
    return rc;
}

}  // namespace

std::uintmax_t SmallDisk::used(const fs::path& dir) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) total += blocks(sizeOf(e.path().string()));
    return total;
}

SmallDisk::SmallDisk(const fs::path& dir, std::uintmax_t freeBytes) {
    Disk& d = disk();
    d.dir = dir;
    d.base = sqlite3_vfs_find("unix");
    d.vfs = *d.base;
    d.vfs.pNext = nullptr;
    d.vfs.zName = "small-disk";
    d.vfs.szOsFile = tailOffset() + static_cast<int>(sizeof(Tail));
    d.vfs.xOpen = diskOpen;
    setFree(freeBytes);
    sqlite3_vfs_register(&d.vfs, 1);
}

SmallDisk::~SmallDisk() {
    Disk& d = disk();
    sqlite3_vfs_unregister(&d.vfs);
    sqlite3_vfs_register(d.base, 1);
    // Files still open keep the patched methods, and from here they grow without limit.
    d.capacity = std::numeric_limits<std::uintmax_t>::max();
}

void SmallDisk::setFree(std::uintmax_t freeBytes) { disk().capacity = used(disk().dir) + freeBytes; }

}  // namespace testing_support
