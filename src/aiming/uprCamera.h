#pragma once
// The camera: turns by the aim angles, dollies to the depth of the chosen distance and turns the aim light.

#include "core/room_measures.h"
#include "engine/behaviour.h"

class uprCamera : public engine::Behaviour {
public:
    static inline float cameraPozitionZ;  // world z of the camera

    static void ClassInit() { cameraPozitionZ = core::room::kNearEyeZ; }

    void Update() override;

    engine::GameObject* podsvetka = nullptr;  // the aim light, handed over by the scene
};
