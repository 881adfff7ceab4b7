#pragma once
// Runs the real pistol-range program with fixed arguments (no shell in between) and collects its output.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

ProgramResult runProgram(const std::vector<std::string>& args);

// A new empty folder under the temporary folder, unique to this test process.
std::filesystem::path freshDir(const std::string& name);

}  // namespace testing_support
