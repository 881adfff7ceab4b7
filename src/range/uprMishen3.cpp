/*
 * Runs the stands and cans of the third exercise. Each frame moves the rig, lets the stand cycle
 * sink all stands and choose the next one, raises the chosen stand, advances the fall of each can
 * whose flag is set, and writes the stand heights out last. zadPodem drives the cycle: it restarts
 * at 0 with each choice, and above 10 the stands sink. The four PadenieBanki methods bind one
 * can's fields into a Can for the shared fall step, which also reads the stand's height to decide
 * when the can may return.
 */
#include "range/uprMishen3.h"

#include "core/basicModule.h"
#include "core/room_measures.h"
#include "engine/runtime.h"
#include "range/target_rig.h"

namespace {
constexpr float kRaised = 0.0f;
constexpr float kSunk = -0.6f;
constexpr float kStandSpeed = 0.8f;
constexpr float kStandX[] = {0.6f, 0.2f, -0.2f, -0.6f};
constexpr float kRestHeight = 0.6f;
constexpr float kGravity = 10.0f;
constexpr float kDepthStop = 1.5f;
}  // namespace

// What one fall step works on: the can, its stand's height, its request and its nine fields.
struct uprMishen3::Can {
    engine::GameObject* object;
    // The members are references, so a fall step writes straight into the can's static fields and
    // sees its stand's height as it is this frame.
    const float& standHeight;
    bool& down;
    float &KX, &KY, &KZ, &IzKX, &IzKY, &IzKZ, &IzUX, &IzUY, &IzUZ;
};

void uprMishen3::ClassInit() {
    bankaSbita1 = bankaSbita2 = bankaSbita3 = bankaSbita4 = false;
    zadPodem = 0.0f;
    sost_Object_New = false;
    for (float* f :
         {&banka1_KX, &banka1_KZ, &banka1_IzKX, &banka1_IzKY, &banka1_IzKZ, &banka1_IzUX, &banka1_IzUY, &banka1_IzUZ,
          &banka2_KX, &banka2_KZ, &banka2_IzKX, &banka2_IzKY, &banka2_IzKZ, &banka2_IzUX, &banka2_IzUY, &banka2_IzUZ,
          &banka3_KX, &banka3_KZ, &banka3_IzKX, &banka3_IzKY, &banka3_IzKZ, &banka3_IzUX, &banka3_IzUY, &banka3_IzUZ,
          &banka4_KX, &banka4_KZ, &banka4_IzKX, &banka4_IzKY, &banka4_IzKZ, &banka4_IzUX, &banka4_IzUY, &banka4_IzUZ})
        *f = 0.0f;
    // Heights start at the rest height, not 0, because a launch sets only velocity and spin; the
    // flight begins from the position held here.
    banka1_KY = banka2_KY = banka3_KY = banka4_KY = kRestHeight;
}

int uprMishen3::nextStand(int draw, int previous) {
    // The step past a repeat comes before the wrap: after stand 4 a draw of 4 becomes 5 and then
    // 1. The stand following the previous one has two draws leading to it, the others one.
    if (draw == previous) ++draw;
    if (draw == 5) draw = 1;
    return draw;
}

void uprMishen3::Update() {
    float* const stand[] = {&YStoiki_1, &YStoiki_2, &YStoiki_3, &YStoiki_4};
    engine::GameObject* const standObject[] = {stoika_1, stoika_2, stoika_3, stoika_4};
    const float dt = engine::deltaTime();

    sost_Object_New = basicModule::tip_Mishen == 3;
    YMisheni = range::riseOrSink(YMisheni, sost_Object_New, 1.0f, 0.0f, 2.0f, dt);
    gameObject().setPosition({0.0f, YMisheni, core::room::kTargetZ});

    if (zadPodem < 11.0f) zadPodem += dt;

    // A hit puts the timer at exactly 10, so the dt added above is what carries it past this
    // strict limit. A fully raised stand then needs 0.6 / 0.8 = 0.75 s to sink.
    if (zadPodem > 10.0f) {
        podStoika = 0;
        for (float* h : stand)
            if (*h > kSunk) {
                *h -= kStandSpeed * dt;
                if (*h <= kSunk) *h = kSunk;
            }
        // Exact comparison works because the sink step assigns kSunk itself on arrival.
        if (*stand[0] == kSunk && *stand[1] == kSunk && *stand[2] == kSunk && *stand[3] == kSunk) {
            const int r = nextStand(engine::random().range(1, 5), podStoikaOld);
            // Chosen before the raising step below, so the new stand starts up in this same frame.
            podStoika = r;
            podStoikaOld = r;
            zadPodem = 0.0f;
        }
    }

    // The scene may hand over any start value; only a stand that exists is raised.
    if (podStoika >= 1 && podStoika <= 4) {
        float& h = *stand[podStoika - 1];
        if (h < kRaised) {
            h += kStandSpeed * dt;
            if (h >= kRaised) h = kRaised;
        }
    }

    if (bankaSbita1) PadenieBanki1();
    if (bankaSbita2) PadenieBanki2();
    if (bankaSbita3) PadenieBanki3();
    if (bankaSbita4) PadenieBanki4();

    for (int n = 0; n < 4; ++n)
        if (standObject[n]) standObject[n]->localPosition = {kStandX[n], 0.0f, *stand[n]};
}

