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

// A copy of the program left running while a test does other things: its standard output is read line by
// line, its standard error kept. It is ended by its process id (kill) or waited for; the destructor kills
// what still runs.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& args);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The next line of its standard output, without its end; empty once the output has ended.
    std::string nextLine();
    void kill();
    // Waits for it to end: its exit code, -1 when it was killed. Its standard error is in err().
    int wait();
    const std::string& err() const { return err_; }

private:
    int pid_ = -1;
    int out_ = -1, errFd_ = -1;
    std::string buffered_, err_;
    int code_ = -1;
};

// Writes `text` as a script file in `dir` and returns its path.
std::string writeScript(const std::filesystem::path& dir, const std::string& text,
                        const std::string& name = "script.txt");

// The output's lines, without their line ends.
std::vector<std::string> outputLines(const std::string& text);

}  // namespace testing_support
