// SDL's events as the game sees them through the engine's input.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/input_pump.h"

namespace {
// Feeds hand-made SDL events to the pump and reads the result from the engine's input as the game
// would. Events gather until beginFrame turns them into the state of one frame, so where a test
// places that call decides which events share a frame. The arrow keys' tilt also needs the pump's
// update before it shows. The helpers build one event each and expect the pump to accept it, which
// means the program goes on.
struct Pump : ::testing::Test {
    engine::Input input;
    engine::sdl::SdlPlatform platform;
    // Declared last because members are built in declaration order and the pump is given the two
    // above.
    engine::sdl::InputPump pump{input, platform, 800, 480};

    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep their position in different members of SDL's event union,
        // so each type must fill its own.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        EXPECT_TRUE(pump.handle(e));
    }
    // Finger positions are fractions of the window from 0 to 1, where the mouse's are pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        EXPECT_TRUE(pump.handle(e));
    }
    void key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        EXPECT_TRUE(pump.handle(e));
    }
    void button(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton b) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(b);
        EXPECT_TRUE(pump.handle(e));
    }
    // The back key as each of the next frames sees it.
    std::string backFrames(int n) {
        std::string seen;
        for (int i = 0; i < n; ++i) {
            // The first call takes in everything handled since the previous frame; later ones show
            // what remains with no new events.
            input.beginFrame();
            seen += input.backHeld() ? 'H' : '-';
        }
        return seen;
    }
};
}  // namespace

TEST_F(Pump, TheMouseIsTouchZeroWithTheOriginBottomLeft) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 80);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).id, 0);
    // SDL counts y down from the top, so 80 becomes 480 - 80 = 400.
    EXPECT_EQ(input.touch(0).position, engine::Vec2(100, 400));
    EXPECT_TRUE(input.pointerPressed());
    mouse(SDL_MOUSEMOTION, 120, 90);
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Moved);
    mouse(SDL_MOUSEBUTTONUP, 120, 90);
    input.beginFrame();
    EXPECT_TRUE(input.pointerReleased());
    // A released touch stays for the one frame that reports its end and is gone in the next.
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(Pump, FingersAreTouchesAndKeepTheMouseOut) {
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // ignored while a finger is down
    finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // A quarter across is 0.25 * 800 = 200, and a quarter down is 480 - 120 = 360.
    EXPECT_EQ(input.touch(0).position, engine::Vec2(200, 360));
    EXPECT_EQ(input.touch(1).position, engine::Vec2(600, 240));
    // Id 0 belongs to the mouse, so a finger must never be given it.
    EXPECT_NE(input.touch(0).id, 0);
    EXPECT_NE(input.touch(0).id, input.touch(1).id);
    finger(SDL_FINGERUP, 77, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 99, 0.5f, 0.5f);  // a finger never seen down
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(Pump, EscapeIsTheBackKeyAndArrowsTilt) {
    // With no arrow held the device lies flat, and gravity points straight along -z.
    pump.update();
    EXPECT_EQ(input.acceleration(), engine::Vec3(0, 0, -1));
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_UP);
    pump.update();
    input.beginFrame();
    EXPECT_TRUE(input.backHeld());
    engine::Vec3 a = input.acceleration();
    EXPECT_LT(a.x, 0);
    EXPECT_GT(a.y, 0);
    // The tilt turns gravity without making it stronger, so the length stays 1 even with two
    // arrows held.
    EXPECT_NEAR(glm::length(a), 1, 1e-5f);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYUP, SDLK_UP);
    pump.update();
    input.beginFrame();
    EXPECT_FALSE(input.backHeld());
    EXPECT_EQ(input.acceleration(), engine::Vec3(0, 0, -1));
}

TEST_F(Pump, AnEscapeShorterThanAFrameIsHeldForOneFrame) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    // The release arrives before any frame has seen the press, yet the press must still show for
    // one frame.
    EXPECT_EQ(backFrames(3), "H--");
    key(SDL_KEYDOWN, SDLK_ESCAPE);  // two quick presses between frames are two presses
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    // The frame between the two presses must read as let go, or the game would see one long press.
    EXPECT_EQ(backFrames(5), "H-H--");
}

TEST_F(Pump, AControllersBackOrBIsTheBackKeyHeldUntilEveryBackIsLetGo) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(backFrames(1), "H");
    button(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_B);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // the key's repeats change nothing
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(backFrames(1), "H") << "B still holds it";
    button(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A);  // not a back button
    button(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_B);
    // B was the last back button still down, so its release frees the key; the press of A in
    // between must not keep it held.
    EXPECT_EQ(backFrames(2), "--");
    button(SDL_CONTROLLERBUTTONDOWN, 4, SDL_CONTROLLER_BUTTON_BACK);
    button(SDL_CONTROLLERBUTTONUP, 4, SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(backFrames(2), "H-");
}

