#pragma once
// What the two shard bursts share: twelve pieces thrown from one centre, falling to a landing height
// below it and parked again once all of them are down. Positions are in the burst rig's own frame.

#include <array>

#include "core/room_measures.h"
#include "engine/game_object.h"

namespace range {

inline constexpr int kShardCount = 12;
inline constexpr float kShardLanding = -1.6f;               // below the burst centre
inline constexpr float kShardDepthStop = 1.5f;              // beyond the burst centre
inline constexpr float kBurstDepth = core::room::kTargetZ;  // the plates', the bottle's burst too

struct Shard {
    float KX = 0, KY = 0, KZ = 0;     // position
    float SkX = 0, SkY = 0, SkZ = 0;  // velocity, units per second
    float UdX = 0, UdY = 0, UdZ = 0;  // spin about the shard's own axes, degrees per second
};

using Shards = std::array<Shard, kShardCount>;
using ShardObjects = std::array<engine::GameObject*, kShardCount>;

// Fresh velocities and spins for every shard, all at the centre; the rig moves to (cx, cy) at the burst
// depth and the pieces' rotations are reset. Their positions wait for the first flight step.
void throwShards(Shards& shards, const ShardObjects& pieces, engine::GameObject& rig, float cx, float cy);

// Gravity and motion for one frame. The stops are tested before a move, so a piece passes the landing
// height or the depth stop by one step, is seen there for that frame and is set back on it in the next.
void moveShards(Shards& shards, float dt);

// A piece is on its way down through the landing height in this frame only.
inline bool passingLanding(const Shard& s) { return s.KY < kShardLanding; }

// Puts the pieces where their records say and turns each about its own axes.
void showShards(const Shards& shards, const ShardObjects& pieces, float dt);

// No piece is above the landing height any more.
bool allLanded(const Shards& shards);

// The pieces wait at the parking place, the rig at the world origin.
void parkShards(const ShardObjects& pieces, engine::GameObject& rig);

}  // namespace range
