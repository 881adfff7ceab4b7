#pragma once
// The held pistol: raising, lowering, the firing cycle and the recoil.

#include "engine/behaviour.h"
#include "engine/math.h"

class uprPistol : public engine::Behaviour {
public:
    static inline bool podPistolTek;  // the raise request the pistol last reached
    static inline int fazaVistrel;    // firing phase 0..5; a trigger sets 1
    static inline int fazaOtdacha;    // recoil phase 0..2
    static inline int polZatvorNew;   // slide state requested: 0, 1 or 2
    static inline int polZatvorTek;   // slide state last shown

    static void ClassInit() {
        podPistolTek = false;
        fazaVistrel = 0;
        fazaOtdacha = 0;
        polZatvorNew = 0;
        polZatvorTek = 0;
    }

    void Start() override;
    void Update() override;

    // The five models, for pistols 0 to 4, and their parts, handed over by the scene.
    engine::GameObject* PistolBeretta = nullptr;
    engine::GameObject* PistolLuger = nullptr;
    engine::GameObject* PistolColt = nullptr;
    engine::GameObject* PistolPM = nullptr;
    engine::GameObject* PistolDesert = nullptr;
    engine::GameObject* BerettaZatvor1 = nullptr;  // slide forward
    engine::GameObject* BerettaZatvor2 = nullptr;  // slide back
    engine::GameObject* LugerZatvor1 = nullptr;
    engine::GameObject* LugerZatvor2 = nullptr;
    engine::GameObject* ColtZatvor1 = nullptr;
    engine::GameObject* ColtZatvor2 = nullptr;
    engine::GameObject* PMZatvor1 = nullptr;
    engine::GameObject* PMZatvor2 = nullptr;
    engine::GameObject* DesertZatvor1 = nullptr;
    engine::GameObject* DesertZatvor2 = nullptr;
    engine::GameObject* BerettaKurok1 = nullptr;  // hammer down
    engine::GameObject* BerettaKurok2 = nullptr;  // hammer cocked
    engine::GameObject* ColtKurok1 = nullptr;
    engine::GameObject* ColtKurok2 = nullptr;
    engine::GameObject* PMKurok1 = nullptr;
    engine::GameObject* PMKurok2 = nullptr;
    engine::GameObject* DesertKurok1 = nullptr;
    engine::GameObject* DesertKurok2 = nullptr;
    engine::GameObject* fire = nullptr;      // muzzle flame
    engine::GameObject* vspishka = nullptr;  // muzzle flash light

private:
    void showModel();
    void tiltSway();
    void motion();
    void firingPhase();
    void applySlide();
    void recoil();
    void drawJitter();
    engine::Quat swayRotation(float pitch) const;

    engine::Vec3 pozPistolPod{0.0f, -0.1f, 0.25f};  // raised
    engine::Vec3 pozPistolOp{0.1f, -0.2f, 0.31f};   // lowered
    engine::Vec3 pozPistol{0.0f, 0.0f, 0.0f};
    float NachA_X = 0.0f, NachA_Y = 0.0f;  // rest tilt
    float TekA_X = 0.0f, TekA_Y = 0.0f;
    float CelP_X = 0.0f, CelP_Y = 0.0f;  // target sway, degrees
    float TekP_X = 0.0f, TekP_Y = 0.0f;  // current sway, degrees
    float dobUgX = 0.0f, dobUgY = 0.0f;  // sway jitter
    int smUgX = 0, smUgY = 0;
    float zadMehanizm = 0.0f;  // waits of firing phases 2 and 4
};
