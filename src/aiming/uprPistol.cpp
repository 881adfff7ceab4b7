/*
 * Animates the held pistol: Update shows the chosen model, sways it with the device's tilt, moves
 * it between its lowered and raised places, advances the shot, sets the slide and hammer parts and
 * plays the recoil, in that order. The steps meet in shared state: firing phase 1, set from
 * outside, starts a shot; phase 3 starts the recoil, the smoke and a casing; and the slide state
 * left by the motion or the shot is shown in the same frame.
 */
#include "aiming/uprPistol.h"

#include <array>
#include <utility>

#include "aiming/uprGilza.h"
#include "aiming/uprSmoke1.h"
#include "aiming/upravlenie.h"
#include "core/BuferCJ.h"
#include "core/basicModule.h"
#include "core/pistols.h"
#include "engine/runtime.h"
#include "range/raschetPuli.h"
#include "results/rezultat.h"

namespace {

void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Casing N's state, for N = 1..15; a number outside the pool changes nothing.
template <int... N>
void ejectCasing(int number, std::integer_sequence<int, N...>) {
    ((number == N + 1 ? (void)(uprGilza<N + 1>::sost_Object_New = 1) : (void)0), ...);
}

}  // namespace

void uprPistol::Start() { showModel(); }

void uprPistol::showModel() {
    // The order here is the pistol number, so it must agree with selectPistol.
    const std::array<engine::GameObject*, core::kPistolCount> models{PistolBeretta, PistolLuger, PistolColt, PistolPM,
                                                                     PistolDesert};
    const int p = basicModule::selectPistol;
    if (p < 0 || p >= core::kPistolCount) return;
    for (int i = 0; i < core::kPistolCount; ++i) show(models[static_cast<size_t>(i)], i == p);
}

// Adds the current sway to the recoil's pitch; recoil runs after tiltSway and would otherwise wipe
// the sway out.
engine::Quat uprPistol::swayRotation(float pitch) const {
    return basicModule::simulatorOn ? engine::euler(pitch + TekP_X, -TekP_Y, 0.0f) : engine::euler(pitch, 0.0f, 0.0f);
}

void uprPistol::Update() {
    showModel();
    if (basicModule::simulatorOn && basicModule::podPistol) tiltSway();
    if (podPistolTek != basicModule::podPistol) motion();
    firingPhase();
    applySlide();
    recoil();
}

// The tilt's difference from the rest tilt, times 12, is the target in degrees, and each frame
// covers a fifth of the gap: a difference of 0.5 gives a target of 6, and the sway goes from 0 to
// 1.2, then 2.16.
void uprPistol::tiltSway() {
    const engine::Vec3 a = engine::input().acceleration();
    TekA_Y = a.x + dobUgX;
    TekA_X = a.y + dobUgY;
    CelP_Y = (TekA_Y - NachA_Y) * 12.0f;
    CelP_X = (TekA_X - NachA_X) * 12.0f;
    engine::setIfFinite(TekP_X, TekP_X + (CelP_X - TekP_X) / 5.0f);
    engine::setIfFinite(TekP_Y, TekP_Y + (CelP_Y - TekP_Y) / 5.0f);
    gameObject().localRotation = engine::euler(TekP_X, -TekP_Y, 0.0f);
}

// Called each frame until podPistolTek equals the request, so the arrival branches, which set it,
// run once per raise or lowering.
void uprPistol::motion() {
    engine::GameObject& o = gameObject();
    const float step = 0.2f * engine::deltaTime();
    if (basicModule::podPistol) {
        pozPistol = o.localPosition;
        if (!engine::sameVector(pozPistol, pozPistolPod)) {
            o.localPosition = engine::moveTowards(pozPistol, pozPistolPod, step);
            // The turn follows the sideways distance left: 20 and 60 degrees at the lowered x of
            // 0.1, the pose a lowering ends in, and none at the raised x of 0.
            o.localRotation = engine::euler(200.0f * pozPistol.x, 0.0f, 600.0f * pozPistol.x);
            drawJitter();
            polZatvorNew = 1;
        } else {
            BuferCJ::BannerOff = true;
            basicModule::timeFire = 0.0f;
            upravlenie::sost_Object_New = true;
            o.localRotation = engine::Quat(1, 0, 0, 0);
            o.localPosition = pozPistolPod;
            podPistolTek = basicModule::podPistol;
            // The tilt on arrival becomes the rest tilt, so the sway starts from zero however the
            // device is held.
            if (basicModule::simulatorOn) {
                const engine::Vec3 a = engine::input().acceleration();
                NachA_Y = a.x;
                NachA_X = a.y;
                TekA_Y = NachA_Y;
                TekA_X = NachA_X;
                CelP_X = CelP_Y = TekP_X = TekP_Y = 0.0f;
            }
        }
    } else {
        // Cleared from the first frame of the lowering, not on arrival.
        upravlenie::sost_Object_New = false;
        pozPistol = o.localPosition;
        if (!engine::sameVector(pozPistol, pozPistolOp)) {
            o.localPosition = engine::moveTowards(pozPistol, pozPistolOp, step);
            const float x0 = pozPistol.x;
            o.localRotation = basicModule::simulatorOn ? engine::euler(200.0f * x0 + TekP_X, -TekP_Y, 600.0f * x0)
                                                       : engine::euler(200.0f * x0, 0.0f, 600.0f * x0);
        } else {
            o.localRotation = engine::euler(20.0f, 0.0f, 60.0f);
            o.localPosition = pozPistolOp;
            podPistolTek = basicModule::podPistol;
        }
    }
}

