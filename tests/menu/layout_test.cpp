// The menu on the 800 x 480 reference screen, measured with the game's real font: every element inside
// the screen and no two of them overlapping.
#include <gtest/gtest.h>

#include <cmath>

#include "core/basicModule.h"
#include "core/records.h"
#include "engine/sdl/text_metrics.h"
#include "menu/menyMarkerMishen.h"
#include "menu_run.h"
#include "scene/menu_layout.h"

using menu_test::MenuRun;

namespace {

const char* kMenuElements[] = {
    "menyMishen1", "menyMishen2", "menyMishen3", "menyMishen4",      "menyMishen5",  "menyMishen6", "menyMishen7",
    "menyMishen8", "menySound",   "menyVibro",   "menyRejim",        "menyDistance", "menyPistol",  "menyMesto",
    "menyVistrel", "menyChuv",    "hightScore",  "menyMarkerMishen", "menyPlay",     "helpMishen",  "menyPolicy"};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

float overlapExtent(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::min(w, h);
}

bool onGrid(const std::string& n) { return n.rfind("menyMishen", 0) == 0 || n == "menyMarkerMishen"; }

void checkLayout(MenuRun& run, const std::string& when) {
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const char* n : kMenuElements) {
        ASSERT_TRUE(run.shown(n)) << n;
        const engine::Rect r = *run.rt().screenRect(run.object(n));
        EXPECT_GE(r.x, 0) << n << when;
        EXPECT_GE(r.y, 0) << n << when;
        EXPECT_LE(r.x + r.width, 800) << n << when;
        EXPECT_LE(r.y + r.height, 480) << n << when;
        rects.emplace_back(n, r);
    }
    const std::string chosen = "menyMishen" + std::to_string(basicModule::tip_Mishen);
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const auto& [a, ra] = rects[i];
            const auto& [b, rb] = rects[j];
            if (!overlap(ra, rb)) continue;
            // The marker lies across the chosen exercise's picture by design.
            if ((a == "menyMarkerMishen" && b == chosen) || (b == "menyMarkerMishen" && a == chosen)) continue;
            // The fixed grid stands its 102-pixel squares 101.6 and 100.8 pixels apart: neighbours (and the
            // marker on one of them) share a sliver under 1.5 pixels, where the pictures are transparent.
            if (onGrid(a) && onGrid(b) && overlapExtent(ra, rb) < 1.5f) continue;
            ADD_FAILURE() << a << " overlaps " << b << when;
        }
}

}  // namespace

TEST(MenuLayout, NoElementOverlapsAnotherOrLeavesTheScreen) {
    engine::sdl::FontTextMeasurer fonts;
    ASSERT_TRUE(fonts.ready());
    for (const char* language : {"English", "Russian"}) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        run.rt().setTextMeasurer(&fonts);
        // The longest best-result line: a big score and a long time, with the hit-count label.
        basicModule::tip_Mishen = 3;
        const auto pair = currentRecordPair();
        pair->ochki() = 99999;
        pair->time() = 99999.9f;
        for (int exercise : {3, 1, 2, 4, 5, 6, 7, 8}) {
            basicModule::tip_Mishen = exercise;
            if (auto p = currentRecordPair()) {
                p->ochki() = 99999;
                p->time() = 99999.9f;
            }
            run.frames(1);
            checkLayout(run, std::string(" in ") + language + " with exercise " + std::to_string(exercise));
        }
    }
}

TEST(MenuLayout, TheConfirmationsFitAndTheirTextsStandApart) {
    engine::sdl::FontTextMeasurer fonts;
    for (const char* language : {"English", "Russian"}) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        run.rt().setTextMeasurer(&fonts);
        basicModule::gameExit = true;
        basicModule::fireExit = true;
        run.frames(1);
        for (const auto& group : {std::vector<const char*>{"exitGame", "exitGameNo", "exitGameYes"},
                                  std::vector<const char*>{"exitFire", "exitFireNo", "exitFireYes"}}) {
            std::vector<engine::Rect> rects;
            for (const char* n : group) {
                const engine::Rect r = *run.rt().screenRect(run.object(n));
                EXPECT_GE(r.x, 0) << n;
                EXPECT_LE(r.x + r.width, 800) << n;
                EXPECT_GE(r.y, 0) << n;
                EXPECT_LE(r.y + r.height, 480) << n;
                for (const engine::Rect& other : rects) EXPECT_FALSE(overlap(r, other)) << n << " in " << language;
                rects.push_back(r);
                // In front of the mask, which is in front of the menu.
                EXPECT_GT(run.object(n).position().z, run.object("maskaZatenen").position().z);
            }
        }
        EXPECT_GT(run.object("maskaZatenen").position().z, run.object("menyMarkerMishen").position().z);
        const engine::Rect mask = *run.rt().screenRect(run.object("maskaZatenen"));
        EXPECT_FLOAT_EQ(mask.x, 0);
        EXPECT_FLOAT_EQ(mask.width, 800);
    }
}

TEST(MenuLayout, TheMenuPistolTurnsInTheGapAboveTheGrid) {
    MenuRun run;
    // Where the camera sees the model's middle, in reference pixels.
    engine::GameObject& camera = run.object("uprCamera");
    const engine::Vec3 local =
        glm::inverse(camera.rotation()) * (run.object("PistolDemo").position() - camera.position());
    const float tanHalf = std::tan(glm::radians(camera.camera->verticalFov / 2));
    const float y = 240 + 240 * local.y / (local.z * tanHalf);
    const float x = 400 + 240 * local.x / (local.z * tanHalf);
    const float gridTop = menyMarkerMishen::kGrid[0].y * 480 + 51;
    EXPECT_GT(y, gridTop + 20);
    EXPECT_LT(y, 480 - 20);
    EXPECT_NEAR(x, 400, 1);
}

TEST(MenuLayout, EverythingWithAShowRequestStartsHiddenAndOnlyTheSplashShows) {
    testing_support::GameRun run;  // built and started, no frame yet
    for (const char* n : kMenuElements)
        EXPECT_FALSE(run.object(n).picture ? run.object(n).picture->enabled : run.object(n).text->enabled) << n;
    for (const char* n : {"exitGame", "exitGameNo", "exitGameYes", "exitFire", "exitFireNo", "exitFireYes"})
        EXPECT_FALSE(run.object(n).text->enabled) << n;
    EXPECT_FALSE(run.object("maskaZatenen").picture->enabled);
    EXPECT_TRUE(run.object("zastavka").picture->enabled);
    // In front of the menu and behind the confirmations, so a question asked over it can be answered.
    EXPECT_GT(run.object("zastavka").position().z, run.object("menyMarkerMishen").position().z);
    EXPECT_GT(run.object("maskaZatenen").position().z, run.object("zastavka").position().z);
}
