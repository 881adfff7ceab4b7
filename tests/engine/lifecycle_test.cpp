/*
 * Runs the engine's runtime frame by frame and checks when behaviours are created, started,
 * updated and pressed, and which screen element gets a press. Recorder handlers append
 * "name.event" to the shared list calls, so the order across objects can be compared as one
 * sequence. The tests that use the list clear it first, since it outlives them, and often again
 * after start-up to leave only later events. Touches are queued on the input and take effect with
 * the next frame, so each down, move or lift is normally followed by a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_run.h"

using testing_support::EngineRun;

namespace {
std::vector<std::string> calls;

struct Recorder : engine::Behaviour {
    explicit Recorder(std::string n) : name(std::move(n)) {}
    void Awake() override { calls.push_back(name + ".create"); }
    void Start() override { calls.push_back(name + ".start"); }
    void Update() override { calls.push_back(name + ".frame"); }
    void OnPress() override { calls.push_back(name + ".press"); }
    void OnRelease() override { calls.push_back(name + ".release"); }
    std::string name;
};

// Not a behaviour, so only the list in the run's configuration can get its initialiser called.
struct Counter {
    static inline int value = 0;
    static void ClassInit() { value = 7; }
};

// A behaviour with an initialiser of its own, which the scene can therefore miss when the run's
// configuration does not list it.
struct Counted : engine::Behaviour {
    static inline int value = 0;
    static void ClassInit() { value = 3; }
};

// The position is a fraction of the screen and the rect is in pixels around that point: {-20, -20,
// 40, 40} reaches 20 pixels to each side of the centre. A greater depth lies further to the front.
engine::GameObject& button(EngineRun& run, const std::string& name, float depth, engine::Rect rect) {
    auto& o = run.scene().create(name);
    o.localPosition = {0.5f, 0.5f, depth};
    o.addPicture().rect = rect;
    run.scene().addBehaviour<Recorder>(o, name);
    return o;
}
}  // namespace

TEST(Lifecycle, CreationThenStartUpThenFramesInSceneOrder) {
    calls.clear();
    EngineRun run;
    auto& a = run.scene().create("a");
    auto& b = run.scene().create("b");
    auto& hidden = run.scene().create("hidden");
    hidden.setActive(false);
    run.scene().addBehaviour<Recorder>(a, "a");
    run.scene().addBehaviour<Recorder>(b, "b");
    run.scene().addBehaviour<Recorder>(hidden, "h");
    run.rt().start();
    run.frames(1);
    // Every creation comes before the first start, and every start before the first frame. The
    // inactive object appears nowhere, though its behaviour was added before start-up.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "b.create", "a.start", "b.start", "a.frame", "b.frame"}));

    calls.clear();
    hidden.setActive(true);
    run.frames(1);
    // An object activated later gets its creation, its start and its first frame all within the
    // next frame, after a and b because it comes last in the scene.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.frame", "b.frame", "h.create", "h.start", "h.frame"}));
}

TEST(Lifecycle, ClassInitialisersRunForEveryRun) {
    engine::RuntimeConfig config;
    config.classInits = {&Counter::ClassInit};
    {
        engine::Runtime run(config);
        EXPECT_EQ(Counter::value, 7);
        Counter::value = 99;
    }
    // Constructing a second runtime runs the initialiser again, so the 99 left by the first run
    // does not leak into it.
    engine::Runtime again(config);
    EXPECT_EQ(Counter::value, 7);
}

TEST(Lifecycle, ABehaviourWhoseClassInitialiserTheRunLacksIsRefused) {
    {
        engine::Runtime rt;
        engine::GameObject& o = rt.scene().create("o");
        try {
            rt.scene().addBehaviour<Counted>(o);
            // Reached only if addBehaviour did not throw, which must fail the test too.
            ADD_FAILURE() << "added";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Counted"), std::string::npos) << e.what();
        }
        // The refusal must leave no half-added behaviour behind in the scene.
        EXPECT_TRUE(rt.scene().behaviours().empty());
        rt.scene().addBehaviour<Recorder>(o, "plain");  // no initialiser of its own: nothing to miss
    }
    engine::RuntimeConfig config;
    config.classInits = {&Counted::ClassInit};
    engine::Runtime rt(config);
    rt.scene().addBehaviour<Counted>(rt.scene().create("o"));
    EXPECT_EQ(Counted::value, 3);
}

TEST(Lifecycle, FrameTimeIsWhatTheRunGives) {
    EngineRun run;
    run.frames(1, 0.5f);
    EXPECT_FLOAT_EQ(engine::deltaTime(), 0.5f);
    EXPECT_EQ(run.rt().frameCount(), 1);
}

TEST(ScreenElements, PressReachesOnlyTheFrontMostEnabledElement) {
    calls.clear();
    EngineRun run;
    // The depths are 1, 5 and 9. The disabled picture lies in front of both others and would take
    // the press if only depth counted.
    auto& back = button(run, "back", 1, {-50, -50, 100, 100});
    auto& front = button(run, "front", 5, {-20, -20, 40, 40});
    auto& disabled = button(run, "disabled", 9, {-20, -20, 40, 40});
    disabled.picture->enabled = false;
    run.rt().start();
    calls.clear();

    run.pointerDown(0.5f, 0.5f);
    run.frames(1);
    run.pointerUp(0.5f, 0.5f);
    run.frames(1);
    std::vector<std::string> events;
    // Frames are logged between the press and the release, so they are filtered out before
    // comparing.
    for (auto& c : calls)
        if (c.find(".frame") == std::string::npos) events.push_back(c);
    EXPECT_EQ(events, (std::vector<std::string>{"front.press", "front.release"}));

    // Outside the front element but inside the back one.
    calls.clear();
    // 40 pixels right of the centre on a screen 800 wide: beyond the 20 that the front picture
    // reaches, within the 50 of the back one.
    run.pointerDown(0.5f + 40.0f / 800, 0.5f);
    run.frames(2);
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "back.press"), calls.end());
    (void)back;
    (void)front;
}

TEST(ScreenElements, PressesGoThroughElementsWithoutAPressRoleButNotThroughACatchingPicture) {
    struct Plain : engine::Behaviour {};
    // Guards against looking for press handlers only in the most derived class, which would make
    // this element transparent to presses.
    struct FromItsBase : Recorder {  // its handlers are its base's
        using Recorder::Recorder;
    };
    calls.clear();
    EngineRun run;
    button(run, "back", 1, {-50, -50, 100, 100});
    auto& derived = run.scene().create("derived");
    derived.localPosition = {0.5f, 0.5f, 2};
    derived.addPicture().rect = {-20, -20, 40, 40};
    run.scene().addBehaviour<FromItsBase>(derived, "derived");
    auto& plain = run.scene().create("plain");
    plain.localPosition = {0.5f, 0.5f, 5};
    plain.addPicture().rect = {-50, -50, 100, 100};
    run.scene().addBehaviour<Plain>(plain);
    auto& bare = run.scene().create("bare");
    bare.localPosition = {0.5f, 0.5f, 6};
    bare.addText().text = "over everything";
    bare.text->anchor = engine::TextAnchor::MiddleCenter;
    run.rt().start();
    // Makes one complete press and lift at x, halfway down the screen, and returns what the
    // handlers logged without the frames. It clears the list first, so each call stands alone.
    auto pressAt = [&](float x) {
        calls.clear();
        run.pointerDown(x, 0.5f);
        run.frames(1);
        run.pointerUp(x, 0.5f);
        run.frames(1);
        std::vector<std::string> events;
        for (auto& c : calls)
            if (c.find(".frame") == std::string::npos) events.push_back(c);
        return events;
    };
    // At the centre the press passes the text at depth 6 and the plain picture at 5, and stops at
    // derived, depth 2. At 40 pixels to the right derived is out of reach, so it goes on to back
    // at depth 1.
    EXPECT_EQ(pressAt(0.5f), (std::vector<std::string>{"derived.press", "derived.release"}));
    EXPECT_EQ(pressAt(0.5f + 40.0f / 800), (std::vector<std::string>{"back.press", "back.release"}));

    // With this set, the plain picture takes the press although nothing on it handles one, so
    // neither derived nor back hears of it.
    plain.picture->catchesPresses = true;
    EXPECT_TRUE(pressAt(0.5f).empty());
}

TEST(ScreenElements, ReleaseOnlyOnTheElementPressedWhileStillOverIt) {
    calls.clear();
    EngineRun run;
    button(run, "left", 1, {-100, -20, 40, 40});
    button(run, "right", 1, {60, -20, 40, 40});
    run.rt().start();
    calls.clear();
    // The middle of each button: the left one spans -100 to -60 about the centre, so its middle is
    // at -80, or 320 / 800 = 0.4. The right one is at 0.6.
    float leftX = (400 - 80) / 800.0f, rightX = (400 + 80) / 800.0f;

    run.pointerDown(leftX, 0.5f);
    run.frames(1);
    // touchMove takes pixels where pointerDown takes fractions, so 0.6 is turned back into 480.
    run.input().touchMove(0, {rightX * 800, 240});
    run.frames(1);
    run.pointerUp(rightX, 0.5f);
    run.frames(1);
    int presses = 0, releases = 0;
    for (auto& c : calls) {
        presses += c == "left.press";
        // Counts releases on either button: the left one is no longer under the pointer, and the
        // right one was never pressed.
        releases += c.find(".release") != std::string::npos;
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
}

TEST(ScreenElements, APressCalledOffReleasesNothingAndTheNextPressIsAPress) {
    calls.clear();
    engine::Runtime rt;  // 1280 x 768, nothing but the button
    auto& knob = rt.scene().create("knob");
    knob.localPosition = {0.5f, 0.5f, 1};
    knob.addPicture().rect = {-20, -20, 40, 40};
    rt.scene().addBehaviour<Recorder>(knob, "knob");
    rt.start();
    calls.clear();
    auto& in = rt.input();
    // Half of 1280 x 768, in pixels, because this test talks to the input directly.
    const engine::Vec2 center{640, 384};
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    };
    auto handled = [] {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c != "knob.frame") out.push_back(c);
        return out;
    };
    in.touchDown(0, center);
    frames(1);
    // The press has already been delivered, so calling it off must end the hold without a release
    // reaching the knob.
    in.cancelTouches();
    in.touchUp(0, center);  // a lift after the call-off belongs to no touch
    frames(3);
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(handled(), std::vector<std::string>{"knob.press"});
    EXPECT_EQ(in.touchCount(), 0);

    // A press queued before the call-off, never seen by a frame, is dropped with it.
    in.touchDown(0, center);
    // Down and call-off come with no frame between them, so the list below must still hold only
    // the first press.
    in.cancelTouches();
    frames(2);
    EXPECT_EQ(handled(), std::vector<std::string>{"knob.press"});

    // What goes down after it is a press of its own, and its release lands.
    in.cancelTouches();
    // The call-off just before this found no touch down. It must not linger and swallow this new
    // one.
    in.touchDown(0, center);
    frames(1);
    EXPECT_TRUE(in.pointerPressed());
    in.touchUp(0, center);
    frames(1);
    EXPECT_EQ(handled(), (std::vector<std::string>{"knob.press", "knob.press", "knob.release"}));
}

TEST(Input, TouchPhasesAndPointer) {
    EngineRun run;
    auto& in = run.input();
    in.touchDown(0, {10, 10});
    in.touchUp(0, {10, 10});  // same frame: the lift waits for the next one
    run.frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Began);
    EXPECT_TRUE(in.pointerPressed());
    EXPECT_TRUE(in.pointerHeld());
    run.frames(1);
    // A lifted touch stays listed for one more frame so that its end can be read. It is gone in
    // the frame after.
    EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(in.pointerReleased());
    EXPECT_FALSE(in.pointerHeld());
    run.frames(1);
    EXPECT_EQ(in.touchCount(), 0);

    in.touchDown(3, {5, 5});
    run.frames(1);
    in.touchMove(3, {6, 5});
    run.frames(1);
    // touch() takes a place in the current list, not the finger's number: finger 3 is the only one
    // down, so it is at 0.
    EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Moved);
    run.frames(1);
    // No move was queued for this frame, so the phase falls back from Moved instead of keeping its
    // last value.
    EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Stationary);
}
