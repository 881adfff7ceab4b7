#include "core/basicModule.h"

#include <array>
#include <cmath>
#include <limits>

#include "aiming/uprPistol.h"
#include "aiming/upravlenie.h"
#include "core/BuferCJ.h"
#include "engine/runtime.h"
#include "menu/menu_group.h"
#include "results/rezultat.h"
#include "results/score.h"

namespace {

// Toward zero, like the stored form wants, but a sensitivity from damaged data that no int can hold
// saturates instead of overflowing.
int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A stored setting: an integer entry under the name of its field. The field is an int taken as stored,
// the float sensitivity stored truncated, or a switch kept beside its stored form (true exactly when that
// is 1). The default is the stored value a missing entry gets, and the field's start value: a switch
// starts at its default while its stored form starts at 0.
struct Setting {
    const char* key;
    int fallback;
    int* value = nullptr;   // the int field, or a switch's stored form
    bool* on = nullptr;     // the switch
    float* real = nullptr;  // the float field

    void start() const {
        if (real) *real = static_cast<float>(fallback);
        if (value) *value = on ? 0 : fallback;
        if (on) *on = fallback == 1;
    }
    // A missing setting gets its default, written back at once; a present one is taken as it is.
    void load(engine::KeyValueStore& store) const {
        const bool present = store.has(key);
        const int stored = present ? store.getInt(key) : fallback;
        if (!present) store.setInt(key, stored);
        if (real) *real = static_cast<float>(stored);
        if (value) *value = stored;
        if (on) *on = stored == 1;
    }
    void storeForm() const {
        if (on) *value = *on ? 1 : 0;
    }
    void save(engine::KeyValueStore& store) const { store.setInt(key, real ? truncateToInt(*real) : *value); }
};

// In settings order, the order of loading and saving.
constexpr std::array<Setting, 9> kSettings{{
    {"simOn", 0, &basicModule::simOn, &basicModule::simulatorOn},
    {"fireDistance", 15, &basicModule::fireDistance},
    {"tip_Mishen", 1, &basicModule::tip_Mishen},
    {"joyMesto", 0, &basicModule::joyMesto},
    {"fireMetod", 0, &basicModule::fireMetod},
    {"chuvUpr", 3, nullptr, nullptr, &basicModule::chuvUpr},
    {"sounOn", 1, &basicModule::sounOn, &basicModule::soundOn},
    {"vibrOn", 1, &basicModule::vibrOn, &basicModule::vibroOn},
    {"selectPistol", 0, &basicModule::selectPistol},
}};

// One twentieth of the angle per frame, keeping its sign.
void easeToZero(float& v) {
    if (v < 0) v = v + (0 - v) / 20.0f;
    if (v > 0) v = v + v / -20.0f;
}

bool backKeyHeld() { return engine::input().backHeld(); }

}  // namespace

void basicModule::ClassInit() {
    Lanquage = "";
    faza_Game = 0;
    podPistol = false;
    kolPatron = 0;
    rezVistrel = 0;
    tekScore = 0;
    timeFire = 0.0f;
    fireExit = false;
    gameExit = false;
    pauzaRezult = false;
    saveDan = false;
    ciklFullBaner = 0;
    flagBannerOn = false;
    flagFullBannerOn = false;
    for (const Setting& s : kSettings) s.start();
    records = core::RecordTable{};
}

void basicModule::Awake() {
    Lanquage = engine::systemLanguage();
    LoadDannie();
}

void basicModule::Start() { ciklFullBaner = 0; }

void basicModule::Update() {
    if (faza_Game == 0) {
        menu::setMenuGroupShown(true);
        score::sost_Object_New = false;
        rezultat::sost_Object_New = false;
        faza_Game = 1;
        BuferCJ::FullBannerVisible = false;
        ciklFullBaner += 1;
        if (ciklFullBaner > 3) ciklFullBaner = 2;
    }
    if (faza_Game == 1) {
        easeToZero(upravlenie::tekUgolX);
        easeToZero(upravlenie::tekUgolY);
        if (ciklFullBaner == 3 && !flagFullBannerOn && BuferCJ::FullBannerZagr) {
            BuferCJ::FullBannerOn = true;
            flagFullBannerOn = true;
            BuferCJ::FullBannerVisible = true;
        }
        if (BuferCJ::FullBannerVisible) {
            if (flagBannerOn) {
                BuferCJ::BannerOff = true;
                flagBannerOn = false;
            }
        } else if (!flagBannerOn && BuferCJ::BannerZagr) {
            BuferCJ::BannerOn = true;
            flagBannerOn = true;
        }
        if (backKeyHeld()) gameExit = true;
    }
    if (faza_Game == 2) {
        menu::setMenuGroupShown(false);
        score::sost_Object_New = true;
        faza_Game = 3;
        BuferCJ::BannerOff = true;
        flagBannerOn = false;
        flagFullBannerOn = false;
        BuferCJ::FullBannerVisible = false;
    }
    if (faza_Game == 3) {
        if (kolPatron > 0 && upravlenie::sost_Object_New && !fireExit) timeFire += engine::deltaTime();
        const bool pistolAtRest =
            uprPistol::podPistolTek == podPistol && uprPistol::fazaVistrel == 0 && uprPistol::fazaOtdacha == 0;
        if (backKeyHeld() && pistolAtRest && kolPatron >= 1) fireExit = true;
        if (kolPatron <= 0) pauzaRezult = true;
    }
    if (saveDan) {
        saveDan = false;
        SaveDannie();
    }
}

void basicModule::LoadDannie() {
    engine::KeyValueStore& store = engine::store();
    for (const Setting& s : kSettings) s.load(store);

    for (int i = 0; i < core::RecordTable::kFields; ++i) {
        const std::string& key = core::RecordTable::key(i);
        const bool present = store.has(key);
        if (core::RecordTable::holdsScore(i)) {
            records.score(i) = present ? store.getInt(key) : 0;
            if (!present) store.setInt(key, 0);
        } else {
            records.time(i) = present ? store.getFloat(key) : 0.0f;
            if (!present) store.setFloat(key, 0.0f);
        }
    }
}

void basicModule::SaveDannie() {
    engine::KeyValueStore& store = engine::store();
    for (const Setting& s : kSettings) s.storeForm();
    for (const Setting& s : kSettings) s.save(store);

    for (int i = 0; i < core::RecordTable::kFields; ++i) {
        if (core::RecordTable::holdsScore(i))
            store.setInt(core::RecordTable::key(i), records.score(i));
        else
            store.setFloat(core::RecordTable::key(i), records.time(i));
    }
}
