// The menu, the two confirmations with their mask, the menu pistol and the splash.
//
// Layout on the 800 x 480 reference screen (pixels, origin bottom left): the exercise grid in the middle
// (x 196-604, y 208-411), the record settings (pistol, distance, aiming mode) in a column on the left and
// the control settings (firing method, stick side, sensitivity) on the right, the menu pistol turning in
// the gap above the grid, and below it the best-result line, the task line and the start button between
// the sound and vibration buttons (bottom left) and the privacy-policy button (bottom right). The range
// shows through everywhere else.

#include "assets/menu.h"

#include <string>
#include <type_traits>

#include "assets/pistol_models.h"
#include "core/language.h"
#include "core/pistols.h"
#include "menu/PistolDemo.h"
#include "menu/exitFire.h"
#include "menu/exitFireNo.h"
#include "menu/exitFireYes.h"
#include "menu/exitGame.h"
#include "menu/exitGameNo.h"
#include "menu/exitGameYes.h"
#include "menu/helpMishen.h"
#include "menu/hightScore.h"
#include "menu/maskaZatenen.h"
#include "menu/menyChuv.h"
#include "menu/menyDistance.h"
#include "menu/menyMarkerMishen.h"
#include "menu/menyMesto.h"
#include "menu/menyMishen.h"
#include "menu/menyPistol.h"
#include "menu/menyPlay.h"
#include "menu/menyPolicy.h"
#include "menu/menyRejim.h"
#include "menu/menySound.h"
#include "menu/menyVibro.h"
#include "menu/menyVistrel.h"
#include "menu/zastavka.h"
#include "scene/menu_layout.h"
#include "scene/parts.h"
#include "scene/screen_text.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::Runtime;

GameObject& element(Runtime& rt, const std::string& name, engine::Vec2 reference, float depth) {
    GameObject& o = rt.scene().create(name);
    o.localPosition = {reference.x / core::kReferenceWidth, reference.y / core::kReferenceHeight, depth};
    return o;
}

// A picture that waits hidden for its show request, with its own sound source.
GameObject& button(Runtime& rt, const std::string& name, engine::Vec2 reference,
                   float depth = menu_layout::kMenuDepth) {
    GameObject& o = element(rt, name, reference, depth);
    engine::ScreenPicture p;
    p.enabled = false;
    o.addPicture(p);
    o.addSound();
    return o;
}

GameObject& line(Runtime& rt, const std::string& name, engine::Vec2 reference, float depth, engine::Color color) {
    GameObject& o = element(rt, name, reference, depth);
    o.addText(hiddenScreenText(color, engine::TextAnchor::MiddleCenter));
    o.addSound();
    return o;
}

// The picture a button shows before its first picture step, and keeps while a stored value has none.
void startPicture(engine::Behaviour& b, bool russian, engine::Texture* rus, engine::Texture* eng) {
    b.gameObject().picture->texture = russian ? rus : eng;
}

