// The eight setting buttons and the privacy-policy button.
#include <gtest/gtest.h>

#include <functional>

#include "app/privacy_address.h"
#include "core/basicModule.h"
#include "menu/menyChuv.h"
#include "menu/menyPistol.h"
#include "menu/menyPolicy.h"
#include "menu/menySound.h"
#include "menu_run.h"

using menu_test::MenuRun;

namespace {

// Presses the setting buttons in a running menu and compares the setting in basicModule, its store
// entry, the button's picture and its click. A press changes the setting and raises saveDan; the
// next frame writes the store and lowers the flag, so a store check needs a frame after the press,
// which a tap includes. Language, screen size and stored values must be given before the run is
// built, while a setting can be changed directly once it exists. A Press row is one such press:
// before prepares the setting inside the new run, and setting reads it back as an int, so that
// bools, floats and ints share one table and after serves for both memory and store.
struct Press {
    const char* button;
    const char* key;               // its store entry
    std::function<void()> before;  // the setting before the press
    std::function<int()> setting;  // read back as stored
    int after;
    const char* picture;  // the English picture after the press
};

// The store keeps switches as 1 and 0, so a bool has to be turned into the same form before it is
// compared.
int stored(bool b) { return b ? 1 : 0; }

}  // namespace

TEST(SettingButtons, APressChangesShowsAndStoresItsSettingAndClicks) {
    // Rows with an empty before start from the defaults; the others mostly test the way back, such
    // as pistol 4 to 0 and sensitivity 5 to 1. The third menyMesto row has firing method 1,
    // because that picture depends on both settings: LO becomes LN for the same stick side.
    const Press cases[] = {
        {"menyPistol", "selectPistol", [] {}, [] { return basicModule::selectPistol; }, 1, "menyPistolLugerEng"},
        {"menyPistol", "selectPistol", [] { basicModule::selectPistol = 4; }, [] { return basicModule::selectPistol; },
         0, "menyPistolBerettaEng"},
        {"menyDistance", "fireDistance", [] {}, [] { return basicModule::fireDistance; }, 25, "menyDistance25Eng"},
        {"menyDistance", "fireDistance", [] { basicModule::fireDistance = 25; },
         [] { return basicModule::fireDistance; }, 15, "menyDistance15Eng"},
        {"menyRejim", "simOn", [] {}, [] { return stored(basicModule::simulatorOn); }, 1, "menyRejimSEng"},
        {"menyRejim", "simOn", [] { basicModule::simulatorOn = true; }, [] { return stored(basicModule::simulatorOn); },
         0, "menyRejimAEng"},
        {"menyVistrel", "fireMetod", [] {}, [] { return basicModule::fireMetod; }, 1, "menyVistrelNaEng"},
        {"menyVistrel", "fireMetod", [] { basicModule::fireMetod = 1; }, [] { return basicModule::fireMetod; }, 0,
         "menyVistrelOtEng"},
        {"menyMesto", "joyMesto", [] {}, [] { return basicModule::joyMesto; }, 1, "menyMestoLOEng"},
        {"menyMesto", "joyMesto", [] { basicModule::joyMesto = 1; }, [] { return basicModule::joyMesto; }, 0,
         "menyMestoPOEng"},
        {"menyMesto", "joyMesto", [] { basicModule::fireMetod = 1; }, [] { return basicModule::joyMesto; }, 1,
         "menyMestoLNEng"},
        {"menyChuv", "chuvUpr", [] {}, [] { return static_cast<int>(basicModule::chuvUpr); }, 4, "menyChuv4Eng"},
        {"menyChuv", "chuvUpr", [] { basicModule::chuvUpr = 5; }, [] { return static_cast<int>(basicModule::chuvUpr); },
         1, "menyChuv1Eng"},
        {"menyVibro", "vibrOn", [] {}, [] { return stored(basicModule::vibroOn); }, 0, "menyVibroOff"},
        {"menyVibro", "vibrOn", [] { basicModule::vibroOn = false; }, [] { return stored(basicModule::vibroOn); }, 1,
         "menyVibroOn"},
    };
    for (const Press& c : cases) {
        MenuRun run;
        // Must come after the run is built, because start-up loads the settings from the store and
        // would overwrite a value set earlier.
        c.before();
        run.frames(1);
        run.tap(c.button);
        EXPECT_EQ(c.setting(), c.after) << c.button;
        // The fallback -99 equals no expected value, so a missing entry fails instead of passing
        // by chance.
        EXPECT_EQ(run.store().getInt(c.key, -99), c.after) << c.button << " stored";
        EXPECT_FALSE(basicModule::saveDan) << c.button;
        EXPECT_EQ(run.pictureOf(c.button), c.picture) << c.button;
        EXPECT_EQ(run.soundsFrom(c.button), 1) << c.button;
    }
}

