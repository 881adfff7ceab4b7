#pragma once
// The three cowboys of the duel, exercise 5, on one rig. One cowboy at a time is drawn, rises, fires twice
// at the shooter and goes down again. Hit before his first shot he falls back and does not fire; firing
// first, he costs the shooter a point.

#include "engine/behaviour.h"
#include "engine/resources.h"

class uprMishen5 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request of the rig: exercise 5 is chosen
    static inline float zadPodem;        // seconds since the current cowboy was drawn, while the rig is up
    static inline bool KovboyFire1;      // the risen cowboy has fired his first shot
    static inline bool KovboyFire2;      // and his second
    static inline bool ubitKovboy;       // the risen cowboy was hit

    static void ClassInit() {
        sost_Object_New = false;
        zadPodem = 0.0f;
        KovboyFire1 = false;
        KovboyFire2 = false;
        ubitKovboy = false;
    }

    void Update() override;

    // Scene references; the cowboys stand under a parent whose third axis points up.
    engine::SoundClip* coltSound = nullptr;
    engine::GameObject* kovboy_1 = nullptr;
    engine::GameObject* kovboy_2 = nullptr;
    engine::GameObject* kovboy_3 = nullptr;
    // Muzzle flashes: P the first shot of cowboy 1..3, L the second.
    engine::GameObject* fire_K1L = nullptr;
    engine::GameObject* fire_K1P = nullptr;
    engine::GameObject* fire_K2L = nullptr;
    engine::GameObject* fire_K2P = nullptr;
    engine::GameObject* fire_K3L = nullptr;
    engine::GameObject* fire_K3P = nullptr;

private:
    float& height(int cowboy);
    float& angle(int cowboy);
    engine::GameObject* flash(int cowboy, bool first) const;
    void arrive();
    void hideFlashes();
    void duel(float dt);
    void shots();
    void placeCowboys();

    float YMisheni = -1.0f;  // the rig starts down
    int podKovboy = 1;       // the current cowboy 1..3, 0 none
    int podKovboyOld = 1;    // the cowboy drawn last, never drawn twice running
    float YKovboy_1 = 0.0f;  // heights on the rig: 0 down, 1.2 fully up
    float YKovboy_2 = 0.0f;
    float YKovboy_3 = 0.0f;
    float UKovboy_1 = 0.0f;  // fall-back angles in degrees, falling below 0
    float UKovboy_2 = 0.0f;
    float UKovboy_3 = 0.0f;
    bool blokVistrel = false;  // drawn with the magazine empty: this cowboy may not fire
};
