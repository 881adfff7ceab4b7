#pragma once
// The shard burst of a broken plate: twelve pieces fly apart from the plate's centre, fall and are parked
// again once all of them are down. Four of them ring as they land.

#include "engine/behaviour.h"
#include "engine/resources.h"
#include "range/shard_burst.h"

class uprOskolki : public engine::Behaviour {
public:
    static inline bool Raskol;     // start a burst; cleared when it ends
    static inline int FazaRaskol;  // 0 throw pending, 1 shards flying
    static inline float Centr_X;   // where the burst starts, world x and y
    static inline float Centr_Y;

    static void ClassInit() {
        Raskol = false;
        FazaRaskol = 0;
        Centr_X = 0.0f;
        Centr_Y = 0.0f;
    }

    void Start() override {}
    void Update() override;
    virtual void AnimRaskol();

    engine::SoundClip* oskolkiSound = nullptr;
    range::ShardObjects oskolok{};  // oskolok_1 .. oskolok_12, children of this rig

private:
    range::Shards Osk{};
};
