#include "core/basicModule.h"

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

// A missing setting gets its default, written back at once; a present one is taken as it is.
int loadSetting(engine::KeyValueStore& store, const char* key, int fallback) {
    if (store.has(key)) return store.getInt(key);
    store.setInt(key, fallback);
    return fallback;
}

// Toward zero, like the stored form wants, but a sensitivity from damaged data that no int can hold
// saturates instead of overflowing.
int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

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
    simulatorOn = false;
    simOn = 0;
    fireDistance = 15;
    tip_Mishen = 1;
    joyMesto = 0;
    fireMetod = 0;
    chuvUpr = 3.0f;
    soundOn = true;
    sounOn = 0;
    vibroOn = true;
    vibrOn = 0;
    selectPistol = 0;
    records = RecordTable{};
}

void basicModule::Awake() {
    Lanquage = engine::systemLanguage();
    LoadDannie();
}

void basicModule::Start() { ciklFullBaner = 0; }

void basicModule::Update() {
    if (faza_Game == 0) {
        setMenuGroupShown(true);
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
        setMenuGroupShown(false);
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
    simOn = loadSetting(store, "simOn", 0);
    simulatorOn = simOn == 1;
    fireDistance = loadSetting(store, "fireDistance", 15);
    tip_Mishen = loadSetting(store, "tip_Mishen", 1);
    joyMesto = loadSetting(store, "joyMesto", 0);
    fireMetod = loadSetting(store, "fireMetod", 0);
    chuvUpr = static_cast<float>(loadSetting(store, "chuvUpr", 3));
    sounOn = loadSetting(store, "sounOn", 1);
    soundOn = sounOn == 1;
    vibrOn = loadSetting(store, "vibrOn", 1);
    vibroOn = vibrOn == 1;
    selectPistol = loadSetting(store, "selectPistol", 0);

    for (int i = 0; i < RecordTable::kFields; ++i) {
        const std::string& key = RecordTable::key(i);
        const bool present = store.has(key);
        if (RecordTable::holdsScore(i)) {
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
    simOn = simulatorOn ? 1 : 0;
    sounOn = soundOn ? 1 : 0;
    vibrOn = vibroOn ? 1 : 0;
    store.setInt("simOn", simOn);
    store.setInt("fireDistance", fireDistance);
    store.setInt("tip_Mishen", tip_Mishen);
    store.setInt("joyMesto", joyMesto);
    store.setInt("fireMetod", fireMetod);
    store.setInt("chuvUpr", truncateToInt(chuvUpr));
    store.setInt("sounOn", sounOn);
    store.setInt("vibrOn", vibrOn);
    store.setInt("selectPistol", selectPistol);

    for (int i = 0; i < RecordTable::kFields; ++i) {
        if (RecordTable::holdsScore(i))
            store.setInt(RecordTable::key(i), records.score(i));
        else
            store.setFloat(RecordTable::key(i), records.time(i));
    }
}
