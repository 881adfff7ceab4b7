/*
 * Sorts SDL's events by device and passes the touches and back-key changes they make to the Input
 * at once. The arrow keys and a controller's accelerometer only leave state behind, which update()
 * turns into one reading, so it has to run after a frame's events. Mouse and fingers share the
 * letterbox, and a mouse press gives way to fingers already down. Losing the window goes through
 * callOff(), its return through cameBack(), and the two decide what a later release means. The
 * open controllers are listed in the platform object, where vibrate() finds them, but are opened
 * and closed here.
 */
#include "engine/sdl/input_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

InputPump::InputPump(Input& input, SdlPlatform& platform, int width, int height)
    : input_(input), platform_(platform), box_(Letterbox::fit({width, height}, {width, height})), leftButton_([] {
          // SDL_GetMouseState gives the buttons as SDL has gathered them from events,
          // SDL_GetGlobalMouseState as the desktop has them now. The two differ after a release
          // that SDL never saw.
          return LeftButton{(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0,
                            (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0};
      }) {
    // Controllers plugged in before the start are opened here. SDL may announce the same ones as
    // added devices too, which openController() sorts out.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openController(i);
}

// Runs while the platform object is still alive, as the list is its own. Emptying the list keeps
// vibrate() from using closed controllers.
InputPump::~InputPump() {
    for (SDL_GameController* c : platform_.controllers) SDL_GameControllerClose(c);
    platform_.controllers.clear();
}

void InputPump::openController(int index) {
    // The index is the device's place among the joysticks, not its instance id. For a controller
    // already open SDL returns the same pointer and counts one more reference.
    SDL_GameController* c = SDL_GameControllerOpen(index);
    if (!c) return;
    for (SDL_GameController* known : platform_.controllers)
        if (known == c) {
            SDL_GameControllerClose(c);  // opened twice: drop the extra reference
            return;
        }
    platform_.controllers.push_back(c);
    // The enabling call stands left of the || so that it runs even when the flag is already set. A
    // failure here does not take away the sensor of another controller.
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL))
        haveSensor_ = SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE) == 0 || haveSensor_;
}

// Has to follow every change to either set. With Escape pressed and then B, the Input hears true
// once; letting go of Escape says nothing, as B still holds back, and letting go of B then reports
// false.
void InputPump::backChanged() {
    bool held = !backKeys_.empty() || !backButtons_.empty();
    if (held == back_) return;  // a key's repeats, or a second back held with the first
    back_ = held;
    input_.setBackHeld(held);
}

void InputPump::cameBack() {
    const LeftButton left = leftButton_();
    // Held on both sides means the button is truly still down, so no press is lost. The flag is
    // set anew at each return, so the last reading counts when several such events come in a row.
    pressLost_ = left.heldForSdl && !left.held;
}

void InputPump::callOff() {
    // With this false, motion and a late release of the old press reach nothing.
    mouseDown_ = false;
    fingers_.clear();
    input_.cancelTouches();
    left_ = right_ = up_ = down_ = false;
    backKeys_.clear();
    // Reads the sets, so it comes after the clearing. A controller button still in backButtons_
    // keeps back held.
    backChanged();
}

bool InputPump::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            onWindow(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            onMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onTouch(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(e);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERSENSORUPDATE:
            onController(e);
            break;
        default:
            break;
    }
    return true;
}

void InputPump::onWindow(const SDL_Event& e) {
    // A button let go while the window was away never comes here: what was held ends now.
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
        e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        callOff();
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
        e.window.event == SDL_WINDOWEVENT_RESTORED)
        cameBack();
}

