#include "app/data_dir.h"

#include <SDL.h>

#include <filesystem>

namespace app {

std::string dataDirectory(const std::string& option) {
    std::string dir = option;
    if (dir.empty()) {
        if (char* pref = SDL_GetPrefPath("Quorvan", "PistolRange")) {
            dir = pref;
            SDL_free(pref);
        } else {
            dir = ".";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

std::string storePath(const std::string& option) {
    return (std::filesystem::path(dataDirectory(option)) / "store.sqlite").string();
}

}  // namespace app
