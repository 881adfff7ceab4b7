#pragma once
// The muzzle smoke: thirty puffs that start at the flame, drift, spin, grow and fade out together.

#include <array>

#include "engine/behaviour.h"
#include "engine/math.h"

class uprSmoke1 : public engine::Behaviour {
public:
    static constexpr int kPuffs = 30;

    static inline bool aktive_Object;  // request: start a burst
    static inline bool anim_Object;    // a burst is running

    static void ClassInit() {
        aktive_Object = false;
        anim_Object = false;
    }

    void Update() override;

    engine::GameObject* fire = nullptr;              // the muzzle flame: the burst starts there
    std::array<engine::GameObject*, kPuffs> Smok{};  // the puffs, children of the smoke object

    std::array<float, kPuffs> SmokX{}, SmokY{}, SmokZ{};  // offsets from the burst origin
    std::array<float, kPuffs> SmokU{};                    // spin, degrees per second
    std::array<float, kPuffs> SmokSmX{}, SmokSmY{};       // drift speeds
    std::array<int, kPuffs> SmokNSmX{}, SmokNSmY{};       // drift directions: 0 toward minus, 1 toward plus
    engine::Color SmokC{1.0f, 1.0f, 1.0f, 0.0f};
    float smokCX = 0.0f, smokCY = 0.0f, smokCZ = 0.0f;

private:
    void startBurst();
    void animate();
};
