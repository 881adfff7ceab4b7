#pragma once
// The game's central state: the settings, the game phase, the running series, the two confirmations, the
// results and save requests and the record table, all shared statics that every behaviour reads and
// writes directly. Its frame step is the phase machine; it alone loads and saves the store.

#include <string>

#include "core/records.h"
#include "engine/behaviour.h"

class basicModule : public engine::Behaviour {
public:
    static inline std::string Lanquage;   // the system language's English name
    static inline int faza_Game;          // 0 entering the menu, 1 menu, 2 starting a series, 3 series
    static inline bool podPistol;         // raise request of the held pistol
    static inline int kolPatron;          // cartridges left
    static inline int rezVistrel;         // points of the last scoring hit
    static inline int tekScore;           // series score
    static inline float timeFire;         // series time, seconds
    static inline bool fireExit;          // the end-of-series confirmation is open
    static inline bool gameExit;          // the quit confirmation is open
    static inline bool pauzaRezult;       // results request
    static inline bool saveDan;           // save request
    static inline int ciklFullBaner;      // interstitial counter
    static inline bool flagBannerOn;      // the banner has been requested shown
    static inline bool flagFullBannerOn;  // the interstitial has been requested in this menu visit

    // Settings, in the order they are stored.
    static inline bool simulatorOn;  // aiming mode: tilt (true) or stick
    static inline int simOn;         // stored form of simulatorOn
    static inline int fireDistance;
    static inline int tip_Mishen;  // exercise 1..8
    static inline int joyMesto;    // stick side: 0 right, 1 left
    static inline int fireMetod;   // 0 fire on release, 1 fire button
    static inline float chuvUpr;   // aiming sensitivity, whole numbers 1..5
    static inline bool soundOn;
    static inline int sounOn;  // stored form of soundOn
    static inline bool vibroOn;
    static inline int vibrOn;        // stored form of vibroOn
    static inline int selectPistol;  // the pistol, by its place in kPistols

    static inline core::RecordTable records;  // the 320 record fields; reach a pair through selectRecordPair

    static void ClassInit();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadDannie();
    void SaveDannie();
};
