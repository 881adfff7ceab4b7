/*
 * Turns a shot request into its effects. Update casts one ray, and resolve takes the object it
 * meets through the room surfaces, the floor and then the rule of the chosen exercise. The rules
 * do not move marks, shards or targets themselves: they write requests and positions into the
 * static fields of other classes. Points pass through basicModule::rezVistrel, which must be set
 * before addToSeries adds it to the series total.
 */
#include "range/raschetPuli.h"

#include <cmath>
#include <initializer_list>

#include "core/basicModule.h"
#include "engine/runtime.h"
#include "range/mark_pool.h"
#include "range/uprDirkaM.h"
#include "range/uprDirkaS.h"
#include "range/uprKlaksa.h"
#include "range/uprMishen1.h"
#include "range/uprMishen2.h"
#include "range/uprMishen3.h"
#include "range/uprMishen4.h"
#include "range/uprMishen5.h"
#include "range/uprMishen6.h"
#include "range/uprMishen7.h"
#include "range/uprMishen8.h"
#include "range/uprOskolki.h"
#include "range/uprOskolkiBut.h"
#include "results/rezultat.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kRayLength = 35.0f;

// A null reference never matches, not even a null hit, so an unassigned scene object cannot claim
// a shot.
bool is(const GameObject* hit, const GameObject* ref) { return ref != nullptr && hit == ref; }

// The mark of a shot is numbered by the cartridges left after it, plus one. Anything that would not name
// one of the fifteen marks (a full or broken magazine count) places none: slot 16 would wipe the pool.
int markSlot() {
    const int left = basicModule::kolPatron;
    // With 0 left the slot is 1 and with 14 left it is 15; 15 left would give 16, the clearing
    // slot, so 0 is returned instead.
    return left >= 0 && left < range::kMarkCount ? left + 1 : 0;
}

// There is one slot and one position, so a second call before the request is served replaces the
// first.
void rangeHole(const Vec3& at) {
    const int slot = markSlot();
    if (slot == 0) return;
    uprDirkaS::DirX = at.x;
    uprDirkaS::DirY = at.y;
    uprDirkaS::DirZ = at.z;
    uprDirkaS::NomDir = slot;
}

// Straight behind the hit, whatever the depth of the target.
void backWallHole(const Vec3& p) { rangeHole({p.x, p.y, core::room::kBackWallZ}); }

// Writes to a pool apart from rangeHole's, so one paper hit can leave two marks of the same
// number, on the target and on the wall.
void targetHole(const Vec3& at) {
    const int slot = markSlot();
    if (slot == 0) return;
    uprDirkaM::DirX = at.x;
    uprDirkaM::DirY = at.y;
    uprDirkaM::DirZ = at.z;
    uprDirkaM::NomDir = slot;
}

// Numbered like the holes but sent to a pool of its own; like backWallHole it keeps x and y and
// takes the wall's depth.
void backWallBlot(const Vec3& p) {
    const int slot = markSlot();
    if (slot == 0) return;
    uprKlaksa::KlX = p.x;
    uprKlaksa::KlY = p.y;
    uprKlaksa::KlZ = core::room::kBackWallZ;
    uprKlaksa::NomKl = slot;
}

// Sets the points of this shot and asks for the result to be shown; the series total is left to
// addToSeries.
void score(int points) {
    basicModule::rezVistrel = points;
    rezultat::sost_Object_New = true;
}

// Adds whatever rezVistrel holds, so calling it before the points are written would add the
// previous shot's.
void addToSeries() { basicModule::tekScore = basicModule::tekScore + basicModule::rezVistrel; }

struct Band {
    float upTo;  // the band holds lower < d <= upTo, the lower bound being the band before's
    int points;
};

// Bands from the highest points outward; a distance on a bound scores the higher points, and past the
// last bound scores `outer`.
int bandPoints(float d, std::initializer_list<Band> bands, int outer) {
    // The first bound not below d wins, so bands must be listed by growing bound. With the paper
    // target's bands, d = 0.12 passes 0.05 and 0.10, stops at 0.15 and scores 8.
    for (const Band& b : bands)
        if (d <= b.upTo) return b.points;
    return outer;
}

}  // namespace

