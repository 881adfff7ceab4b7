#include "assets/results_look.h"
#include "results/rezKovboy.h"
#include "results/rezultat.h"
#include "results/rezultatStrelb.h"
#include "results/score.h"
#include "scene/parts.h"
#include "scene/screen_text.h"

namespace scene {

namespace {

// A screen text at screen fractions (x, y) with depth z; hidden until its show request first turns true.
engine::GameObject& hiddenText(engine::Runtime& rt, const std::string& name, engine::Vec3 at, engine::Color color,
                               engine::TextAnchor anchor) {
    engine::GameObject& o = rt.scene().create(name);
    o.localPosition = at;
    o.addText(hiddenScreenText(color, anchor));
    return o;
}

}  // namespace

void buildResults(engine::Runtime& rt) {
    const assets::ResultsLook look = assets::resultsLook(rt.resources());
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color gold{1.0f, 0.86f, 0.25f, 1.0f};
    const engine::Color red{1.0f, 0.25f, 0.2f, 1.0f};

    // The upper middle of the screen stays clear of the stick and the fire button in the lower corners.
    engine::GameObject& line = hiddenText(rt, "score", {0.5f, 0.985f, 5.0f}, white, engine::TextAnchor::UpperCenter);
    rt.scene().addBehaviour<score>(line);

    // The popups rise from 0.6 of the screen height, above the aim in the middle; the penalty beside the points.
    engine::GameObject& points = hiddenText(rt, "rezultat", {0.5f, 0.6f, 6.0f}, gold, engine::TextAnchor::MiddleCenter);
    rt.scene().addBehaviour<rezultat>(points);
    engine::GameObject& penalty =
        hiddenText(rt, "rezKovboy", {0.62f, 0.6f, 6.0f}, red, engine::TextAnchor::MiddleCenter);
    rt.scene().addBehaviour<rezKovboy>(penalty);

    // The panel in front of everything, high enough that its text ends above the stick: the star picture,
    // its text hanging below it.
    engine::GameObject& panel =
        hiddenText(rt, "rezultatStrelb", {0.5f, 0.72f, 20.0f}, white, engine::TextAnchor::UpperCenter);
    engine::ScreenPicture picture;
    picture.texture = look.stars[0];
    picture.enabled = false;
    panel.addPicture(picture);
    panel.addSound();
    auto& r = rt.scene().addBehaviour<rezultatStrelb>(panel);
    r.clickSound = look.click;
    r.Star_0 = look.stars[0];
    r.Star_1 = look.stars[1];
    r.Star_2 = look.stars[2];
    r.Star_3 = look.stars[3];
    r.Star_4 = look.stars[4];
    r.Star_5 = look.stars[5];
}

}  // namespace scene
