#include "app/data_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/printable.h"
#include "engine/store.h"

namespace app {

namespace fs = std::filesystem;

namespace {
std::string lockFile(const std::string& dir) { return (fs::path(dir) / "pistol-range.lock").string(); }
}  // namespace

std::string dataDirectory(const std::string& option) {
    if (!option.empty()) return option;
    // The folder SDL_GetPrefPath gives on this desktop, worked out without making it.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (xdg && *xdg)
        base = xdg;
    else if (home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        return ".";
    return (base / "Quorvan" / "PistolRange").string();
}

std::string storeFile(const std::string& dir) { return (fs::path(dir) / "store.sqlite").string(); }

std::vector<std::pair<std::string, std::string>> keptFiles(const std::string& dir) {
    const std::string store = storeFile(dir);
    std::vector<std::pair<std::string, std::string>> files{{store, "the store"}};
    for (const char* suffix : engine::KeyValueStore::kSideFileSuffixes)
        files.emplace_back(store + suffix, "the store's side file");
    files.emplace_back(lockFile(dir), "the data folder's lock");
    return files;
}

DataFolderLock::DataFolderLock(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string file = lockFile(dir);
    // Never through a link, and without waiting on a FIFO put in its place.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = open(file.c_str(), O_RDONLY | flags);
    int error = fd_ < 0 ? errno : 0;
    std::string why = error ? std::strerror(error) : "";
    struct stat st;
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        error = EINVAL;
        why = file + " is not a file";
    }
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        why = std::strerror(error);
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK)
            throw FolderInUse("the data folder " + dir + " is in use by another copy of the game");
    }
    // A folder that cannot be made or written holds a store that cannot be written either, which the
    // store says; no second line for it.
    if (fd_ < 0 && error != EACCES && error != EROFS && error != ENOENT && error != ENOTDIR)
        std::cerr << "pistol-range: "
                  << engine::printable("cannot lock the data folder " + dir + " (" + why +
                                       "); another copy of the game could use it at the same time")
                  << "\n";
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with it
}

}  // namespace app