void buildSettingButtons(Runtime& rt, engine::SoundClip* click, bool russian) {
    auto& res = rt.resources();
    using L = menu_layout::Place;

    auto& pistol = rt.scene().addBehaviour<menyPistol>(button(rt, "menyPistol", menu_layout::at(L::Pistol)));
    const char* rus[] = {"БЕРЕТТА", "ЛЮГЕР", "КОЛЬТ", "ПМ", "ДЕЗЕРТ"};
    const char* eng[] = {"BERETTA", "LUGER", "COLT", "PM", "DESERT"};
    engine::Texture** rusFields[] = {&pistol.textureBerettaRus, &pistol.textureLugerRus, &pistol.textureColtRus,
                                     &pistol.texturePMRus, &pistol.textureDesertRus};
    engine::Texture** engFields[] = {&pistol.textureBerettaEng, &pistol.textureLugerEng, &pistol.textureColtEng,
                                     &pistol.texturePMEng, &pistol.textureDesertEng};
    static_assert(std::extent_v<decltype(rus)> == core::kPistolCount &&
                  std::extent_v<decltype(eng)> == core::kPistolCount &&
                  std::extent_v<decltype(rusFields)> == core::kPistolCount &&
                  std::extent_v<decltype(engFields)> == core::kPistolCount);
    for (int i = 0; i < core::kPistolCount; ++i) {
        auto pic =
            assets::menuSettingPicture(res, "menyPistol" + core::pistolName(i), "ПИСТОЛЕТ", rus[i], "PISTOL", eng[i]);
        *rusFields[i] = pic.rus;
        *engFields[i] = pic.eng;
    }
    pistol.clickSound = click;
    startPicture(pistol, russian, pistol.textureBerettaRus, pistol.textureBerettaEng);

    auto& distance = rt.scene().addBehaviour<menyDistance>(button(rt, "menyDistance", menu_layout::at(L::Distance)));
    auto d15 = assets::menuSettingPicture(res, "menyDistance15", "ДИСТАНЦИЯ", "15 М", "DISTANCE", "15 M");
    auto d25 = assets::menuSettingPicture(res, "menyDistance25", "ДИСТАНЦИЯ", "25 М", "DISTANCE", "25 M");
    distance.texture15Rus = d15.rus;
    distance.texture25Rus = d25.rus;
    distance.texture15Eng = d15.eng;
    distance.texture25Eng = d25.eng;
    distance.clickSound = click;
    startPicture(distance, russian, d15.rus, d15.eng);

    auto& rejim = rt.scene().addBehaviour<menyRejim>(button(rt, "menyRejim", menu_layout::at(L::AimingMode)));
    auto a = assets::menuSettingPicture(res, "menyRejimA", "ПРИЦЕЛИВАНИЕ", "ДЖОЙСТИК", "AIMING", "JOYSTICK");
    auto s = assets::menuSettingPicture(res, "menyRejimS", "ПРИЦЕЛИВАНИЕ", "ДЖОЙСТИК\n+ НАКЛОН", "AIMING",
                                        "JOYSTICK\n+ TILT");
    rejim.textureRusA = a.rus;
    rejim.textureRusS = s.rus;
    rejim.textureEngA = a.eng;
    rejim.textureEngS = s.eng;
    rejim.clickSound = click;
    startPicture(rejim, russian, a.rus, a.eng);

    auto& vistrel = rt.scene().addBehaviour<menyVistrel>(button(rt, "menyVistrel", menu_layout::at(L::FiringMethod)));
    auto vOt = assets::menuSettingPicture(res, "menyVistrelOt", "ВЫСТРЕЛ", "ОТПУСКАНИЕМ", "SHOT", "ON RELEASE");
    auto vNa = assets::menuSettingPicture(res, "menyVistrelNa", "ВЫСТРЕЛ", "КНОПКОЙ", "SHOT", "FIRE BUTTON");
    vistrel.textureVOtRus = vOt.rus;
    vistrel.textureVNaRus = vNa.rus;
    vistrel.textureVOtEng = vOt.eng;
    vistrel.textureVNaEng = vNa.eng;
    vistrel.clickSound = click;
    startPicture(vistrel, russian, vOt.rus, vOt.eng);

    auto& mesto = rt.scene().addBehaviour<menyMesto>(button(rt, "menyMesto", menu_layout::at(L::StickSide)));
    auto ln = assets::menuStickSidePicture(res, true, true), pn = assets::menuStickSidePicture(res, false, true);
    auto lo = assets::menuStickSidePicture(res, true, false), po = assets::menuStickSidePicture(res, false, false);
    mesto.textureDLNRus = ln.rus;
    mesto.textureDPNRus = pn.rus;
    mesto.textureDLNEng = ln.eng;
    mesto.textureDPNEng = pn.eng;
    mesto.textureDLORus = lo.rus;
    mesto.textureDPORus = po.rus;
    mesto.textureDLOEng = lo.eng;
    mesto.textureDPOEng = po.eng;
    mesto.clickSound = click;
    startPicture(mesto, russian, po.rus, po.eng);

    auto& chuv = rt.scene().addBehaviour<menyChuv>(button(rt, "menyChuv", menu_layout::at(L::Sensitivity)));
    engine::Texture** chuvRus[] = {&chuv.textureChuv1Rus, &chuv.textureChuv2Rus, &chuv.textureChuv3Rus,
                                   &chuv.textureChuv4Rus, &chuv.textureChuv5Rus};
    engine::Texture** chuvEng[] = {&chuv.textureChuv1Eng, &chuv.textureChuv2Eng, &chuv.textureChuv3Eng,
                                   &chuv.textureChuv4Eng, &chuv.textureChuv5Eng};
    for (int level = 1; level <= 5; ++level) {
        auto pic = assets::menuSensitivityPicture(res, level);
        *chuvRus[level - 1] = pic.rus;
        *chuvEng[level - 1] = pic.eng;
    }
    chuv.clickSound = click;
    startPicture(chuv, russian, chuv.textureChuv3Rus, chuv.textureChuv3Eng);

    auto& sound = rt.scene().addBehaviour<menySound>(button(rt, "menySound", menu_layout::at(L::Sound)));
    sound.textureOn = assets::menuIconPicture(res, assets::MenuIcon::Sound, true);
    sound.textureOff = assets::menuIconPicture(res, assets::MenuIcon::Sound, false);
    sound.clickSound = click;
    startPicture(sound, russian, sound.textureOn, sound.textureOn);

    auto& vibro = rt.scene().addBehaviour<menyVibro>(button(rt, "menyVibro", menu_layout::at(L::Vibration)));
    vibro.textureOn = assets::menuIconPicture(res, assets::MenuIcon::Vibration, true);
    vibro.textureOff = assets::menuIconPicture(res, assets::MenuIcon::Vibration, false);
    vibro.clickSound = click;
    startPicture(vibro, russian, vibro.textureOn, vibro.textureOn);
}

