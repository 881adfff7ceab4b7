/*
 * Moves the pieces of a broken target. throwShards comes first, drawing new speeds and placing the
 * rig at the burst's center; moveShards then advances the numbers and showShards copies them to
 * the objects. allLanded tells when the fall is over, and parkShards puts the pieces away.
 */
#include "range/shard_burst.h"

#include "engine/runtime.h"
#include "range/mark_pool.h"

namespace range {

void throwShards(Shards& shards, const ShardObjects& pieces, engine::GameObject& rig, float cx, float cy) {
    engine::Random& rnd = engine::random();
    for (Shard& s : shards) {
        s.KX = s.KY = s.KZ = 0.0f;
        // The subtractions give SkX -3..3 and SkY -2..4, and SkZ is 1..2, so a piece may go either
        // way sideways, up or down, but only forward in depth.
        s.SkX = 3.0f - rnd.range(0.0f, 6.0f);
        s.SkY = 4.0f - rnd.range(0.0f, 6.0f);
        s.SkZ = rnd.range(1.0f, 2.0f);
        s.UdX = static_cast<float>(500 - rnd.range(0, 1000));
        s.UdY = static_cast<float>(500 - rnd.range(0, 1000));
        s.UdZ = static_cast<float>(500 - rnd.range(0, 1000));
    }
    rig.setPosition({cx, cy, kBurstDepth});
    for (engine::GameObject* p : pieces)
        if (p) p->localRotation = engine::Quat(1, 0, 0, 0);
}

void moveShards(Shards& shards, float dt) {
    for (Shard& s : shards) {
        // Speed changes before height: with SkY 4 and dt 0.1 the speed becomes 3 and the piece
        // rises by 0.3.
        s.SkY -= 10.0f * dt;
        s.KX += s.SkX * dt;  // a landed piece keeps sliding sideways
        // Tested before the move, so a piece can pass the landing level in one step and is set on
        // it in the next.
        if (s.KY <= kShardLanding)
            s.KY = kShardLanding;
        else
            s.KY += s.SkY * dt;
        if (s.KZ >= kShardDepthStop)
            s.KZ = kShardDepthStop;
        else
            s.KZ += s.SkZ * dt;
    }
}

void showShards(const Shards& shards, const ShardObjects& pieces, float dt) {
    for (int n = 0; n < kShardCount; ++n) {
        if (pieces[n]) pieces[n]->localPosition = {shards[n].KX, shards[n].KY, shards[n].KZ};
    }
    for (int n = 0; n < kShardCount; ++n) {
        engine::GameObject* p = pieces[n];
        if (!p) continue;
        const Shard& s = shards[n];
        // The turn is added to the current rotation each step; normalizing keeps rounding errors
        // from building up.
        p->localRotation = glm::normalize(p->localRotation * engine::euler(s.UdX * dt, s.UdY * dt, s.UdZ * dt));
    }
}

bool allLanded(const Shards& shards) {
    // One piece above the landing level is enough to answer false; a piece exactly on it counts as
    // landed.
    for (const Shard& s : shards)
        if (s.KY > kShardLanding) return false;
    return true;
}

void parkShards(const ShardObjects& pieces, engine::GameObject& rig) {
    for (engine::GameObject* p : pieces)
        if (p) p->localPosition = core::room::kParking;
    for (engine::GameObject* p : pieces)
        if (p) p->localRotation = engine::Quat(1, 0, 0, 0);
    rig.setPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace range