TEST_F(Pump, PositionsMapThroughTheLetterboxAndAPressInABarReachesNothing) {
    // The 800x480 frame in a 1000x480 window: bars of 100 on the left and right.
    pump.setLetterbox(engine::sdl::Letterbox::fit({800, 480}, {1000, 480}));
    mouse(SDL_MOUSEBUTTONDOWN, 50, 200);  // the left bar
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // Moving into the picture does not turn a press that began in the bar into a touch.
    mouse(SDL_MOUSEMOTION, 300, 200);
    mouse(SDL_MOUSEBUTTONUP, 300, 200);  // the press that began in the bar ends nowhere
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.pointerReleased());

    mouse(SDL_MOUSEBUTTONDOWN, 140, 80);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // The left bar's 100 comes off the window position: 140 - 100 = 40.
    EXPECT_EQ(input.touch(0).position, engine::Vec2(40, 400));
    mouse(SDL_MOUSEMOTION, 20, 80);  // dragged out into the bar: the touch goes on past the frame's edge
    input.beginFrame();
    // The position is not clamped to the frame, so 20 - 100 gives -80.
    EXPECT_EQ(input.touch(0).position, engine::Vec2(-80, 400));
    mouse(SDL_MOUSEBUTTONUP, 20, 80);
    input.beginFrame();
    EXPECT_TRUE(input.pointerReleased());

    // Twice the frame's size: a finger at the window's three-quarter mark lands at the frame's.
    pump.setLetterbox(engine::sdl::Letterbox::fit({800, 480}, {1600, 960}));
    finger(SDL_FINGERDOWN, 5, 0.75f, 0.25f);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // The finger is at (1200, 240) in the window, which halves to (600, 120) in the frame; counted
    // from the bottom, y is 480 - 120 = 360.
    EXPECT_EQ(input.touch(0).position, engine::Vec2(600, 360));
}

TEST(PumpAway, LeavingTheScreenEndsEveryPressWithoutARelease) {
    for (Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        // Built anew for each window event, so nothing held in one round can carry over into the
        // next.
        engine::Input input;
        engine::sdl::SdlPlatform platform;
        engine::sdl::InputPump pump(input, platform, 800, 480);
        auto send = [&](Uint32 type, auto fill) {
            SDL_Event e{};
            e.type = type;
            fill(e);
            EXPECT_TRUE(pump.handle(e));
        };
        auto mouse = [&](Uint32 type, int x, int y) {
            send(type, [&](SDL_Event& e) {
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = x;
                e.button.y = y;
            });
        };
        auto key = [&](Uint32 type, SDL_Keycode k) { send(type, [&](SDL_Event& e) { e.key.keysym.sym = k; }); };
        mouse(SDL_MOUSEBUTTONDOWN, 700, 400);
        key(SDL_KEYDOWN, SDLK_LEFT);
        key(SDL_KEYDOWN, SDLK_ESCAPE);
        input.beginFrame();
        // The presses must really be held before the window goes away, or the checks for their
        // absence below would prove nothing.
        ASSERT_TRUE(input.pointerHeld()) << int(away);
        ASSERT_TRUE(input.backHeld()) << int(away);
        send(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = away; });
        // The button is let go away from the window, where the game hears nothing of it.
        pump.update();
        input.beginFrame();
        EXPECT_EQ(input.touchCount(), 0) << int(away);
        EXPECT_FALSE(input.pointerHeld()) << int(away);
        // The press vanishes instead of ending, because a reported release would look to the game
        // like a finished click.
        EXPECT_FALSE(input.pointerReleased()) << int(away);
        EXPECT_FALSE(input.backHeld()) << int(away);
        // The left arrow's release never arrives either, so the tilt must have been dropped with
        // the other presses.
        EXPECT_EQ(input.acceleration(), engine::Vec3(0, 0, -1)) << int(away);
        // Back in the window, the first click is a click; a stray release of the old press is nothing.
        mouse(SDL_MOUSEBUTTONUP, 700, 400);
        input.beginFrame();
        EXPECT_FALSE(input.pointerReleased()) << int(away);
        mouse(SDL_MOUSEBUTTONDOWN, 100, 80);
        input.beginFrame();
        EXPECT_TRUE(input.pointerPressed()) << int(away);
        EXPECT_EQ(input.pointerPosition(), engine::Vec2(100, 400)) << int(away);
    }
}

TEST_F(Pump, BackInTheWindowAClickWhosePressSdlKeptBackIsAClickAndAHoldLetGoIsNot) {
    struct Case {
        const char* what;
        bool heldOnReturn;  // the button really is, as the window comes back
        bool click;
    } cases[] = {{"let go away, clicked back in the window", false, true},
                 {"held all along, let go in the window", true, false}};
    for (const Case& c : cases) {
        mouse(SDL_MOUSEBUTTONDOWN, 700, 400);
        input.beginFrame();
        SDL_Event away{};
        away.type = SDL_WINDOWEVENT;
        away.window.event = SDL_WINDOWEVENT_HIDDEN;
        EXPECT_TRUE(pump.handle(away));
        input.beginFrame();
        // SDL still holds the button it never saw let go.
        pump.setLeftButtonReader([&] { return engine::sdl::InputPump::LeftButton{true, c.heldOnReturn}; });
        SDL_Event back = away;
        back.window.event = SDL_WINDOWEVENT_SHOWN;
        // The reader must be in place before this event, since the window's return is the moment
        // it describes.
        EXPECT_TRUE(pump.handle(back));
        mouse(SDL_MOUSEBUTTONUP, 100, 80);  // all that SDL passes on
        input.beginFrame();
        // A click rebuilt from a lone release is spread over two frames, pressed in this one and
        // released in the next, so the game sees both steps. In the other case neither appears.
        EXPECT_EQ(input.pointerPressed(), c.click) << c.what;
        input.beginFrame();
        EXPECT_EQ(input.pointerReleased(), c.click) << c.what;
        if (c.click) {
            EXPECT_EQ(input.pointerPosition(), engine::Vec2(100, 400)) << c.what;
        }
        input.beginFrame();
        EXPECT_EQ(input.touchCount(), 0) << c.what;
    }
}

TEST_F(Pump, TheCloseButtonEndsTheProgram) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    // False is the pump's sign to stop; the helpers above expect true for the events they send.
    EXPECT_FALSE(pump.handle(e));
}