// Phases 2 and 4 wait 0.05 and 0.08 seconds on the same timer, so each must zero it before moving
// on, or the next wait would be cut short.
void uprPistol::firingPhase() {
    const float dt = engine::deltaTime();
    switch (fazaVistrel) {
        case 1:
            rezultat::sost_Object_New = false;
            polZatvorNew = 0;
            fazaVistrel = 2;
            if (basicModule::kolPatron >= 1) basicModule::kolPatron -= 1;
            raschetPuli::Kontrol = true;
            break;
        case 2:
            zadMehanizm += dt;
            if (zadMehanizm >= 0.05f) {
                zadMehanizm = 0.0f;
                fazaVistrel = 3;
            }
            break;
        case 3:
            show(fire, true);
            show(vspishka, true);
            uprSmoke1::aktive_Object = true;
            polZatvorNew = 2;
            fazaVistrel = 4;
            fazaOtdacha = 1;
            // Phase 1 has already taken the cartridge off, so one is added back: firing with 15
            // left makes the count 14 and ejects casing 15.
            ejectCasing(basicModule::kolPatron + 1, std::make_integer_sequence<int, core::kLargestMagazine>{});
            break;
        case 4:
            zadMehanizm += dt;
            if (zadMehanizm >= 0.08f) {
                show(fire, false);
                show(vspishka, false);
                zadMehanizm = 0.0f;
                fazaVistrel = 5;
            }
            break;
        case 5:
            // After the last cartridge the slide stays back, as phase 3 left it.
            if (basicModule::kolPatron >= 1) polZatvorNew = 1;
            if (basicModule::vibroOn) engine::vibrate(120);
            fazaVistrel = 0;
            break;
        default:
            break;
    }
}

// Sets the parts of all five pistols, not just the visible one, so a pistol chosen later appears
// with the right slide. The Luger has no hammer parts.
void uprPistol::applySlide() {
    if (polZatvorNew == polZatvorTek) return;
    // Slide forward, slide back, hammer down, hammer cocked, for each state.
    static constexpr bool kParts[3][4] = {
        {true, false, true, false}, {true, false, false, true}, {false, true, false, true}};
    const int s = polZatvorNew;
    if (s >= 0 && s <= 2) {
        const bool* v = kParts[s];
        show(BerettaZatvor1, v[0]), show(BerettaZatvor2, v[1]), show(BerettaKurok1, v[2]), show(BerettaKurok2, v[3]);
        show(LugerZatvor1, v[0]), show(LugerZatvor2, v[1]);
        show(ColtZatvor1, v[0]), show(ColtZatvor2, v[1]), show(ColtKurok1, v[2]), show(ColtKurok2, v[3]);
        show(PMZatvor1, v[0]), show(PMZatvor2, v[1]), show(PMKurok1, v[2]), show(PMKurok2, v[3]);
        show(DesertZatvor1, v[0]), show(DesertZatvor2, v[1]), show(DesertKurok1, v[2]), show(DesertKurok2, v[3]);
    }
    polZatvorTek = polZatvorNew;
}

void uprPistol::recoil() {
    engine::GameObject& o = gameObject();
    if (fazaOtdacha == 1) {
        o.localPosition = {0.0f, -0.1f, 0.23f};
        o.localRotation = swayRotation(-4.0f);
        fazaOtdacha = 2;
        drawJitter();
    } else if (fazaOtdacha == 2) {
        pozPistol = o.localPosition;
        if (!engine::sameVector(pozPistol, pozPistolPod)) {
            o.localPosition = engine::moveTowards(pozPistol, pozPistolPod, 0.1f * engine::deltaTime());
            o.localRotation = swayRotation((0.25f - pozPistol.z) * -200.0f);
        } else {
            o.localRotation = swayRotation(0.0f);
            o.localPosition = pozPistolPod;
            fazaOtdacha = 0;
        }
    }
}

// Draws an offset of 0.01 to 0.03 with a random sign for each axis. tiltSway multiplies it by 12,
// so the sway settles 0.12 to 0.36 degrees off until the next draw.
void uprPistol::drawJitter() {
    engine::Random& r = engine::random();
    dobUgX = r.range(1.0f, 3.0f) / 100.0f;
    dobUgY = r.range(1.0f, 3.0f) / 100.0f;
    smUgX = r.range(0, 2);
    smUgY = r.range(0, 2);
    if (smUgX == 1) dobUgX = -dobUgX;
    if (smUgY == 1) dobUgY = -dobUgY;
}