void raschetPuli::Update() {
    if (!Kontrol) return;
    const GameObject& shot = gameObject();
    engine::RayHit hit;
    // A ray that meets nothing has no effect, yet the request is cleared below all the same, so
    // one request is resolved once.
    if (engine::raycast(shot.position(), shot.forward(), kRayLength, hit)) resolve(hit.object, hit.point);
    Kontrol = false;
}

void raschetPuli::resolve(const GameObject* hit, const Vec3& p) {
    // Tested in every exercise; the hole goes to the hit point itself, not to the back wall.
    for (const GameObject* surface : {fpotolok, balka, stena_z, ekran, brevna})
        if (is(hit, surface)) rangeHole(p);
    if (is(hit, pol)) ricochet();

    // Only the chosen exercise's rule runs, and a number outside 1..8 leaves just the room
    // surfaces and the floor.
    const int exercise = basicModule::tip_Mishen;
    if (exercise == 1) paperTarget(hit, p);
    if (exercise == 2) plates(hit, p);
    if (exercise == 3) cans(hit, p);
    if (exercise == 4) candles(hit, p);
    if (exercise == 5) duel(hit);
    if (exercise == 6) bottle(hit, p);
    if (exercise == 7) balloon(hit, p);
    if (exercise == 8) fly(hit, p);
}

void raschetPuli::paperTarget(const GameObject* hit, const Vec3& p) {
    standTest(hit, M1Stoika);
    // A hit on the stand ends here, with a ricochet but no hole and no points.
    if (!is(hit, M1Mishen)) return;
    targetHole(p);
    backWallHole(p);
    // Measured from the ten's center with depth included. A hit farther out than 0.25 still scores
    // 5, because the ray did meet the target.
    const float d = distance(uprMishen1::mish10X, uprMishen1::mish10Y, uprMishen1::mish10Z, p);
    score(bandPoints(d, {{0.05f, 10}, {0.10f, 9}, {0.15f, 8}, {0.20f, 7}, {0.25f, 6}}, 5));
    addToSeries();
}

void raschetPuli::plates(const GameObject* hit, const Vec3& p) {
    standTest(hit, M2Stoika);
    // The three arrays run in step: index n gives one plate's object, its hide flag and its
    // center, so their order must stay the same.
    const GameObject* const plate[] = {M2Mishen1, M2Mishen2, M2Mishen3, M2Mishen4};
    bool* const hide[] = {&uprMishen2::hideM1, &uprMishen2::hideM2, &uprMishen2::hideM3, &uprMishen2::hideM4};
    const float center[][3] = {{uprMishen2::mish1_10X, uprMishen2::mish1_10Y, uprMishen2::mish1_10Z},
                               {uprMishen2::mish2_10X, uprMishen2::mish2_10Y, uprMishen2::mish2_10Z},
                               {uprMishen2::mish3_10X, uprMishen2::mish3_10Y, uprMishen2::mish3_10Z},
                               {uprMishen2::mish4_10X, uprMishen2::mish4_10Y, uprMishen2::mish4_10Z}};
    for (int n = 0; n < 4; ++n) {
        if (!is(hit, plate[n])) continue;
        const float* c = center[n];
        backWallHole(p);
        score(bandPoints(distance(c[0], c[1], c[2], p), {{0.05f, 10}, {0.10f, 9}}, 8));
        *hide[n] = true;
        uprOskolki::Raskol = true;
        uprOskolki::FazaRaskol = 0;
        // The burst is centered on the plate, not on the point of the hit.
        uprOskolki::Centr_X = c[0];
        uprOskolki::Centr_Y = c[1];
        addToSeries();
    }
}

void raschetPuli::cans(const GameObject* hit, const Vec3& p) {
    for (const GameObject* stand : {M3Stoika1, M3Stoika2, M3Stoika3, M3Stoika4}) standTest(hit, stand);
    const GameObject* const can[] = {M3Mishen1, M3Mishen2, M3Mishen3, M3Mishen4};
    bool* const down[] = {&uprMishen3::bankaSbita1, &uprMishen3::bankaSbita2, &uprMishen3::bankaSbita3,
                          &uprMishen3::bankaSbita4};
    for (int n = 0; n < 4; ++n) {
        // A can already down is skipped, so it neither scores again nor marks the wall.
        if (!is(hit, can[n]) || *down[n]) continue;
        backWallHole(p);
        basicModule::rezVistrel = 1;
        // Written again by each newly fallen can, so a later fall puts the value back to 10.
        uprMishen3::zadPodem = 10.0f;
        *down[n] = true;
        rezultat::sost_Object_New = true;
        addToSeries();
    }
}

