// Frames drawn offscreen (SDL's offscreen video driver, EGL), checked by their pixels.
#include <gtest/gtest.h>

#include "assets/meshes.h"
#include "assets/textures.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/text_metrics.h"
#include "scene/parts.h"
#include "scene/screen_text.h"

using engine::Color;

namespace {
constexpr int kW = 640, kH = 384;

struct Frame {
    std::vector<std::uint32_t> pixels;
    Color at(int x, int yFromTop) const {
        return assets::unpackColor(pixels.at(static_cast<size_t>(yFromTop) * kW + static_cast<size_t>(x)));
    }
};

float luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

engine::RuntimeConfig screen() {
    engine::RuntimeConfig c;
    c.screenWidth = kW;
    c.screenHeight = kH;
    c.language = "English";
    return c;
}

// Renders or skips the test: a machine without any OpenGL context cannot check pixels.
#define RENDER_OR_SKIP(rt, frame)                                                   \
    do {                                                                            \
        std::string why;                                                            \
        if (!engine::sdl::renderOffscreen(rt, (frame).pixels, why))                 \
            GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << why; \
    } while (0)
}  // namespace

TEST(Render, TheRoomShowsTheDarkBackWallAheadAndTheFloorBelow) {
    engine::Runtime rt(screen());
    scene::buildRoom(rt);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    Color wall = f.at(kW / 2, kH / 2), wallAside = f.at(kW / 2 - 60, kH / 2 - 30);
    Color floor = f.at(kW / 2, kH - 10), cover = f.at(kW / 2, kH / 2 + 35), ceiling = f.at(kW / 2, 40);
    EXPECT_LT(luma(wall), 0.3f) << "the back wall straight ahead is dark";
    EXPECT_NEAR(luma(wallAside), luma(wall), 0.08f) << "the back wall fills the middle";
    EXPECT_GT(luma(floor), luma(wall) + 0.2f) << "the lit floor below it";
    EXPECT_LT(std::abs(floor.r - floor.b), 0.12f) << "concrete is grey";
    EXPECT_GT(cover.r, cover.b + 0.1f) << "the wooden cover between them";
    EXPECT_GT(luma(ceiling), 0.02f) << "the ceiling, not the background";
    // Left and right of the lane the side walls close the room.
    EXPECT_GT(luma(f.at(5, kH / 2)), luma(wall));
    EXPECT_GT(luma(f.at(kW - 6, kH / 2)), luma(wall));
}

TEST(Render, ScreenPicturesStackByDepth) {
    engine::Runtime rt(screen());  // no camera: pictures over a black frame
    auto picture = [&](const char* name, float depth, Color c, bool enabled) {
        engine::GameObject& o = rt.scene().create(name);
        o.localPosition = {0.5f, 0.5f, depth};
        engine::ScreenPicture p;
        p.color = c;
        p.rect = {-50, -50, 100, 100};
        p.enabled = enabled;
        o.addPicture(p);
        return &o;
    };
    picture("front", 5, {0, 1, 0, 1}, true);  // made first, drawn last
    picture("back", 1, {1, 0, 0, 1}, true);
    picture("hidden", 9, {0, 0, 1, 1}, false);
    engine::GameObject* half = picture("half", 7, {1, 1, 1, 0.5f}, true);
    half->picture->rect = {60, -10, 20, 20};
    Frame f;
    RENDER_OR_SKIP(rt, f);

    Color center = f.at(kW / 2, kH / 2);
    EXPECT_EQ(center, Color(0, 1, 0, center.a));            // the higher depth in front, the disabled one not drawn
    EXPECT_NEAR(f.at(kW / 2 + 70, kH / 2).r, 0.5f, 0.02f);  // half white over black
    EXPECT_EQ(f.at(kW / 2 + 90, kH / 2).r, 0);
    EXPECT_EQ(f.at(kW / 2 - 60, kH / 2).g, 0);  // the rectangle ends where it is authored
}

namespace {
// A text in the middle of the screen at `depth`.
engine::GameObject& middleText(engine::Runtime& rt, const std::string& text, int fontSize, float depth,
                               engine::Color outline = {0, 0, 0, 0}) {
    engine::GameObject& o = rt.scene().create("schet");
    o.localPosition = {0.5f, 0.5f, depth};
    engine::ScreenText t;
    t.text = text;
    t.fontSize = fontSize;
    t.anchor = engine::TextAnchor::MiddleCenter;
    t.alignment = engine::TextAlignment::Center;
    t.outline = outline;
    o.addText(t);
    return o;
}

// A picture of one colour over the whole screen, behind the texts.
void backdrop(engine::Runtime& rt, Color color) {
    engine::GameObject& o = rt.scene().create("fon");
    o.localPosition = {0.5f, 0.5f, 1};
    engine::ScreenPicture p;
    p.color = color;
    p.rect = {-kW / 2.0f, -kH / 2.0f, kW, kH};
    o.addPicture(p);
}
}  // namespace

