#pragma once
// Runs the real pistol-range program with fixed arguments (no shell in between) and collects its output.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/fresh_dir.h"

namespace testing_support {

struct ProgramResult {
    int code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

ProgramResult runProgram(const std::vector<std::string>& args);

// A variable of the program's environment set to a value, or removed (nullopt).
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;
// The same with the test's environment so changed.
ProgramResult runProgram(const std::vector<std::string>& args, const std::vector<EnvironmentChange>& changes);

// Writes `text` as a script file in `dir` and returns its path.
std::string writeScript(const std::filesystem::path& dir, const std::string& text,
                        const std::string& name = "script.txt");

// The output's lines, without their line ends.
std::vector<std::string> outputLines(const std::string& text);

}  // namespace testing_support
