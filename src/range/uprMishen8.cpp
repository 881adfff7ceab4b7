#include "range/uprMishen8.h"

#include <cmath>

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"

namespace {

constexpr float kLeft = -1.0f, kRight = 1.0f;  // the crawl area on the wall
constexpr float kBottom = 1.2f, kTop = 2.7f;
constexpr float kStep = 22.5f;  // degrees between headings

// Motion per second on the wall by heading draw: 0.2 along the main axis, 0.05 across it for the headings
// in between, 0.2 both ways on the diagonals.
struct Rate {
    float x, y;
};
constexpr Rate kRates[16] = {
    {0.0f, 0.2f},   {-0.05f, 0.2f},  {-0.2f, 0.2f}, {-0.2f, 0.05f}, {-0.2f, 0.0f}, {-0.2f, -0.05f},
    {-0.2f, -0.2f}, {-0.05f, -0.2f}, {0.0f, -0.2f}, {0.05f, -0.2f}, {0.2f, -0.2f}, {0.2f, -0.05f},
    {0.2f, 0.0f},   {0.2f, 0.05f},   {0.2f, 0.2f},  {0.05f, 0.2f},
};

// The heading is always a whole number of steps; reading it back by rounding keeps the lookup inside the
// table whatever it holds.
const Rate& rateOf(float heading) {
    const long step = std::lround(heading / kStep);
    return kRates[((step % 16) + 16) % 16];
}

}  // namespace

void uprMishen8::Update() {
    const bool chosen = basicModule::tip_Mishen == 8;
    if (chosen && !sost_Object_New) start();
    if (!chosen && sost_Object_New) putAway();
    if (!sost_Object_New) return;

    if (!Dvigenie) {
        GenNapr = engine::random().range(0, 16);
        VremDvig = engine::random().range(2.0f, 5.0f);
        UMisheni = kStep * static_cast<float>(GenNapr);
        Dvigenie = true;
        return;  // a new leg starts from where the last one ended, in the next frame
    }

    const float dt = engine::deltaTime();
    if (VremDvig > 0.0f) VremDvig -= dt;
    const Rate& r = rateOf(UMisheni);
    XMisheni += r.x * dt;
    YMisheni += r.y * dt;

    if (VremDvig <= 0.0f || XMisheni < kLeft || XMisheni > kRight || YMisheni < kBottom || YMisheni > kTop) {
        Dvigenie = false;
        if (XMisheni < kLeft) XMisheni = kLeft;
        if (XMisheni > kRight) XMisheni = kRight;
        if (YMisheni < kBottom) YMisheni = kBottom;
        if (YMisheni > kTop) YMisheni = kTop;
    }

    gameObject().setPosition({XMisheni, YMisheni, core::room::kFlyZ});
    gameObject().setLocalEulerAngles({0.0f, UMisheni, 0.0f});
}

// At the bottom edge, heading up, somewhere across the area.
void uprMishen8::start() {
    sost_Object_New = true;
    YMisheni = kBottom;
    XMisheni = kRight - engine::random().range(0.0f, 2.0f);
    UMisheni = 0.0f;
    VremDvig = engine::random().range(1.0f, 5.0f);
    Dvigenie = true;
}

// Below the wall's crawl area, behind the cover.
void uprMishen8::putAway() {
    sost_Object_New = false;
    VremDvig = YMisheni = XMisheni = UMisheni = 0.0f;
    Dvigenie = false;
    gameObject().setPosition({0.0f, 0.0f, core::room::kFlyZ});
    gameObject().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}
