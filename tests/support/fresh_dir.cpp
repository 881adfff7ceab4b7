/*
 * Gives each test an empty folder named after the test and the process.
 */
#include "support/fresh_dir.h"

#include <unistd.h>

namespace testing_support {

std::filesystem::path freshDir(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path d = fs::temp_directory_path() / ("pistol-range-test-" + name + "-" + std::to_string(getpid()));
    // Clears what an earlier call or a reused process id left.
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

}  // namespace testing_support
