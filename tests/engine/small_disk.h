#pragma once
// A small disk under SQLite, for the store's tests, with no file system to mount: SQLite's own file
// layer, in which every write that would grow the files of one folder beyond a set size fails as SQLite
// reports a full disk (SQLITE_FULL for a file, SQLITE_IOERR_SHMSIZE for the log's index). It is the default
// file layer while it lives; one at a time.

#include <cstdint>
#include <filesystem>

namespace testing_support {

class SmallDisk {
public:
    // Room for `freeBytes` more than the folder holds now (counted in 4 KB blocks, as a file system does).
    SmallDisk(const std::filesystem::path& dir, std::uintmax_t freeBytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    void setFree(std::uintmax_t freeBytes);
    // What the folder's files take, in whole blocks.
    static std::uintmax_t used(const std::filesystem::path& dir);
};

}  // namespace testing_support
