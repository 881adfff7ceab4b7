#pragma once
// Folders of the tests' own, under the temporary folder.

#include <filesystem>
#include <string>

namespace testing_support {

// A new empty folder under the temporary folder, unique to this test process.
std::filesystem::path freshDir(const std::string& name);

}  // namespace testing_support