TEST(Render, TextIsDrawnInsideTheRectangleItIsMeasuredAt) {
    engine::Runtime rt(screen());  // no camera: a black frame with only the text on it
    engine::sdl::FontTextMeasurer fonts;
    rt.setTextMeasurer(&fonts);
    engine::GameObject& o = middleText(rt, "Очки: 97\nTime 12.5", 30, 1);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    engine::Rect r = *rt.screenRect(o);
    int lit = 0, outside = 0, minX = kW, maxX = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (f.at(x, y).r < 0.5f) continue;
            ++lit;
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(kH - y) - 0.5f;
            if (px < r.x - 1 || px > r.x + r.width + 1 || py < r.y - 1 || py > r.y + r.height + 1) ++outside;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(static_cast<float>(maxX - minX), r.width * 0.8f);  // the widest line spans the measured width
}

// An outlined white text over a light picture: no pixel of a glyph's full white touches the picture, since
// the dark outline runs round every glyph; and the outline keeps close to the measured rectangle.
TEST(Render, AnOutlinedTextReadsOnALightBackground) {
    for (bool outlined : {true, false}) {
        engine::Runtime rt(screen());
        engine::sdl::FontTextMeasurer fonts;
        rt.setTextMeasurer(&fonts);
        backdrop(rt, {1.0f, 0.95f, 0.7f, 1});
        engine::GameObject& o =
            middleText(rt, "+8 ОЧЕНЬ ХОРОШО.", 32, 2, outlined ? engine::Color(0, 0, 0, 1) : engine::Color(0));
        Frame f;
        RENDER_OR_SKIP(rt, f);

        const engine::Rect r = *rt.screenRect(o);
        const auto glyph = [&](int x, int y) { return f.at(x, y).b > 0.97f; };
        const auto light = [&](int x, int y) { return f.at(x, y).r > 0.97f && f.at(x, y).b < 0.75f; };
        int white = 0, bare = 0, dark = 0, darkOutside = 0;
        for (int y = 1; y + 1 < kH; ++y)
            for (int x = 1; x + 1 < kW; ++x) {
                if (luma(f.at(x, y)) < 0.2f) {
                    ++dark;
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(kH - y) - 0.5f;
                    darkOutside += px < r.x - 4 || px > r.x + r.width + 4 || py < r.y - 4 || py > r.y + r.height + 4;
                }
                if (!glyph(x, y)) continue;
                ++white;
                bare += light(x - 1, y) || light(x + 1, y) || light(x, y - 1) || light(x, y + 1);
            }
        EXPECT_GT(white, 300) << outlined;
        if (outlined) {
            EXPECT_EQ(bare, 0);
            EXPECT_GT(dark, white / 2);
            EXPECT_EQ(darkOutside, 0);
        } else {
            EXPECT_GT(bare, 50) << "a plain white text touches the light picture all round";
            EXPECT_EQ(dark, 0);
        }
    }
}

// A game text fading over a floor-grey picture: at every alpha each pixel is the full-alpha text and
// outline blended over the picture by that alpha, so the outline never outstays the glyphs as a dark
// silhouette. A fading text drawn as several overlapping layers fails at once.
TEST(Render, AnOutlinedTextFadesWholeWithItsOutline) {
    for (int fontSize : {20, 51}) {
        engine::Runtime rt(screen());
        engine::sdl::FontTextMeasurer fonts;
        rt.setTextMeasurer(&fonts);
        backdrop(rt, {0.52f, 0.5f, 0.47f, 1});  // the floor's grey
        engine::GameObject& o = rt.scene().create("helpMishen");
        o.localPosition = {0.5f, 0.5f, 2};
        engine::ScreenText look = scene::hiddenScreenText({1.0f, 0.85f, 0.35f, 1}, engine::TextAnchor::MiddleCenter);
        look.enabled = true;
        look.text = "SHOOT DOWN ALL THE CANS";
        look.fontSize = fontSize;
        o.addText(look);
        const auto renderAt = [&](float alpha, Frame& f) {
            o.text->color.a = alpha;
            std::string why;
            return engine::sdl::renderOffscreen(rt, f.pixels, why);
        };
        Frame bare, full;
        if (!renderAt(0, bare) || !renderAt(1, full)) GTEST_SKIP() << "no offscreen OpenGL context on this machine";
        int darkened = 0;
        for (size_t i = 0; i < bare.pixels.size(); ++i)
            darkened += luma(assets::unpackColor(bare.pixels[i])) - luma(assets::unpackColor(full.pixels[i])) > 0.12f;
        EXPECT_GT(darkened, 5 * fontSize) << fontSize << ": the outline darkens the picture round the glyphs";

        for (float alpha : {0.9f, 0.7f, 0.5f, 0.33f, 0.17f, 0.05f}) {
            Frame f;
            ASSERT_TRUE(renderAt(alpha, f));
            int off = 0;
            float darkest = 0;  // beyond the blend, in grey levels
            for (size_t i = 0; i < f.pixels.size(); ++i) {
                const Color b = assets::unpackColor(bare.pixels[i]), t = assets::unpackColor(full.pixels[i]);
                const Color got = assets::unpackColor(f.pixels[i]);
                const Color want = t * alpha + b * (1 - alpha);
                const float worst =
                    std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
                off += worst > 3.0f / 255;
                darkest = std::max(darkest, (luma(want) - luma(got)) * 255);
            }
            EXPECT_EQ(off, 0) << fontSize << " at alpha " << alpha << ": up to " << darkest
                              << " grey levels darker than the blend";
        }
    }
}