template <int N>
void buildExerciseButton(Runtime& rt, engine::SoundClip* click) {
    const engine::Vec2 at = menyMarkerMishen::kGrid[N - 1];
    GameObject& o =
        button(rt, "menyMishen" + std::to_string(N), {at.x * core::kReferenceWidth, at.y * core::kReferenceHeight});
    o.picture->texture = assets::menuExercisePicture(rt.resources(), N);
    rt.scene().addBehaviour<menyMishen<N>>(o).clickSound = click;
}

template <int... N>
void buildExerciseButtons(Runtime& rt, engine::SoundClip* click, std::integer_sequence<int, N...>) {
    (buildExerciseButton<N + 1>(rt, click), ...);
}

void buildMenuPistol(Runtime& rt) {
    // Rides on the camera, so it stays in the same place on the screen at either distance.
    GameObject* camera = rt.scene().find("uprCamera");
    GameObject& demo = rt.scene().create("PistolDemo", camera);
    demo.localPosition = menu_layout::kPistolInView;
    if (!camera) demo.localPosition += menu_layout::kCameraAtRest;
    // Lit by a lamp of its own, so the dark models read against the dark ceiling.
    GameObject& lamp = rt.scene().create("svetPistolDemo", camera);
    lamp.localPosition = menu_layout::kPistolLamp;
    if (!camera) lamp.localPosition += menu_layout::kCameraAtRest;
    lamp.addLight({engine::LightKind::Point, {1.0f, 0.97f, 0.92f, 1}, 1.6f, 0.6f});
    auto& b = rt.scene().addBehaviour<PistolDemo>(demo);
    GameObject** models[] = {&b.PistolBeretta, &b.PistolLuger, &b.PistolColt, &b.PistolPM, &b.PistolDesert};
    static_assert(std::extent_v<decltype(models)> == core::kPistolCount);
    for (int i = 0; i < core::kPistolCount; ++i) {
        assets::PistolModel model = assets::buildPistolModel(rt, i, core::pistolName(i), &demo);
        if (!model.root) continue;
        // Turns about its own middle, and waits switched off for the first frame step.
        model.root->localScale = engine::Vec3(menu_layout::kPistolScale);
        model.root->localPosition = -model.center * menu_layout::kPistolScale;
        model.root->setActive(false);
        *models[i] = model.root;
    }
}

template <typename Text>
Text& confirmationText(Runtime& rt, const std::string& name, menu_layout::Place place, engine::Color color) {
    return rt.scene().addBehaviour<Text>(
        line(rt, name, menu_layout::at(place), menu_layout::kConfirmationDepth, color));
}

}  // namespace

