#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    std::optional<long> frames;
    float dt = 1.0f / 60.0f;
    bool dtGiven = false;
    std::string script;
    std::string out;
    std::string dataDir;
    std::string language;
    std::string screenshot;
    int width = 1280;  // headless, or a window's request when sizeGiven
    int height = 768;
    bool sizeGiven = false;
    std::uint32_t seed = 1;
    bool help = false;
};

// Throws std::invalid_argument with a message for the player on an unknown option or a bad value.
Options parseOptions(const std::vector<std::string>& args);
const char* usage();
// The line that says which given options the chosen mode does not use (--dt in a window, --fullscreen
// headless); empty when there are none.
std::string ignoredOptionsLine(const Options& options);

}  // namespace app
