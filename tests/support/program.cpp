/*
 * Starts the program as a child process with its output on pipes, either run to its end in one
 * call or left running under a test's control. Both ways share the same steps: spawn, read the
 * pipes until they close, and only then reap the process for its exit code. Waiting before reading
 * could hang, because a child blocked on a full pipe never exits.
 */
#include "support/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {

namespace {
// Does a single read, which blocks if nothing is there yet. End of output and a read error both
// mark the pipe as closed.
void drain(int fd, std::string& into, bool& open) {
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
        into.append(buf, static_cast<size_t>(n));
    else
        open = false;
}

// Starts the program with its standard output and error on pipes; false when it cannot be started.
bool spawn(const std::vector<std::string>& args, const std::vector<EnvironmentChange>& changes, pid_t& pid, int& outFd,
           int& errFd) {
    // The last argument 0 keeps a value already set outside. This comes before the environment is
    // copied below, so the child gets these defaults unless `changes` overrides them.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string entry = *v;
        const bool changed = std::any_of(changes.begin(), changes.end(), [&](const EnvironmentChange& c) {
            // The "=" is part of the comparison, so a change to PATH leaves PATH_EXTRA alone.
            return entry.compare(0, c.first.size() + 1, c.first + "=") == 0;
        });
        if (!changed) variables.push_back(entry);
    }
    // Removed variables were dropped by the loop above and are simply not added back.
    for (const auto& [name, value] : changes)
        if (value) variables.push_back(name + "=" + *value);
    std::vector<char*> envp;
    // The pointers refer into `variables`, so it must not grow or change from here until the child
    // is started. The same holds for `all` and `argv`.
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    int out[2], err[2];
    if (pipe(out) != 0) return false;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addclose(&fa, err[0]);
    std::vector<std::string> all{PR_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid, PR_BINARY, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent must give up its write ends, or its reads would never see the end of the output.
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        return false;
    }
    outFd = out[0];
    errFd = err[0];
    return true;
}

// Reads both pipes to their ends, so the program never stops on a full one.
void collect(int outFd, int errFd, std::string& out, std::string& err) {
    bool outOpen = outFd >= 0, errOpen = errFd >= 0;
    while (outOpen || errOpen) {
        // poll ignores a negative descriptor, so a pipe that has ended drops out while the other
        // is still read.
        pollfd fds[2] = {{outOpen ? outFd : -1, POLLIN, 0}, {errOpen ? errFd : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) break;
        // A hang-up can arrive without data; the read then returns 0 and closes the pipe, which
        // lets the loop finish.
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) drain(outFd, out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) drain(errFd, err, errOpen);
    }
}

int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A process ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

ProgramResult runProgram(const std::vector<std::string>& args) { return runProgram(args, {}); }

ProgramResult runProgram(const std::vector<std::string>& args, const std::vector<EnvironmentChange>& changes) {
    ProgramResult r;
    pid_t pid = 0;
    int out = -1, err = -1;
    // When the program cannot be started, the code stays -1 and both outputs are empty.
    if (!spawn(args, changes, pid, out, err)) return r;
    collect(out, err, r.out, r.err);
    close(out);
    close(err);
    r.code = exitCode(pid);
    return r;
}

RunningProgram::RunningProgram(const std::vector<std::string>& args) {
    pid_t pid = 0;
    if (spawn(args, {}, pid, out_, errFd_)) pid_ = pid;
}

RunningProgram::~RunningProgram() {
    // Killing first keeps wait() from blocking on a program that would not end by itself. After an
    // earlier wait() both calls do nothing.
    kill();
    wait();
}

std::string RunningProgram::nextLine() {
    bool open = out_ >= 0;
    for (size_t end; open;) {
        // One read may bring several lines or part of one. What follows the first line end stays
        // buffered for the next call.
        if ((end = buffered_.find('\n')) != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        drain(out_, buffered_, open);
    }
    return {};
}

void RunningProgram::kill() {
    // The check matters: kill with -1 would signal every process the user may signal. The process
    // is not reaped here, so wait() is still needed.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int RunningProgram::wait() {
    // A repeated call returns the stored code.
    if (pid_ <= 0) return code_;
    collect(out_, errFd_, buffered_, err_);
    code_ = exitCode(pid_);
    // Once reaped, the process id may be given to another process, so it is forgotten and a later
    // kill() cannot reach it.
    pid_ = -1;
    close(out_);
    close(errFd_);
    out_ = errFd_ = -1;
    return code_;
}

std::string writeScript(const std::filesystem::path& dir, const std::string& text, const std::string& name) {
    std::filesystem::path f = dir / name;
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the path is returned.
    std::ofstream(f) << text;
    return f.string();
}

std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // A final line end adds no empty line, but empty lines inside are kept: "a\n\nb\n" gives "a",
    // "" and "b".
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace testing_support