TEST(SettingButtons, FivePistolPressesGoRoundAndEachIsStored) {
    MenuRun run;
    // One run serves all five presses, so each continues from the last: 0 to 1, up to 4, then
    // round to 0.
    for (int expected : {1, 2, 3, 4, 0}) {
        run.tap("menyPistol");
        EXPECT_EQ(basicModule::selectPistol, expected);
        EXPECT_EQ(run.store().getInt("selectPistol", -1), expected);
    }
    EXPECT_EQ(run.soundsFrom("menyPistol"), 5);
}

TEST(SettingButtons, TheStoreFollowsWithinTheFrameAfterThePress) {
    MenuRun run;
    auto& b = run.behaviour<menyPistol>("menyPistol");
    // Called directly, because a tap would step a frame and the save request would be gone before
    // it could be seen.
    b.OnPress();
    EXPECT_TRUE(basicModule::saveDan);
    run.frames(1);
    EXPECT_EQ(run.store().getInt("selectPistol", -1), 1);
}

TEST(SettingButtons, TheSoundButtonClicksOnlyWhenItTurnsSoundOn) {
    MenuRun run;
    run.tap("menySound");
    EXPECT_FALSE(basicModule::soundOn);
    // The click depends on the setting after the change: switching off is silent, switching on is
    // heard.
    EXPECT_EQ(run.soundsFrom("menySound"), 0);
    EXPECT_EQ(run.pictureOf("menySound"), "menySoundOff");
    // The entry is spelt sounOn; a lookup under soundOn would give the fallback.
    EXPECT_EQ(run.store().getInt("sounOn", -1), 0);
    run.tap("menySound");
    EXPECT_TRUE(basicModule::soundOn);
    EXPECT_EQ(run.soundsFrom("menySound"), 1);
    EXPECT_EQ(run.pictureOf("menySound"), "menySoundOn");
}

TEST(SettingButtons, WithSoundOffTheOthersChangeAndStoreSilently) {
    MenuRun run;
    // Set directly instead of through the sound button, so the run has played nothing when the
    // taps begin.
    basicModule::soundOn = false;
    for (const char* b :
         {"menyPistol", "menyDistance", "menyRejim", "menyVistrel", "menyMesto", "menyChuv", "menyVibro"})
        run.tap(b);
    EXPECT_EQ(basicModule::selectPistol, 1);
    EXPECT_EQ(basicModule::fireDistance, 25);
    EXPECT_TRUE(basicModule::simulatorOn);
    EXPECT_EQ(basicModule::fireMetod, 1);
    EXPECT_EQ(basicModule::joyMesto, 1);
    EXPECT_EQ(basicModule::chuvUpr, 4.0f);
    EXPECT_FALSE(basicModule::vibroOn);
    EXPECT_EQ(run.store().getInt("vibrOn", -1), 0);
    // The whole list is checked, not a count per button, so a sound from another source would fail
    // the test too.
    EXPECT_TRUE(run.rt().sounds.empty());
}