void uprMishen3::PadenieBanki1() {
    fall({banka_1, YStoiki_1, bankaSbita1, banka1_KX, banka1_KY, banka1_KZ, banka1_IzKX, banka1_IzKY, banka1_IzKZ,
          banka1_IzUX, banka1_IzUY, banka1_IzUZ});
}

void uprMishen3::PadenieBanki2() {
    fall({banka_2, YStoiki_2, bankaSbita2, banka2_KX, banka2_KY, banka2_KZ, banka2_IzKX, banka2_IzKY, banka2_IzKZ,
          banka2_IzUX, banka2_IzUY, banka2_IzUZ});
}

void uprMishen3::PadenieBanki3() {
    fall({banka_3, YStoiki_3, bankaSbita3, banka3_KX, banka3_KY, banka3_KZ, banka3_IzKX, banka3_IzKY, banka3_IzKZ,
          banka3_IzUX, banka3_IzUY, banka3_IzUZ});
}

void uprMishen3::PadenieBanki4() {
    fall({banka_4, YStoiki_4, bankaSbita4, banka4_KX, banka4_KY, banka4_KZ, banka4_IzKX, banka4_IzKY, banka4_IzKZ,
          banka4_IzUX, banka4_IzUY, banka4_IzUZ});
}

// One fall phase serves all four cans: a can hit while another one flies skips its launch and flies on
// with whatever velocity and spin its fields still hold.
void uprMishen3::fall(const Can& c) {
    const float dt = engine::deltaTime();
    engine::Random& rnd = engine::random();

    if (fazaBanki == 0) {
        c.IzKX = 1.5f - rnd.range(0.0f, 3.0f);
        // Launched upward at 5 against a gravity of 10, a can climbs for about 0.5 s and rises
        // some 1.25 units before it falls.
        c.IzKY = rnd.range(2.0f, 5.0f);
        c.IzKZ = rnd.range(2.0f, 3.0f);
        c.IzUX = static_cast<float>(500 - rnd.range(0, 1000));
        c.IzUY = static_cast<float>(500 - rnd.range(0, 1000));
        c.IzUZ = static_cast<float>(500 - rnd.range(0, 1000));
        fazaBanki = 1;
    }

    c.IzKY -= kGravity * dt;
    c.KX += c.IzKX * dt;
    c.KY += c.IzKY * dt;
    // The stop is tested before the step, so the can passes it once and is set back on it next time.
    if (c.KZ >= kDepthStop)
        c.KZ = kDepthStop;
    else
        c.KZ += c.IzKZ * dt;

    if (c.object) {
        // The fields keep height second, but the stand's local z points up, so the last two values
        // are swapped here and in the spin below.
        c.object->localPosition = {c.KX, c.KZ, c.KY};
        // Renormalised, so a long tumble does not wear the rotation out of shape.
        c.object->localRotation =
            glm::normalize(c.object->localRotation * engine::euler(c.IzUX * dt, c.IzUZ * dt, c.IzUY * dt));
    }

    // Both conditions must hold: a can that has already fallen below -1 waits until its stand has
    // sunk past half of its 0.6 travel.
    if (c.KY < -1.0f && c.standHeight < -0.3f) {
        c.KX = 0.0f;
        c.KY = kRestHeight;
        c.KZ = 0.0f;
        if (c.object) {
            c.object->localPosition = {0.0f, 0.0f, kRestHeight};
            c.object->localRotation = engine::Quat(1, 0, 0, 0);
        }
        c.down = false;
        // The phase is shared: if another can is still falling, its next step launches it afresh
        // from where it is.
        fazaBanki = 0;
        if (basicModule::soundOn) playOneShot(bankaSound);
    }
}
