// A touch that goes down while the end-of-series question is open belongs to the question: the tap on its
// no answer neither fires nor turns the aim once the series goes on, on either stick side with either
// firing method.
#include <gtest/gtest.h>

#include "aiming_run.h"

using aiming_test::kFrame;
using aiming_test::pixels;
using aiming_test::raisePistol;
using aiming_test::soundsOf;
using testing_support::GameRun;

namespace {

struct Layout {
    int joyMesto, fireMetod;
};
constexpr Layout kLayouts[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

// A 1280 x 768 series with the pistol up, the question open and its answers shown.
struct OpenQuestion {
    GameRun run;
    explicit OpenQuestion(Layout l) : run(options()) {
        basicModule::joyMesto = l.joyMesto;
        basicModule::fireMetod = l.fireMetod;
        run.object("zastavka").picture->enabled = false;
        raisePistol(run);
        uprPistol::fazaVistrel = 0;
        run.input().setBackHeld(true);
        run.frames(2, kFrame);
        run.input().setBackHeld(false);
    }
    static testing_support::RunOptions options() {
        testing_support::RunOptions o;
        o.width = 1280;
        o.height = 768;
        return o;
    }
    // The middle of the stick zone's upper left quarter: well inside it, and off the knob's centre.
    engine::Vec2 inStick() { return pixels(run, upravlenie::nach_PozX - 0.1f, 0.5f); }
    engine::Vec2 onTrigger() { return pixels(run, upravlenie::knop_PozX, 0.3f); }
};

std::string name(Layout l) {
    return std::string(l.joyMesto ? "stick left, " : "stick right, ") + (l.fireMetod ? "fire button" : "on release");
}

}  // namespace

TEST(QuestionTouches, TheTapOnNoNeitherFiresNorTurnsTheAim) {
    for (Layout l : kLayouts) {
        SCOPED_TRACE(name(l));
        OpenQuestion q(l);
        ASSERT_TRUE(basicModule::fireExit);
        const float knobX = upravlenie::tek_PozX, knobY = upravlenie::tek_PozY;
        const float pitch = upravlenie::tekUgolX, yaw = upravlenie::tekUgolY;

        q.run.tap("exitFireNo");
        q.run.frames(30, kFrame);
        EXPECT_FALSE(basicModule::fireExit);
        EXPECT_EQ(soundsOf(q.run, "shotBeretta"), 0);
        EXPECT_EQ(uprPistol::fazaVistrel, 0);
        EXPECT_EQ(basicModule::kolPatron, 15);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozX, knobX);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozY, knobY);
        EXPECT_FLOAT_EQ(upravlenie::tekUgolX, pitch);
        EXPECT_FLOAT_EQ(upravlenie::tekUgolY, yaw);

        // The series goes on as it was: the next tap of the player's own aims and fires.
        const engine::Vec2 at = l.fireMetod ? q.onTrigger() : q.inStick();
        q.run.input().touchDown(0, at);
        q.run.frames(1, kFrame);
        q.run.input().touchUp(0, at);
        q.run.frames(1, kFrame);
        EXPECT_EQ(soundsOf(q.run, "shotBeretta"), 1);
    }
}

TEST(QuestionTouches, AFingerThatWentDownUnderTheQuestionMovesNothingUntilItLifts) {
    for (Layout l : kLayouts) {
        SCOPED_TRACE(name(l));
        OpenQuestion q(l);
        const engine::Vec2 stick = q.inStick();
        q.run.input().touchDown(0, stick);  // on the mask, in the stick zone
        q.run.frames(1, kFrame);
        q.run.input().touchMove(0, {stick.x + 5, stick.y});
        q.run.frames(1, kFrame);
        basicModule::fireExit = false;  // answered by another hand
        q.run.input().touchMove(0, {stick.x + 10, stick.y});
        q.run.frames(5, kFrame);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozX, upravlenie::nach_PozX);
        q.run.input().touchUp(0, {stick.x + 10, stick.y});
        q.run.frames(1, kFrame);
        EXPECT_EQ(soundsOf(q.run, "shotBeretta"), 0);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozX, upravlenie::nach_PozX);
        EXPECT_FLOAT_EQ(upravlenie::tekUgolY, 0.0f);

        // The same touch number going down again is the player's.
        q.run.input().touchDown(0, stick);
        q.run.frames(1, kFrame);
        EXPECT_FLOAT_EQ(upravlenie::tek_PozX, upravlenie::nach_PozX - 0.1f);
    }
}