TEST(SettingButtons, HiddenButtonsDoNothing) {
    MenuRun run;
    run.tap("menyPlay");  // the series hides the menu
    ASSERT_FALSE(run.shown("menyPistol"));
    run.tap("menyPistol");
    // Calling the behaviours directly goes round the hit test, so this shows that the buttons
    // themselves refuse a press while hidden.
    for (const char* b :
         {"menyPistol", "menyDistance", "menyRejim", "menyVistrel", "menyMesto", "menyChuv", "menySound", "menyVibro"})
        for (engine::Behaviour* behaviour : run.object(b).behaviours()) behaviour->OnPress();
    // The policy button acts on release, so that is the call it has to ignore.
    run.behaviour<menyPolicy>("menyPolicy").OnRelease();
    EXPECT_FALSE(basicModule::saveDan);
    EXPECT_EQ(basicModule::selectPistol, 0);
    EXPECT_EQ(basicModule::fireDistance, 15);
    EXPECT_FALSE(basicModule::simulatorOn);
    EXPECT_EQ(basicModule::chuvUpr, 3.0f);
    EXPECT_TRUE(basicModule::soundOn);
    EXPECT_TRUE(basicModule::vibroOn);
    EXPECT_TRUE(run.rt().opened.empty());
    // Counted by button, because the click of the start button is already in the list.
    for (const char* b : {"menyPistol", "menySound", "menyPolicy"}) EXPECT_EQ(run.soundsFrom(b), 0) << b;
}

TEST(SettingButtons, StoredValuesOutsideTheCyclesBehaveAsTheButtonsSay) {
    testing_support::RunOptions o;
    // The values are put into the store before the run starts, so they arrive through loading as a
    // player's would.
    o.storePath = menu_test::storeWith("menu-out-of-range",
                                       {{"fireDistance", 20}, {"chuvUpr", 7}, {"fireMetod", 2}, {"selectPistol", 5}});
    MenuRun run(o);
    // Distance 20 shows the 25 pictures; sensitivity 7, pistol 5 and firing method 2 keep the scene's pictures on
    // the buttons that have no case for them.
    EXPECT_EQ(run.pictureOf("menyDistance"), "menyDistance25Eng");
    EXPECT_EQ(run.pictureOf("menyChuv"), "menyChuv3Eng");
    EXPECT_EQ(run.pictureOf("menyPistol"), "menyPistolBerettaEng");
    // For method 2 this button shows the same picture as for method 1, while the stick-side button
    // below has no case for it.
    EXPECT_EQ(run.pictureOf("menyVistrel"), "menyVistrelNaEng");
    EXPECT_EQ(run.pictureOf("menyMesto"), "menyMestoPOEng");

    for (const char* b : {"menyDistance", "menyChuv", "menyPistol", "menyVistrel"}) run.tap(b);
    // Distance and firing method have two states, and a value outside them falls back to the
    // first: 20 becomes 15 and 2 becomes 0. Sensitivity 7 and pistol 5 have no next step and stay
    // as they are.
    EXPECT_EQ(basicModule::fireDistance, 15);
    EXPECT_EQ(basicModule::chuvUpr, 7.0f);
    EXPECT_EQ(basicModule::selectPistol, 5);
    EXPECT_EQ(basicModule::fireMetod, 0);
    // The click comes even where the press left the value unchanged.
    for (const char* b : {"menyDistance", "menyChuv", "menyPistol", "menyVistrel"})
        EXPECT_EQ(run.soundsFrom(b), 1) << b;
    EXPECT_EQ(run.store().getInt("chuvUpr", -1), 7);
    EXPECT_EQ(run.store().getInt("selectPistol", -1), 5);
    EXPECT_EQ(run.pictureOf("menyChuv"), "menyChuv3Eng");
    EXPECT_EQ(run.pictureOf("menyMesto"), "menyMestoPOEng");  // firing method 0 again: release firing
}

TEST(SettingButtons, TheFiringMethodChangesTheStickSidePictureToo) {
    MenuRun run;
    EXPECT_EQ(run.pictureOf("menyMesto"), "menyMestoPOEng");
    run.tap("menyVistrel");
    // The tap was on the firing button, yet this picture changes from PO to PN, so it has to be
    // refreshed when either setting changes.
    EXPECT_EQ(run.pictureOf("menyMesto"), "menyMestoPNEng");
}

