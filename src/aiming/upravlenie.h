#pragma once
// The aiming input: stick touches become aim angles, and triggers start the firing cycle.

#include <vector>

#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/resources.h"

class upravlenie : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request of the aiming controls, set by the held pistol
    static inline float nach_PozX;       // stick centre, screen fractions
    static inline float nach_PozY;
    static inline float tek_PozX;  // stick knob position, screen fractions
    static inline float tek_PozY;
    static inline float knop_PozX;  // x of the fire button's centre
    static inline float tekUgolX;   // aim angles in degrees: pitch and yaw
    static inline float tekUgolY;
    static inline float celUgolX;  // goal angles
    static inline float celUgolY;

    static void ClassInit() {
        sost_Object_New = false;
        nach_PozX = 0.8f;
        nach_PozY = 0.3f;
        tek_PozX = 0.8f;
        tek_PozY = 0.3f;
        knop_PozX = 0.2f;
        tekUgolX = 0.0f;
        tekUgolY = 0.0f;
        celUgolX = 0.0f;
        celUgolY = 0.0f;
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Shot sounds of pistols 0 to 4, handed over by the scene.
    engine::SoundClip* berettaSound = nullptr;
    engine::SoundClip* lugerSound = nullptr;
    engine::SoundClip* coltSound = nullptr;
    engine::SoundClip* PMSound = nullptr;
    engine::SoundClip* DesertSound = nullptr;

private:
    bool inStickZone() const;
    bool inTriggerZone() const;
    void stickStep();
    void trigger();
    void followQuestionTouches(const engine::Input& in);
    bool belongsToQuestion(const engine::Touch& t) const;

    bool sost_Object_Tek = false;
    float touch_PozX = 0.0f;
    float touch_PozY = 0.0f;
    float otkl_JoyX = 0.0f;
    float otkl_JoyY = 0.0f;
    float koefUgol = 350.0f;
    float zadUpr = 0.0f;  // freeze timer of button firing
    float screenW = 0.0f;
    float screenH = 0.0f;

    // Touches that went down while the end-of-series question was open belong to it up to their lift: the
    // tap on its no answer must neither fire nor move the stick once the series goes on.
    bool questionWasOpen = false;  // as the last frame step saw it
    std::vector<int> questionTouches;
    bool questionPointer = false;
};
