// What lies wholly behind an occluder's face is not drawn, and leaving it out changes no pixel.
#include <gtest/gtest.h>

#include "assets/meshes.h"
#include "engine/runtime.h"
#include "engine/sdl/gl_window.h"
#include "engine/sdl/renderer.h"

namespace {
constexpr int kW = 320, kH = 192;

struct Case {
    const char* what;
    engine::Vec3 wallAt, wallSize, wallAngles;
    engine::Vec3 targetAt;
    bool hidden;
    bool redInTheMiddle;  // the cube is what the centre of the frame shows
};

// The camera at the origin looks along +z; an unlit wall and a red cube, drawn with the wall an occluder
// or not. Returns how many meshes the occluding frame drew, and both frames' pixels.
int render(const Case& c, std::vector<std::uint32_t>& withOccluder, std::vector<std::uint32_t>& without) {
    engine::RuntimeConfig config;
    config.screenWidth = kW;
    config.screenHeight = kH;
    engine::Runtime rt(config);
    engine::GameObject& cam = rt.scene().create("camera");
    engine::Camera lens;
    lens.background = {0, 0, 0, 1};
    cam.addCamera(lens);

    engine::Material grey;
    grey.color = {0.5f, 0.5f, 0.5f, 1};
    grey.unlit = true;
    engine::GameObject& wall = rt.scene().create("wall");
    wall.localPosition = c.wallAt;
    wall.setLocalEulerAngles(c.wallAngles);
    wall.addRenderer(rt.resources().addMesh(assets::box("wall", c.wallSize)), grey);

    engine::Material red = grey;
    red.color = {1, 0, 0, 1};
    engine::GameObject& target = rt.scene().create("target");
    target.localPosition = c.targetAt;
    target.addRenderer(rt.resources().addMesh(assets::box("target", {0.4f, 0.4f, 0.4f})), red);

    engine::sdl::Renderer renderer;  // one per run: it knows the run's content by address
    wall.renderer->occluder = false;
    renderer.render(rt, kW, kH);
    without = renderer.readPixels(kW, kH);
    wall.renderer->occluder = true;
    renderer.render(rt, kW, kH);
    withOccluder = renderer.readPixels(kW, kH);
    return renderer.meshesDrawn();
}
}  // namespace

TEST(Occlusion, OnlyWhatIsWhollyHiddenBehindADrawnFaceIsLeftOut) {
    engine::sdl::preferOffscreenVideo();
    engine::sdl::WindowSettings s;
    s.width = kW;
    s.height = kH;
    s.hidden = true;
    s.vsync = false;
    std::string why;
    auto window = engine::sdl::GlWindow::open(s, why);
    if (!window) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << why;

    const Case cases[] = {
        {"behind a wall ahead", {0, 0, 5}, {4, 2, 0.2f}, {0, 0, 0}, {0, 0, 8}, true, false},
        {"peeking over its top edge", {0, 0, 5}, {4, 2, 0.2f}, {0, 0, 0}, {0, 1.5f, 8}, false, false},
        {"in front of it", {0, 0, 5}, {4, 2, 0.2f}, {0, 0, 0}, {0, 0, 3}, false, true},
        {"under a floor seen from above", {0, -1, 6}, {4, 0.2f, 8}, {0, 0, 0}, {0, -1.5f, 6}, true, false},
        // The near face is clipped away whole, so the cube behind it shows.
        {"behind a face too near to be drawn", {0, 0, 0.1f}, {4, 2, 0.1f}, {0, 0, 0}, {0, 0, 3}, false, true},
        {"behind a turned wall", {0, 0, 5}, {4, 2, 0.2f}, {0, 30, 0}, {0, 0, 8}, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> withOccluder, without;
        int drawn = render(c, withOccluder, without);
        EXPECT_EQ(drawn, c.hidden ? 1 : 2) << c.what;
        EXPECT_TRUE(withOccluder == without) << c.what;
        const std::uint32_t middle = withOccluder[static_cast<size_t>(kH / 2) * kW + kW / 2];
        EXPECT_EQ(middle == 0xFF0000FFu, c.redInTheMiddle) << c.what;
    }
}
