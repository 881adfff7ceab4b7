#pragma once
// The data folder: where the store lives, and the lock that keeps a second copy of the game out of it.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The folder of the store: the option when given, else the per-user data folder,
// $XDG_DATA_HOME/Quorvan/PistolRange or ~/.local/share/Quorvan/PistolRange. Nothing is made here, so a
// run refused later leaves no folder behind.
std::string dataDirectory(const std::string& option);
std::string storeFile(const std::string& dir);
// The files of the folder that the game keeps and nothing else may write, each with what it is: the
// store, its side files, and the lock.
std::vector<std::pair<std::string, std::string>> keptFiles(const std::string& dir);

// Another copy of the game holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Holds the data folder for one copy of the game while it lives: an advisory lock on a file in it, which
// the kernel lets go when the process ends, however it ends, so no stale lock outlives a crash. Makes the
// folder when it is missing. Throws FolderInUse when another copy holds it; a lock that cannot be had for
// another reason is told in one line, and the run goes on.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace app
