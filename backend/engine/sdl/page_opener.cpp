#include "engine/sdl/page_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace engine::sdl {

namespace {
constexpr auto kPoll = std::chrono::milliseconds(50);

void toStandardError(const std::string& line) { std::fprintf(stderr, "pistol-range: %s\n", line.c_str()); }
}  // namespace

PageOpener::PageOpener(std::function<void(const std::string&)> say) : say_(say ? std::move(say) : toStandardError) {}

PageOpener::~PageOpener() {
    stopping_ = true;
    for (Watcher& w : watchers_) w.thread.join();
}

void PageOpener::open(const std::string& url) {
    std::erase_if(watchers_, [](Watcher& w) {
        if (!*w.done) return false;
        w.thread.join();
        return true;
    });
    // As SDL does: a preloaded library meant for this program (a game launcher's overlay) is no
    // browser's business.
    std::vector<char*> env;
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "LD_PRELOAD=", 11) != 0) env.push_back(*v);
    env.push_back(nullptr);
    std::string program = "xdg-open", address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    // What xdg-open and the browser have to say (a missing terminal, the browser's own chatter) is theirs:
    // the player's terminal gets the one line below.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", &quiet, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed == ENOENT) {
        say_("no xdg-open to open a browser with; the page is " + url);
    } else if (failed != 0) {
        say_("cannot start xdg-open (" + std::string(std::strerror(failed)) + "); the page is " + url);
    } else {
        auto done = std::make_shared<std::atomic<bool>>(false);
        watchers_.push_back({std::thread([this, pid, url, done] { watch(pid, url, *done); }), done});
    }
}

void PageOpener::watch(int pid, const std::string& url, std::atomic<bool>& done) {
    // xdg-open may run the browser itself and last as long as it does: it is asked, not waited for.
    int status = 0;
    while (!stopping_) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            say_("no browser showed the page (xdg-open ended with status " + std::to_string(WEXITSTATUS(status)) +
                 "); it is " + url);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        std::this_thread::sleep_for(kPoll);
    }
    done = true;
}

}  // namespace engine::sdl