void buildMenu(Runtime& rt, const SceneSettings& settings) {
    auto& res = rt.resources();
    using L = menu_layout::Place;
    engine::SoundClip* click = assets::menuClickSound(res);
    const bool russian = core::isRussianLanguage(rt.languageName());

    buildExerciseButtons(rt, click, std::make_integer_sequence<int, 8>{});
    buildSettingButtons(rt, click, russian);

    rt.scene().addBehaviour<hightScore>(
        line(rt, "hightScore", menu_layout::at(L::BestResult), menu_layout::kMenuDepth, {1, 1, 1, 1}));

    // In front of the buttons, so the band lies across the chosen picture; presses go through it.
    GameObject& marker = button(
        rt, "menyMarkerMishen",
        {menyMarkerMishen::kGrid[0].x * core::kReferenceWidth, menyMarkerMishen::kGrid[0].y * core::kReferenceHeight},
        menu_layout::kMarkerDepth);
    marker.picture->texture = assets::menuMarkerPicture(res);
    rt.scene().addBehaviour<menyMarkerMishen>(marker);

    auto& play = rt.scene().addBehaviour<menyPlay>(button(rt, "menyPlay", menu_layout::at(L::Start)));
    auto start = assets::menuStartPicture(res);
    play.textureRus = start.rus;
    play.textureEng = start.eng;
    play.vzvodSound = assets::menuCockingSound(res);
    startPicture(play, russian, start.rus, start.eng);

    rt.scene().addBehaviour<helpMishen>(
        line(rt, "helpMishen", menu_layout::at(L::Task), menu_layout::kMenuDepth, {1.0f, 0.85f, 0.35f, 1}));

    // Its picture never changes once made: the language is known when the scene is built.
    GameObject& policyObject = button(rt, "menyPolicy", menu_layout::at(L::Policy));
    auto policyPictures = assets::menuPolicyPicture(res);
    policyObject.picture->texture = russian ? policyPictures.rus : policyPictures.eng;
    auto& policy = rt.scene().addBehaviour<menyPolicy>(policyObject);
    policy.clickSound = click;
    policy.policyAddress = settings.privacyPolicyAddress;

    buildMenuPistol(rt);

    const engine::Color question{1.0f, 0.85f, 0.35f, 1}, answer{1, 1, 1, 1};
    confirmationText<exitFire>(rt, "exitFire", L::Question, question);
    confirmationText<exitFireNo>(rt, "exitFireNo", L::No, answer).clickSound = click;
    confirmationText<exitFireYes>(rt, "exitFireYes", L::Yes, answer).clickSound = click;
    confirmationText<exitGame>(rt, "exitGame", L::Question, question);
    confirmationText<exitGameNo>(rt, "exitGameNo", L::No, answer).clickSound = click;
    confirmationText<exitGameYes>(rt, "exitGameYes", L::Yes, answer).clickSound = click;

    // The mask lies in front of the menu and catches presses, so a press under an open confirmation reaches
    // only the answers. It comes after the questions in scene order, so it shows in the frame step in which
    // they do.
    GameObject& mask =
        button(rt, "maskaZatenen", {core::kReferenceWidth / 2, core::kReferenceHeight / 2}, menu_layout::kMaskDepth);
    mask.picture->texture = assets::menuMaskPicture(res);
    mask.picture->color = {1, 1, 1, 0.62f};
    mask.picture->catchesPresses = true;
    rt.scene().addBehaviour<maskaZatenen>(mask);

    // The splash alone starts shown, in front of everything but the confirmations. While it shows it takes
    // the presses meant for the menu it hides; a question asked over it lies in front and is answered.
    GameObject& splash =
        element(rt, "zastavka", {core::kReferenceWidth / 2, core::kReferenceHeight / 2}, menu_layout::kSplashDepth);
    engine::ScreenPicture p;
    p.texture = assets::menuSplashPicture(res, russian);
    p.color = {1, 1, 1, 1};
    p.catchesPresses = true;
    splash.addPicture(p);
    rt.scene().addBehaviour<zastavka>(splash);
}

}  // namespace scene
