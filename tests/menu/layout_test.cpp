// The menu on the 800 x 480 reference screen, measured with the game's real font: every element inside
// the screen and no two of them overlapping.
#include <gtest/gtest.h>

#include <cmath>

#include "core/basicModule.h"
#include "core/records.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/text_metrics.h"
#include "menu/PistolDemo.h"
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
    // A run measures its texts with the game's font; without the font file the sizes are estimates.
    ASSERT_TRUE(engine::sdl::FontTextMeasurer().ready());
    for (const char* language : {"English", "Russian"}) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        // The longest best-result line first: a big score and a long time, with the hit-count label.
        for (int exercise : {3, 1, 2, 4, 5, 6, 7, 8}) {
            basicModule::tip_Mishen = exercise;
            if (auto p = core::currentRecordPair()) {
                p->ochki() = 99999;
                p->time() = 99999.9f;
            }
            run.frames(1);
            checkLayout(run, std::string(" in ") + language + " with exercise " + std::to_string(exercise));
        }
    }
}

TEST(MenuLayout, TheConfirmationsFitAndTheirTextsStandApart) {
    for (const char* language : {"English", "Russian"}) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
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

namespace {
// Where the drawn parts of the shown menu pistol land, in pixels of the reference screen, over one whole
// turn: every vertex of every mesh through the camera's clip matrix, as the renderer draws it.
engine::Rect menuPistolOverATurn(MenuRun& run, float aspect) {
    engine::GameObject& camera = run.object("uprCamera");
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    std::vector<const engine::GameObject*> parts;
    const auto gather = [&](const auto& self, const engine::GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        if (o.renderer && o.renderer->mesh) parts.push_back(&o);
        for (const engine::GameObject* c : o.children()) self(self, *c);
    };
    const float step = 5.0f;  // degrees of the turn between looks
    for (int look = 0; look < static_cast<int>(360 / step); ++look) {
        run.frames(1, step / PistolDemo::kTurnRate);
        parts.clear();
        gather(gather, run.object("PistolDemo"));
        const engine::Mat4 clip = engine::sdl::clipMatrix(camera, aspect);
        for (const engine::GameObject* o : parts) {
            const engine::Mat4 toClip = clip * o->localToWorld();
            for (const engine::Vertex& v : o->renderer->mesh->vertices) {
                const glm::vec4 c = toClip * glm::vec4(v.position, 1.0f);
                EXPECT_GT(c.w, 0.1f) << "in front of the camera";
                const float x = (c.x / c.w + 1) * 400, y = (c.y / c.w + 1) * 240;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    }
    EXPECT_FALSE(parts.empty());
    return {left, bottom, right - left, top - bottom};
}
}  // namespace

// Each of the five models turns in the gap above the exercise grid on every screen shape: inside the
// screen and clear of its top edge, of the grid and of the setting buttons beside the gap, at every angle;
// and it fills most of the gap's height, its middle on the screen's.
TEST(MenuLayout, EveryMenuPistolTurnsInTheGapAboveTheGrid) {
    const char* names[] = {"Beretta", "Luger", "Colt", "PM", "Desert"};
    const float gridTop = menyMarkerMishen::kGrid[0].y * 480 + 51;
    const float gap = 480 - gridTop, margin = 4;
    float tallest = 0;
    for (float aspect : {4.0f / 3.0f, 5.0f / 3.0f, 16.0f / 9.0f}) {
        testing_support::RunOptions o;
        o.width = static_cast<int>(std::lround(480 * aspect));
        MenuRun run(o);
        const engine::Rect leftColumn = *run.rt().screenRect(run.object("menyPistol"));
        const engine::Rect rightColumn = *run.rt().screenRect(run.object("menyVistrel"));
        const float width = static_cast<float>(o.width);
        for (int pistol = 0; pistol < 5; ++pistol) {
            basicModule::selectPistol = pistol;
            const engine::Rect r = menuPistolOverATurn(run, aspect);
            const std::string what = std::string(names[pistol]) + " at " + std::to_string(o.width) + "x480, x " +
                                     std::to_string(r.x) + " to " + std::to_string(r.x + r.width) + ", y " +
                                     std::to_string(r.y) + " to " + std::to_string(r.y + r.height);
            EXPECT_LE(r.y + r.height, 480 - margin) << what << ": clear of the top edge";
            EXPECT_GE(r.y, gridTop + margin) << what << ": clear of the grid";
            // In pixels of this screen, beside the columns of setting buttons.
            EXPECT_GE(r.x * width / 800, leftColumn.x + leftColumn.width + margin) << what;
            EXPECT_LE((r.x + r.width) * width / 800, rightColumn.x - margin) << what;
            EXPECT_NEAR(r.x + r.width / 2, 400, 8) << what;
            tallest = std::max(tallest, r.height);
        }
    }
    EXPECT_GT(tallest, (gap - 2 * margin) * 0.9f) << "as large as the gap allows";
}