namespace {
// A camera at `at` turned by `angles`, over an empty scene.
engine::GameObject& camera(engine::Runtime& rt, engine::Vec3 at, engine::Vec3 angles = {0, 0, 0}) {
    engine::GameObject& cam = rt.scene().create("camera");
    cam.localPosition = at;
    cam.setLocalEulerAngles(angles);
    engine::Camera lens;
    lens.background = {0, 0, 0, 1};
    cam.addCamera(lens);
    return cam;
}

engine::GameObject& shape(engine::Runtime& rt, const char* name, engine::Mesh mesh, engine::Vec3 at, Color color,
                          bool unlit) {
    engine::GameObject& o = rt.scene().create(name);
    o.localPosition = at;
    engine::Material m;
    m.color = color;
    m.unlit = unlit;
    o.addRenderer(rt.resources().addMesh(std::move(mesh)), m);
    return o;
}

engine::GameObject& light(engine::Runtime& rt, engine::LightKind kind, engine::Vec3 at, float range) {
    engine::GameObject& o = rt.scene().create("light");
    o.localPosition = at;
    engine::Light l;
    l.kind = kind;
    l.range = range;
    o.addLight(l);
    return o;
}
}  // namespace

TEST(Render, AnOpaquePictureOverTheWholeScreenHidesTheSceneAndWhatLiesBehindIt) {
    for (bool seeThrough : {false, true}) {
        engine::Runtime rt(screen());
        scene::buildRoom(rt);
        engine::Texture cover = assets::canvas("cover", 2, 1, {0.8f, 0.1f, 0.1f, 1});
        if (seeThrough) cover.pixels[1] = assets::packColor({0.8f, 0.1f, 0.1f, 0});  // right half clear
        auto picture = [&](const char* name, float depth, engine::Texture* t, engine::Rect r) {
            engine::GameObject& o = rt.scene().create(name);
            o.localPosition = {0.5f, 0.5f, depth};
            engine::ScreenPicture p;
            p.texture = t;
            p.rect = r;
            o.addPicture(p);
        };
        picture("behind", 1, nullptr, {-20, -20, 40, 40});
        picture("cover", 5, rt.resources().addTexture(cover), {-kW / 2.0f, -kH / 2.0f, kW, kH});
        engine::Texture green = assets::canvas("green", 1, 1, {0, 1, 0, 1});
        picture("front", 9, rt.resources().addTexture(green), {-10, 60, 20, 20});
        Frame f;
        RENDER_OR_SKIP(rt, f);

        EXPECT_EQ(f.at(kW / 2, kH / 2 - 70), Color(0, 1, 0, 1)) << "in front of the cover";
        Color center = f.at(kW / 2, kH / 2), left = f.at(5, kH / 2), right = f.at(kW - 6, kH / 2);
        EXPECT_NEAR(left.r, 0.8f, 0.01f);
        EXPECT_NEAR(left.g, 0.1f, 0.01f);
        if (!seeThrough) {
            EXPECT_EQ(center, left) << "nothing behind an opaque cover shows, the white picture neither";
            EXPECT_EQ(right, left);
        } else {
            // The right wall of the room shows where the cover is clear.
            EXPECT_LT(std::abs(right.r - right.b), 0.15f) << right.r << " " << right.b;
            EXPECT_GT(luma(right), 0.1f);
        }
    }
}