void InputPump::onMouse(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also makes mouse events out of touches. Let through, one finger would count
            // twice, as touch 0 and under its own id.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A press that does arrive shows that SDL is not keeping one back, even if it lands in
            // a bar.
            pressLost_ = false;
            auto at = box_.toFrame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            // A press in a bar leaves mouseDown_ false, so dragging on into the frame and letting
            // go there do nothing either.
            if (at && fingers_.empty() && !mouseDown_) {
                mouseDown_ = true;
                input_.touchDown(0, *at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                input_.touchMove(
                    0, box_.toFrameAnywhere({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) {
                // The release of a click whose press SDL kept back: the click, where it was.
                auto at = box_.toFrame({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                // Press and release go out together, at the place of the release, and the flag is
                // spent whether or not they could be sent.
                if (pressLost_ && at && fingers_.empty()) {
                    input_.touchDown(0, *at);
                    input_.touchUp(0, *at);
                }
                pressLost_ = false;
                break;
            }
            mouseDown_ = false;
            input_.touchUp(0, box_.toFrameAnywhere({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            break;
        default:
            break;
    }
}

void InputPump::onTouch(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN: {
            auto at = box_.toFrame(fingerAt(e.tfinger.x, e.tfinger.y));
            if (!at || fingers_.count(e.tfinger.fingerId)) break;
            // The lowest free id is taken: with 1 and 3 in use the next finger gets 2. Ids end at
            // 63; a finger beyond that is not stored, so its motion and release are ignored as
            // well.
            int id = 1;
            auto taken = [&](int candidate) {
                return std::any_of(fingers_.begin(), fingers_.end(),
                                   [&](const auto& f) { return f.second == candidate; });
            };
            while (id < 64 && taken(id)) ++id;
            if (id >= 64) break;
            fingers_[e.tfinger.fingerId] = id;
            input_.touchDown(id, *at);
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it != fingers_.end())
                input_.touchMove(it->second, box_.toFrameAnywhere(fingerAt(e.tfinger.x, e.tfinger.y)));
            break;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            if (it == fingers_.end()) break;
            input_.touchUp(it->second, box_.toFrameAnywhere(fingerAt(e.tfinger.x, e.tfinger.y)));
            fingers_.erase(it);
            break;
        }
        default:
            break;
    }
}

void InputPump::onKey(const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (down)
                backKeys_.insert(e.key.keysym.sym);
            else
                backKeys_.erase(e.key.keysym.sym);
            backChanged();
            break;
        case SDLK_LEFT:
            left_ = down;
            break;
        case SDLK_RIGHT:
            right_ = down;
            break;
        case SDLK_UP:
            up_ = down;
            break;
        case SDLK_DOWN:
            down_ = down;
            break;
        default:
            break;
    }
}

void InputPump::onController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The controller's buttons that leave a screen, as a phone's back key does.
            if (e.cbutton.button != SDL_CONTROLLER_BUTTON_BACK && e.cbutton.button != SDL_CONTROLLER_BUTTON_B) break;
            // The controller's instance is part of the pair, so B held on two controllers counts
            // twice, and closeController() can drop the buttons of one.
            std::pair<int, int> button{e.cbutton.which, e.cbutton.button};
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                backButtons_.insert(button);
            else
                backButtons_.erase(button);
            backChanged();
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is an index, for a removed one an instance id.
            openController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            break;
        case SDL_CONTROLLERSENSORUPDATE:
            if (e.csensor.sensor == SDL_SENSOR_ACCEL) {
                // A controller reads up, away from the earth, with +y out of its top and +z toward the
                // player; a phone reads the pull of the earth with +z out of its screen.
                const float* d = e.csensor.data;
                // A controller lying flat reads about (0, 9.8, 0), which becomes (0, 0, -1), the
                // same as a phone on its back.
                sensor_ = Vec3(-d[0], d[2], -d[1]) / SDL_STANDARD_GRAVITY;
            }
            break;
        default:
            break;
    }
}

void InputPump::closeController(int instance) {
    auto& list = platform_.controllers;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
            SDL_GameControllerClose(*it);
            list.erase(it);
            break;
        }
    // An unplugged controller sends no release for a button it held, so its pairs go here and back
    // can end.
    for (auto b = backButtons_.begin(); b != backButtons_.end();)
        b = b->first == instance ? backButtons_.erase(b) : std::next(b);
    backChanged();
    // Worked out again from the controllers left in the list. The closed one is already out of it
    // and is not asked.
    haveSensor_ = false;
    for (SDL_GameController* c : list)
        haveSensor_ = haveSensor_ || SDL_GameControllerIsSensorEnabled(c, SDL_SENSOR_ACCEL);
}

void InputPump::update() {
    if (haveSensor_) {
        input_.setAcceleration(sensor_);
        return;
    }
    // Opposite keys cancel out. Right alone gives (0.35, 0, -0.94), right with up (0.35, 0.35,
    // -0.87): z fills the vector up to length 1, as gravity would, and the max keeps the root from
    // a negative number should the tilt be raised.
    float x = (right_ ? kKeyTilt : 0.0f) - (left_ ? kKeyTilt : 0.0f);
    float y = (up_ ? kKeyTilt : 0.0f) - (down_ ? kKeyTilt : 0.0f);
    input_.setAcceleration({x, y, -std::sqrt(std::max(0.0f, 1 - x * x - y * y))});
}

}  // namespace engine::sdl
