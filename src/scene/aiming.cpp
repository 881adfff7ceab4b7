#include "assets/aiming.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "aiming/joyCentr.h"
#include "aiming/joyStrelki.h"
#include "aiming/knFire.h"
#include "aiming/uprCamera.h"
#include "aiming/uprGilza.h"
#include "aiming/uprIndPatron.h"
#include "aiming/uprPistol.h"
#include "aiming/uprSmoke1.h"
#include "aiming/upravlenie.h"
#include "assets/pistol_models.h"
#include "core/pistols.h"
#include "scene/components.h"
#include "scene/parts.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::Vec3;

// The held pistol's frame: its origin sits in the grip, 0.1 below the line of the sights, so that in the
// raised pose (0.1 below the eye) the sights lie on the camera's axis. Every model's muzzle is here. The
// models are drawn a little under real size, so that the pistol held this close looks as at arm's length.
constexpr float kSightY = 0.1f;
constexpr float kMuzzleZ = 0.2f;
constexpr float kModelScale = 0.7f;
constexpr float kBoreY = kSightY - 0.02f * kModelScale;
constexpr float kDockZ = kMuzzleZ - 0.07f;  // where docked casings wait, inside every model's slide or barrel

GameObject& need(engine::Runtime& rt, const std::string& name) {
    GameObject* o = rt.scene().find(name);
    if (!o) throw std::logic_error("the scene has no " + name + " for the aiming to use");
    return *o;
}

GameObject& picture(engine::Runtime& rt, const std::string& name, Vec3 at, engine::Texture* texture) {
    GameObject& o = rt.scene().create(name);
    o.localPosition = at;
    engine::ScreenPicture p;
    p.texture = texture;
    p.enabled = false;  // shown only on request
    o.addPicture(p);
    return o;
}

void buildFlame(engine::Runtime& rt, GameObject& pistol, uprPistol& behaviour, const assets::AimingContent& c) {
    GameObject& fire = rt.scene().create("fire", &pistol);
    fire.localPosition = {0, kBoreY, kMuzzleZ + 0.005f};
    fire.localScale = {0.07f, 0.07f, 0.07f};
    fire.addRenderer(c.flameQuad, glow(c.flame));
    // Two tongues along the bore, upright and flat, for the flame seen from an angle.
    const std::pair<const char*, Vec3> tongues[] = {{"fireTongue1", {0, -90, 0}}, {"fireTongue2", {90, 0, 90}}};
    for (const auto& [name, angles] : tongues) {
        GameObject& t = rt.scene().create(name, &fire);
        t.localPosition = {0, 0, 0.7f};
        t.setLocalEulerAngles(angles);
        t.localScale = {1.5f, 0.6f, 1};
        t.addRenderer(c.flameQuad, glow(c.flameSide));
    }
    fire.setActive(false);

    GameObject& flash = rt.scene().create("vspishka", &pistol);
    flash.localPosition = {0, kBoreY, kMuzzleZ + 0.05f};
    engine::Light l;
    l.kind = engine::LightKind::Point;
    l.color = {1.0f, 0.72f, 0.35f, 1};
    l.intensity = 3.0f;
    l.range = 5.0f;
    flash.addLight(l);
    flash.setActive(false);

    behaviour.fire = &fire;
    behaviour.vspishka = &flash;
}

template <int N>
void casing(engine::Runtime& rt, GameObject& barrel, const assets::AimingContent& c) {
    GameObject& o = rt.scene().create("uprGilza" + std::to_string(N), &barrel);
    o.addRenderer(c.casing, look({0.86f, 0.66f, 0.30f, 1}));  // brass
    o.addSound();
    auto& g = rt.scene().addBehaviour<uprGilza<N>>(o);
    g.stvol = &barrel;
    g.gilzaSound = c.casingLandings;
}

template <int... I>
void casings(engine::Runtime& rt, GameObject& barrel, const assets::AimingContent& c,
             std::integer_sequence<int, I...>) {
    (casing<I + 1>(rt, barrel, c), ...);
}

