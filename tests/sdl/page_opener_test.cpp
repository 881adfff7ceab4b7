// Opening a page with xdg-open: what the player is told when there is none, or no browser behind it.
#include "engine/sdl/page_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "support/program.h"

namespace fs = std::filesystem;

namespace {
// The lines the opener says, heard from its own threads.
struct Heard {
    std::mutex m;
    std::condition_variable changed;
    std::vector<std::string> lines;

    // The returned function keeps a pointer to this object, so a Heard has to outlive the opener
    // it is given to; each test declares it first.
    std::function<void(const std::string&)> say() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m);
            lines.push_back(line);
            changed.notify_all();
        };
    }
    // Waits for a line for up to 30 seconds and then returns a copy taken under the lock. On a
    // timeout the copy is empty, so the comparison fails and the test does not hang.
    std::vector<std::string> atLeastOne() {
        std::unique_lock<std::mutex> lock(m);
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return !lines.empty(); });
        return lines;
    }
};

// PATH holds only `dir` while it lives, so xdg-open is whatever the test put there.
struct OnlyOnPath {
    std::optional<std::string> saved;
    explicit OnlyOnPath(const fs::path& dir) {
        if (const char* p = std::getenv("PATH")) saved = p;
        setenv("PATH", dir.c_str(), 1);
    }
    ~OnlyOnPath() {
        if (saved)
            setenv("PATH", saved->c_str(), 1);
        else
            unsetenv("PATH");
    }
};

// The temporary stream closes at the end of its statement, so the text is complete and the file no
// longer open for writing when it is run.
void writeProgram(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::owner_all);
}
}  // namespace

TEST(PageOpener, WithoutXdgOpenOneLineSaysWhereThePageIs) {
    const fs::path dir = testing_support::freshDir("no-xdg-open");
    Heard heard;
    {
        OnlyOnPath path(dir);
        // Destroyed before path, so PATH stays narrowed for the opener's whole life. The lines are
        // read without the lock only after this block.
        engine::sdl::PageOpener opener(heard.say());
        opener.open("file:///usr/share/doc/PistolRange/PrivacyPolicy.txt");
    }
    EXPECT_EQ(heard.lines, std::vector<std::string>{"no xdg-open to open a browser with; the page is "
                                                    "file:///usr/share/doc/PistolRange/PrivacyPolicy.txt"});
}

TEST(PageOpener, WhenXdgOpenFindsNoBrowserOneLineSaysWhereThePageIs) {
    const fs::path dir = testing_support::freshDir("xdg-open-fails");
    writeProgram(dir / "xdg-open", "#!/bin/false\n");  // ends with status 1 at once
    Heard heard;
    OnlyOnPath path(dir);
    engine::sdl::PageOpener opener(heard.say());
    opener.open("https://example.org/policy.txt");
    // The exit status is known only after the program has ended, hence the wait.
    EXPECT_EQ(heard.atLeastOne(),
              std::vector<std::string>{
                  "no browser showed the page (xdg-open ended with status 1); it is https://example.org/policy.txt"});
}

TEST(PageOpener, TheAddressReachesXdgOpenAsOneArgumentAndASuccessSaysNothing) {
    const fs::path dir = testing_support::freshDir("xdg-open-works");
    const fs::path got = dir / "got.txt";
    // Writes the argument count and the first argument to a side file, then renames it, so got.txt
    // appears only when complete. mv needs its full path because PATH holds just the test's
    // directory.
    writeProgram(dir / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" > \"" + got.string() + ".part\"\n" +
                                       "exec /bin/mv \"" + got.string() + ".part\" \"" + got.string() + "\"\n");
    // A shell would split this at the space and the semicolon and run the parts in $( ) and
    // backquotes.
    const std::string url = "https://example.org/a b;$(touch pwned)`id`";
    Heard heard;
    {
        OnlyOnPath path(dir);
        engine::sdl::PageOpener opener(heard.say());
        opener.open(url);
        // Polls for at most 3000 times 10 ms, about 30 seconds.
        for (int i = 0; i < 3000 && !fs::exists(got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Once it has ended, the opener has had time to hear so.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::ifstream in(got);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The leading 1 is the argument count: the address arrived whole, with nothing beside it.
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_TRUE(heard.lines.empty());
}
