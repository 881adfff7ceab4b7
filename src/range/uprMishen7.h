#pragma once
// The air balloon of exercise 7: it rises slowly at a random place across the range; at the top, or when
// it is hit, the next one starts lower down somewhere else, in the next of four colours.

#include "engine/behaviour.h"
#include "engine/resources.h"

class uprMishen7 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // exercise 7 is chosen: the balloon rises

    engine::GameObject* sharik = nullptr;     // the balloon, placed every frame
    engine::GameObject* mishenDan = nullptr;  // its centre marker: the middle of the scoring bands
    // The four colours, for colour numbers 0 to 3.
    engine::Texture* sharTexturKr = nullptr;
    engine::Texture* sharTexturSr = nullptr;
    engine::Texture* sharTexturZe = nullptr;
    engine::Texture* sharTexturSi = nullptr;

    static inline float YMisheni;  // the balloon's height; set above its top by a hit, so it respawns
    static inline float mish_10X;  // the balloon's scoring centre, world coordinates, every frame
    static inline float mish_10Y;

    static void ClassInit() {
        sost_Object_New = false;
        YMisheni = 0.0f;
        mish_10X = 0.0f;
        mish_10Y = 0.0f;
    }

    void Start() override;
    void Update() override;

private:
    engine::MeshRenderer* rendComp = nullptr;
    int cvetNomer = 0;
    float XMisheni = 0.0f;
};