void buildPistol(engine::Runtime& rt, GameObject& camera, const assets::AimingContent& c) {
    GameObject& pistol = rt.scene().create("uprPistol", &camera);
    // Settled lowered: nothing moves it before the first raise.
    pistol.localPosition = {0.1f, -0.2f, 0.31f};
    pistol.setLocalEulerAngles({20, 0, 60});
    auto& p = rt.scene().addBehaviour<uprPistol>(pistol);

    static_assert(assets::kPistolModelCount == core::kPistolCount, "a model for every pistol");
    assets::PistolModel m[core::kPistolCount];
    for (int i = 0; i < core::kPistolCount; ++i) {
        m[i] = assets::buildPistolModel(rt, i, core::pistolName(i), &pistol);
        m[i].root->localPosition = {0, kSightY, kMuzzleZ};
        m[i].root->localScale = {kModelScale, kModelScale, kModelScale};
    }
    p.PistolBeretta = m[0].root;
    p.PistolLuger = m[1].root;
    p.PistolColt = m[2].root;
    p.PistolPM = m[3].root;
    p.PistolDesert = m[4].root;
    p.BerettaZatvor1 = m[0].slideForward;
    p.BerettaZatvor2 = m[0].slideBack;
    p.LugerZatvor1 = m[1].slideForward;
    p.LugerZatvor2 = m[1].slideBack;
    p.ColtZatvor1 = m[2].slideForward;
    p.ColtZatvor2 = m[2].slideBack;
    p.PMZatvor1 = m[3].slideForward;
    p.PMZatvor2 = m[3].slideBack;
    p.DesertZatvor1 = m[4].slideForward;
    p.DesertZatvor2 = m[4].slideBack;
    p.BerettaKurok1 = m[0].hammerDown;
    p.BerettaKurok2 = m[0].hammerCocked;
    p.ColtKurok1 = m[2].hammerDown;
    p.ColtKurok2 = m[2].hammerCocked;
    p.PMKurok1 = m[3].hammerDown;
    p.PMKurok2 = m[3].hammerCocked;
    p.DesertKurok1 = m[4].hammerDown;
    p.DesertKurok2 = m[4].hammerCocked;

    buildFlame(rt, pistol, p, c);

    // The shot rides on the line of the sights, so at rest its ray runs through the middle of the screen
    // and the tilt sway and the recoil turn it with the pistol. Its behaviour comes with the range.
    GameObject& shot = rt.scene().create("raschetPuli", &pistol);
    shot.localPosition = {0, kSightY, kMuzzleZ};
    shot.addSound();

    // The barrel all models share, placed so that a docked casing (0.087 above it and 0.1 ahead) lies on
    // the bore, out of sight.
    GameObject& barrel = rt.scene().create("stvol", &pistol);
    barrel.localPosition = {0, kBoreY - 0.087f, kDockZ - 0.1f};
    casings(rt, barrel, c, std::make_integer_sequence<int, core::kLargestMagazine>{});
}

template <int N>
void cartridgeIcon(engine::Runtime& rt, const assets::AimingContent& c) {
    // A row along the top edge from the left corner, clear of the score line in the middle; the
    // cartridges stand close, each a little over the one before.
    GameObject& o = picture(rt, "uprIndPatron" + std::to_string(N),
                            {0.012f + 0.022f * static_cast<float>(N - 1), 0.82f, 3}, c.cartridge);
    rt.scene().addBehaviour<uprIndPatron<N>>(o);
}

template <int... I>
void cartridgeIcons(engine::Runtime& rt, const assets::AimingContent& c, std::integer_sequence<int, I...>) {
    (cartridgeIcon<I + 1>(rt, c), ...);
}

void buildControls(engine::Runtime& rt, const assets::AimingContent& c) {
    GameObject& input = rt.scene().create("upravlenie");
    input.addSound();
    auto& u = rt.scene().addBehaviour<upravlenie>(input);
    auto shot = [&](int p) { return assets::pistolShotSound(rt.resources(), p, core::pistolName(p)); };
    u.berettaSound = shot(0);
    u.lugerSound = shot(1);
    u.coltSound = shot(2);
    u.PMSound = shot(3);
    u.DesertSound = shot(4);

    // The knob is drawn over the base; the code places the anchors when the controls show.
    rt.scene().addBehaviour<joyStrelki>(picture(rt, "joyStrelki", {0.8f, 0.3f, 2}, c.stickBase));
    rt.scene().addBehaviour<joyCentr>(picture(rt, "joyCentr", {0.8f, 0.3f, 3}, c.stickKnob));
    // The fire button takes its label in the language of the moment when it shows.
    auto& button = rt.scene().addBehaviour<knFire>(picture(rt, "knFire", {0.15f, 0.3f, 2}, nullptr));
    button.textureRus = c.fireButton.rus;
    button.textureEng = c.fireButton.eng;
}

void buildSmoke(engine::Runtime& rt, GameObject& pistol, const assets::AimingContent& c) {
    GameObject& smoke = rt.scene().create("uprSmoke1");
    auto& s = rt.scene().addBehaviour<uprSmoke1>(smoke);
    s.fire = pistol.child("fire");
    engine::Material puff = glow(c.smokePuff);
    puff.color = {0.78f, 0.78f, 0.80f, 0.3f};
    for (int i = 0; i < uprSmoke1::kPuffs; ++i) {
        GameObject& o = rt.scene().create("Smok" + std::to_string(i + 1), &smoke);
        o.addRenderer(c.puff, puff);
        o.setLocalEulerAngles({0, 0, static_cast<float>(i) * 47.0f});  // each puff starts at its own turn
        o.setActive(false);
        s.Smok[static_cast<size_t>(i)] = &o;
    }
}

}  // namespace

void buildAiming(engine::Runtime& rt) {
    const assets::AimingContent content = assets::aimingContent(rt.resources());

    GameObject& camera = need(rt, "uprCamera");
    rt.scene().addBehaviour<uprCamera>(camera).podsvetka = &need(rt, "podsvetka");

    buildControls(rt, content);
    buildPistol(rt, camera, content);
    cartridgeIcons(rt, content, std::make_integer_sequence<int, core::kLargestMagazine>{});
    buildSmoke(rt, *camera.child("uprPistol"), content);
}

}  // namespace scene