TEST(Render, AnObjectReachingIntoTheViewIsDrawnThoughItsMiddleLiesOutside) {
    engine::Runtime rt(screen());
    camera(rt, {0, 0, 0});
    // From x -20.5 to -0.5 at 5 ahead: the middle is far outside the view, the right end 53 pixels left of
    // the centre.
    shape(rt, "beam", assets::box("beam", {20, 1, 1}), {-10.5f, 0, 5}, {1, 1, 0, 1}, true);
    shape(rt, "behind", assets::box("behind", {1, 1, 1}), {0, 0, -5}, {0, 0, 1, 1}, true);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    EXPECT_EQ(f.at(kW / 2 - 70, kH / 2), Color(1, 1, 0, 1));
    EXPECT_EQ(f.at(5, kH / 2), Color(1, 1, 0, 1));
    EXPECT_EQ(f.at(kW / 2 - 30, kH / 2), Color(0, 0, 0, 1));
}

// Point lights are summed per vertex: on a floor cut into cells the pool under a lamp is brightest below it
// and fades smoothly away from it.
TEST(Render, APointLightsPoolOnAFloorInCellsFadesAwayFromIt) {
    engine::Runtime rt(screen());
    camera(rt, {0, 3, 0}, {90, 0, 0});  // looking straight down, +x to the right
    shape(rt, "floor", assets::box("floor", {8, 0.1f, 8}, 0, {0.5f, 0.5f, 0.5f}), {0, -0.05f, 0}, {1, 1, 1, 1}, false);
    light(rt, engine::LightKind::Point, {1, 1, 0}, 3);
    Frame f;
    RENDER_OR_SKIP(rt, f);

    // 1 m on the floor is 3 m from the eye: a sixth of the frame's height at a 40 degree view.
    const float perMetre = (kH / 2.0f) / std::tan(glm::radians(20.0f)) / 3.0f;
    auto at = [&](float x) { return luma(f.at(kW / 2 + static_cast<int>(x * perMetre), kH / 2)); };
    EXPECT_GT(at(1.0f), 0.5f);
    float last = at(1.0f);
    for (float x : {1.2f, 1.4f, 1.6f, 1.8f}) {
        EXPECT_LT(at(x), last) << x;
        EXPECT_NEAR(at(x), at(2.0f - x), 0.05f) << "as bright on both sides, " << x;
        last = at(x);
    }
    EXPECT_LT(at(-1.8f), 0.02f) << "out of its range";
}

TEST(Render, AsManyPointLightsAsTheRendererTakesEachLightTheirOwnPool) {
    engine::Runtime rt(screen());
    camera(rt, {0, 3, 0}, {90, 0, 0});
    shape(rt, "floor", assets::box("floor", {2.4f, 0.1f, 2.4f}, 0, {0.04f, 0.1f, 0.04f}), {0, -0.05f, 0}, {1, 1, 1, 1},
          false);
    // A ring of lamps just above the floor, all as far from the eye, each reaching only the floor below it.
    constexpr int kLights = engine::sdl::Renderer::kMaxPointLights;
    constexpr float kRing = 0.8f;
    for (int i = 0; i < kLights; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kLights;
        light(rt, engine::LightKind::Point, {kRing * std::cos(a), 0.15f, kRing * std::sin(a)}, 0.3f);
    }
    Frame f;
    RENDER_OR_SKIP(rt, f);

    const float perMetre = (kH / 2.0f) / std::tan(glm::radians(20.0f)) / 3.0f;
    auto at = [&](float x, float z) {
        return luma(f.at(kW / 2 + static_cast<int>(x * perMetre), kH / 2 - static_cast<int>(z * perMetre)));
    };
    for (int i = 0; i < kLights; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kLights;
        EXPECT_GT(at(kRing * std::cos(a), kRing * std::sin(a)), 0.2f) << "lamp " << i + 1 << " of " << kLights;
    }
    EXPECT_LT(at(0, 0), 0.02f) << "none reaches the middle";
}

TEST(Render, TheAimLightLightsWhatIsInItsReachOnly) {
    engine::Runtime rt(screen());
    camera(rt, {0, 0, 0});
    // The light points ahead; both boxes lie in its cone, only the near one in its range.
    shape(rt, "near", assets::box("near", {0.4f, 0.4f, 0.4f}), {-0.35f, 0, 1.5f}, {1, 1, 1, 1}, false);
    shape(rt, "far", assets::box("far", {1, 1, 1}), {0.8f, 0, 6}, {1, 1, 1, 1}, false);
    engine::GameObject& spot = light(rt, engine::LightKind::Spot, {-0.35f, 0, 0.5f}, 2);
    spot.light->spotAngle = 60;
    Frame f;
    RENDER_OR_SKIP(rt, f);

    Color lit = f.at(kW / 2 - 123, kH / 2), unlitTwin = f.at(kW / 2 + 70, kH / 2);
    EXPECT_GT(luma(lit), luma(unlitTwin) + 0.2f);
    EXPECT_LT(luma(unlitTwin), 0.05f) << "no light reaches it";
}