void raschetPuli::candles(const GameObject* hit, const Vec3& p) {
    for (const GameObject* stand : {M4Stoika1, M4Stoika2, M4Stoika3, M4Stoika4, M4Stoika5}) standTest(hit, stand);
    const GameObject* const candle[] = {M4Mishen1, M4Mishen2, M4Mishen3, M4Mishen4, M4Mishen5};
    bool* const hide[] = {&uprMishen4::hideM1, &uprMishen4::hideM2, &uprMishen4::hideM3, &uprMishen4::hideM4,
                          &uprMishen4::hideM5};
    for (int n = 0; n < 5; ++n) {
        if (!is(hit, candle[n])) continue;
        backWallHole(p);
        // A candle is worth 1 wherever it is hit, so no distance is taken.
        score(1);
        addToSeries();
        *hide[n] = true;
    }
}

// The three figures share one rule and one hit flag, so which of them was hit is not recorded. The
// hit point is not passed in, as this exercise leaves no mark.
void raschetPuli::duel(const GameObject* hit) {
    for (const GameObject* cowboy : {M5Mishen1, M5Mishen2, M5Mishen3}) {
        // While KovboyFire1 is set, a hit gives no points and does not raise the flag.
        if (!is(hit, cowboy) || uprMishen5::KovboyFire1) continue;
        score(1);
        addToSeries();
        uprMishen5::ubitKovboy = true;
    }
}

void raschetPuli::bottle(const GameObject* hit, const Vec3& p) {
    standTest(hit, M6Stoika);
    // The flag is set below on the first hit, so further shots give nothing until it is cleared.
    if (!is(hit, M6Mishen) || uprMishen6::butilkaSbita) return;
    backWallHole(p);
    basicModule::rezVistrel = 1;
    uprMishen6::butilkaSbita = true;
    rezultat::sost_Object_New = true;
    uprOskolkiBut::Raskol = true;
    uprOskolkiBut::FazaRaskol = 0;
    // The shards start from the bottle's own center, whatever part of it was hit.
    uprOskolkiBut::Centr_X = uprMishen6::mish_KX;
    uprOskolkiBut::Centr_Y = uprMishen6::mish_KY;
    addToSeries();
}

void raschetPuli::balloon(const GameObject* hit, const Vec3& p) {
    if (!is(hit, M7Mishen)) return;
    backWallHole(p);
    // Past the ten's 0.045 the five begins at once, so no hit falls between the bands.
    score(bandPoints(distanceXY(uprMishen7::mish_10X, uprMishen7::mish_10Y, p), {{0.045f, 10}, {0.09f, 5}}, 1));
    uprMishen7::YMisheni = 4.0f;
    addToSeries();
}

void raschetPuli::fly(const GameObject* hit, const Vec3& p) {
    if (!is(hit, M8Mishen)) return;
    backWallBlot(p);
    score(1);
    addToSeries();
    // Withdraws the fly's show request once the points are counted.
    uprMishen8::sost_Object_New = false;
}

void raschetPuli::standTest(const GameObject* hit, const GameObject* stand) {
    if (is(hit, stand)) ricochet();
}

void raschetPuli::ricochet() {
    // The setting is read at each ricochet, so switching sound off takes effect from the next one.
    if (basicModule::soundOn) playOneShot(rikoshetSound, 1.0f);
}

// The squared parts and the result stay in members as well, and the next call overwrites them.
// Offsets of 0.02, 0.01 and 0.02 give the root of 0.0009, a distance of 0.03, which is a ten on
// the paper target.
float raschetPuli::distance(float cx, float cy, float cz, const Vec3& p) {
    xRast = (cx - p.x) * (cx - p.x);
    yRast = (cy - p.y) * (cy - p.y);
    zRast = (cz - p.z) * (cz - p.z);
    allRast = std::sqrt(xRast + yRast + zRast);
    return allRast;
}

// The balloon's distance leaves depth out, and the last depth difference as it was.
float raschetPuli::distanceXY(float cx, float cy, const Vec3& p) {
    xRast = (cx - p.x) * (cx - p.x);
    yRast = (cy - p.y) * (cy - p.y);
    allRast = std::sqrt(xRast + yRast);
    return allRast;
}