TEST(SettingButtons, PicturesFollowTheLanguageRule) {
    // Three exact names give the Russian pictures; any other text tried here, "russian" in lower
    // case included, gives the English ones.
    const std::pair<const char*, const char*> cases[] = {{"Russian", "Rus"},    {"Ukrainian", "Rus"},
                                                         {"Belarusian", "Rus"}, {"English", "Eng"},
                                                         {"German", "Eng"},     {"russian", "Eng"}};
    for (const auto& [language, suffix] : cases) {
        testing_support::RunOptions o;
        o.language = language;
        MenuRun run(o);
        for (const char* b : {"menyPistol", "menyDistance", "menyRejim", "menyVistrel", "menyMesto", "menyChuv",
                              "menyPlay", "menyPolicy"}) {
            const std::string name = run.pictureOf(b);
            // The suffix is the last three letters of the picture's name, so the names must keep
            // it at the end.
            EXPECT_EQ(name.substr(name.size() - 3), suffix) << b << " in " << language;
        }
        // The sound and vibration pictures carry no language suffix and are the same for each
        // language.
        EXPECT_EQ(run.pictureOf("menySound"), "menySoundOn");
        EXPECT_EQ(run.pictureOf("menyVibro"), "menyVibroOn");
    }
}

TEST(SettingButtons, RectanglesAreScaledOnceAtStartUp) {
    testing_support::RunOptions o;
    // Against the default 800 by 480 this is 1.6 times the width and 1.5 times the height. The
    // pistol button's 177 by 102 becomes 283.2 by 153; scaling it a second time would give a width
    // of 453.12.
    o.width = 1280;
    o.height = 720;
    MenuRun run(o);
    struct Case {
        const char* button;
        engine::Rect rect;
    };
    for (Case c : {Case{"menyPistol", {-140.8f, -76.5f, 283.2f, 153}}, Case{"menyChuv", {-140.8f, -76.5f, 283.2f, 153}},
                   Case{"menySound", {-68.8f, -48, 137.6f, 96}}, Case{"menyVibro", {-68.8f, -48, 137.6f, 96}},
                   Case{"menyPolicy", {-81.6f, -48, 163.2f, 96}}}) {
        const engine::Rect r = run.object(c.button).picture->rect;
        EXPECT_FLOAT_EQ(r.x, c.rect.x) << c.button;
        EXPECT_FLOAT_EQ(r.y, c.rect.y) << c.button;
        EXPECT_FLOAT_EQ(r.width, c.rect.width) << c.button;
        EXPECT_FLOAT_EQ(r.height, c.rect.height) << c.button;
    }
}

TEST(PolicyButton, TheReleaseOpensThePageThenClicks) {
    MenuRun run;
    const engine::Rect r = *run.rt().screenRect(run.object("menyPolicy"));
    // The pointer takes fractions of the screen, so the button's centre in pixels is divided by
    // the default size, 800 by 480.
    const float x = (r.x + r.width / 2) / 800.0f, y = (r.y + r.height / 2) / 480.0f;
    run.pointerDown(x, y);
    run.frames(3);
    EXPECT_TRUE(run.rt().opened.empty());  // a press alone does nothing
    run.pointerUp(x, y);
    run.frames(1);
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(run.rt().opened.size(), 1u);
    EXPECT_EQ(run.rt().opened[0], app::privacyPolicyAddress());
    EXPECT_EQ(run.soundsFrom("menyPolicy"), 1);
    EXPECT_FALSE(basicModule::saveDan);
    // A release away from the button opens nothing.
    run.pointerDown(x, y);
    run.frames(1);
    // The press was on the button, but the place of the release decides, and this one is at the
    // middle of the screen.
    run.pointerUp(0.5f, 0.5f);
    run.frames(1);
    EXPECT_EQ(run.rt().opened.size(), 1u);
}
