#pragma once
// The shot resolution: one ray per shot into the range. The object the ray meets decides: a room surface
// gets a hole, the floor or a stand of the chosen exercise a ricochet, and a target of the chosen exercise
// its hit rule (points, marks and the target's own hit request).

#include "engine/behaviour.h"
#include "engine/resources.h"

class raschetPuli : public engine::Behaviour {
public:
    static inline bool Kontrol;  // shot request, raised by the held pistol

    static void ClassInit() { Kontrol = false; }

    void Update() override;

    // Scene references; a reference left empty never matches what the ray meets.
    engine::SoundClip* rikoshetSound = nullptr;
    engine::GameObject* M1Stoika = nullptr;
    engine::GameObject* M1Mishen = nullptr;
    engine::GameObject* M2Stoika = nullptr;
    engine::GameObject* M2Mishen1 = nullptr;
    engine::GameObject* M2Mishen2 = nullptr;
    engine::GameObject* M2Mishen3 = nullptr;
    engine::GameObject* M2Mishen4 = nullptr;
    engine::GameObject* M3Stoika1 = nullptr;
    engine::GameObject* M3Stoika2 = nullptr;
    engine::GameObject* M3Stoika3 = nullptr;
    engine::GameObject* M3Stoika4 = nullptr;
    engine::GameObject* M3Mishen1 = nullptr;
    engine::GameObject* M3Mishen2 = nullptr;
    engine::GameObject* M3Mishen3 = nullptr;
    engine::GameObject* M3Mishen4 = nullptr;
    engine::GameObject* M4Stoika1 = nullptr;
    engine::GameObject* M4Stoika2 = nullptr;
    engine::GameObject* M4Stoika3 = nullptr;
    engine::GameObject* M4Stoika4 = nullptr;
    engine::GameObject* M4Stoika5 = nullptr;
    engine::GameObject* M4Mishen1 = nullptr;
    engine::GameObject* M4Mishen2 = nullptr;
    engine::GameObject* M4Mishen3 = nullptr;
    engine::GameObject* M4Mishen4 = nullptr;
    engine::GameObject* M4Mishen5 = nullptr;
    engine::GameObject* M5Mishen1 = nullptr;
    engine::GameObject* M5Mishen2 = nullptr;
    engine::GameObject* M5Mishen3 = nullptr;
    engine::GameObject* M6Stoika = nullptr;
    engine::GameObject* M6Mishen = nullptr;
    engine::GameObject* M7Mishen = nullptr;
    engine::GameObject* M8Mishen = nullptr;
    engine::GameObject* fpotolok = nullptr;
    engine::GameObject* balka = nullptr;
    engine::GameObject* stena_z = nullptr;
    engine::GameObject* brevna = nullptr;
    engine::GameObject* ekran = nullptr;
    engine::GameObject* pol = nullptr;

private:
    void resolve(const engine::GameObject* hit, const engine::Vec3& p);
    void paperTarget(const engine::GameObject* hit, const engine::Vec3& p);
    void plates(const engine::GameObject* hit, const engine::Vec3& p);
    void cans(const engine::GameObject* hit, const engine::Vec3& p);
    void candles(const engine::GameObject* hit, const engine::Vec3& p);
    void duel(const engine::GameObject* hit);
    void bottle(const engine::GameObject* hit, const engine::Vec3& p);
    void balloon(const engine::GameObject* hit, const engine::Vec3& p);
    void fly(const engine::GameObject* hit, const engine::Vec3& p);

    void standTest(const engine::GameObject* hit, const engine::GameObject* stand);
    void ricochet();
    float distance(float cx, float cy, float cz, const engine::Vec3& p);
    float distanceXY(float cx, float cy, const engine::Vec3& p);

    float xRast = 0.0f;  // squared differences of the last distance, and the distance
    float yRast = 0.0f;
    float zRast = 0.0f;
    float allRast = 0.0f;
};
