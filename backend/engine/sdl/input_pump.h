#pragma once
// Turns SDL's events into the engine's input: the mouse as touch 0 while no finger is down, real
// touches, Escape (or a game controller's Back or B button) as the back key, and the accelerometer from a
// game controller's sensor, else from the arrow keys (tilting while held), else lying flat (0, 0, -1).
// Positions map from the window into the frame through the letterbox; a press in a bar reaches nothing.
// When the window hides, is minimised or loses the focus, every press, touch and key held ends there,
// acting on nothing, as a phone's touches end when its app leaves the screen. A button let go while the
// window was away is still held as SDL sees it, so SDL drops the next press in the window as a repeat
// and passes on only its release: that release is then taken as the whole click it ends.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/input.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/window_geometry.h"

union SDL_Event;

namespace engine::sdl {

class InputPump {
public:
    InputPump(Input& input, SdlPlatform& platform, int width, int height);
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // The frame as the window now shows it, in the window's units (where SDL reports the pointer).
    void setLetterbox(const Letterbox& box) { box_ = box; }
    // False when the event asks the program to end (the window's close button).
    bool handle(const SDL_Event& e);
    // After the frame's events: the accelerometer reading for the frame.
    void update();

    // The left button as SDL holds it and as the pointer really is, read when the window comes back; by
    // default from SDL. Tests give their own.
    struct LeftButton {
        bool heldForSdl = false, held = false;
    };
    void setLeftButtonReader(std::function<LeftButton()> reader) { leftButton_ = std::move(reader); }

    static constexpr float kKeyTilt = 0.35f;

private:
    Vec2 fingerAt(float x, float y) const {
        return {x * static_cast<float>(box_.outer.width), y * static_cast<float>(box_.outer.height)};
    }
    // One device's events each.
    void onWindow(const SDL_Event& e);
    void onMouse(const SDL_Event& e);
    void onTouch(const SDL_Event& e);
    void onKey(const SDL_Event& e);
    void onController(const SDL_Event& e);
    void openController(int index);
    void closeController(int instance);  // by its joystick instance, as SDL names a removed one
    void backChanged();
    void callOff();  // every press in progress ends, acting on nothing
    void cameBack();

    Input& input_;
    SdlPlatform& platform_;
    Letterbox box_;
    std::map<std::int64_t, int> fingers_;  // SDL finger -> touch id (1 and up; 0 is the mouse)
    bool mouseDown_ = false;
    bool pressLost_ = false;  // SDL will pass on only the release of the next click
    std::function<LeftButton()> leftButton_;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    std::set<int> backKeys_;                     // held keys that are the back key
    std::set<std::pair<int, int>> backButtons_;  // held (controller, button) pairs that are
    bool back_ = false;
    bool haveSensor_ = false;
    Vec3 sensor_{0, 0, -1};
};

}  // namespace engine::sdl
