#pragma once
// The game's central state: the settings, the game phase, the running series, the two confirmations, the
// results and save requests and the record table, all shared statics that every behaviour reads and
// writes directly. Its frame step is the phase machine; it alone loads and saves the store.

#include <string>

#include "core/records.h"
#include "engine/behaviour.h"

class basicModule : public engine::Behaviour {
public:
    static inline std::string Lanquage;           // the system language's English name
    static inline int faza_Game = 0;              // 0 entering the menu, 1 menu, 2 starting a series, 3 series
    static inline bool podPistol = false;         // raise request of the held pistol
    static inline int kolPatron = 0;              // cartridges left
    static inline int rezVistrel = 0;             // points of the last scoring hit
    static inline int tekScore = 0;               // series score
    static inline float timeFire = 0.0f;          // series time, seconds
    static inline bool fireExit = false;          // the end-of-series confirmation is open
    static inline bool gameExit = false;          // the quit confirmation is open
    static inline bool pauzaRezult = false;       // results request
    static inline bool saveDan = false;           // save request
    static inline int ciklFullBaner = 0;          // interstitial counter
    static inline bool flagBannerOn = false;      // the banner has been requested shown
    static inline bool flagFullBannerOn = false;  // the interstitial has been requested in this menu visit

    // Settings, in the order they are stored.
    static inline bool simulatorOn = false;  // aiming mode: tilt (true) or stick
    static inline int simOn = 0;             // stored form of simulatorOn
    static inline int fireDistance = 15;
    static inline int tip_Mishen = 1;    // exercise 1..8
    static inline int joyMesto = 0;      // stick side: 0 right, 1 left
    static inline int fireMetod = 0;     // 0 fire on release, 1 fire button
    static inline float chuvUpr = 3.0f;  // aiming sensitivity, whole numbers 1..5
    static inline bool soundOn = true;
    static inline int sounOn = 0;  // stored form of soundOn
    static inline bool vibroOn = true;
    static inline int vibrOn = 0;        // stored form of vibroOn
    static inline int selectPistol = 0;  // 0 Beretta, 1 Luger, 2 Colt, 3 PM, 4 Desert

    static inline RecordTable records;  // the 320 record fields; reach a pair through selectRecordPair

    static void ClassInit();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadDannie();
    void SaveDannie();
};
