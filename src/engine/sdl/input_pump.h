#pragma once
// Turns SDL's events into the engine's input: the mouse as touch 0 while no finger is down, real
// touches, Escape as the back key, and the accelerometer from a game controller's sensor, else from the
// arrow keys (tilting while held), else lying flat (0, 0, -1).

#include <cstdint>
#include <map>

#include "engine/input.h"
#include "engine/sdl/platform.h"

union SDL_Event;

namespace engine::sdl {

class InputPump {
public:
    InputPump(Input& input, SdlPlatform& platform, int width, int height);
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // False when the event asks the program to end (the window's close button).
    bool handle(const SDL_Event& e);
    // After the frame's events: the accelerometer reading for the frame.
    void update();

    static constexpr float kKeyTilt = 0.35f;

private:
    Vec2 pixels(float windowX, float windowY) const { return {windowX, static_cast<float>(height_) - windowY}; }
    void openController(int index);

    Input& input_;
    SdlPlatform& platform_;
    int width_, height_;
    std::map<std::int64_t, int> fingers_;  // SDL finger -> touch id (1 and up; 0 is the mouse)
    bool mouseDown_ = false;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool haveSensor_ = false;
    Vec3 sensor_{0, 0, -1};
};

}  // namespace engine::sdl
