#pragma once
// Opens web pages the way SDL_OpenURL does on the Linux desktop, with xdg-open and no shell in between,
// but hears how that ends: SDL's never says, so a machine without xdg-open, or one where xdg-open finds
// no browser, showed nothing and said nothing. Then one line says where the page is.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

class PageOpener {
public:
    // `say` gets each line for the player; by default it goes to standard error. It may be called from a
    // thread of the opener's own.
    explicit PageOpener(std::function<void(const std::string&)> say = {});
    ~PageOpener();  // stops listening; a browser that is still starting goes on by itself
    PageOpener(const PageOpener&) = delete;
    PageOpener& operator=(const PageOpener&) = delete;

    void open(const std::string& url);

private:
    struct Watcher {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void watch(int pid, const std::string& url, std::atomic<bool>& done);

    std::function<void(const std::string&)> say_;
    std::atomic<bool> stopping_{false};
    std::vector<Watcher> watchers_;
};

}  // namespace engine::sdl
