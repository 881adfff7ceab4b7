#pragma once
// What the game asks of the device beyond drawing and sound.

#include <string>

namespace engine {

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual std::string languageName() { return "English"; }  // English name of the system language
    virtual std::string decimalSeparator() { return "."; }    // of the user's number format, UTF-8
    virtual void openUrl(const std::string&) {}
    virtual void quit() {}
    virtual void vibrate(int /*ms*/) {}
};

}  // namespace engine
