/*
 * Moves one casing by the state its subclass supplies: docked on the barrel, ejected with drawn
 * speeds, flying and sliding, then left where it stopped. Ejection runs on into the flight code in
 * the same frame.
 */
#include "aiming/uprGilza.h"

#include "core/basicModule.h"
#include "engine/runtime.h"

void uprGilzaBase::Update() {
    engine::GameObject& o = gameObject();
    int& s = state();

    if (s == 0) {
        o.setParent(stvol);
        o.localScale = {1.0f, 1.0f, 1.0f};
        o.localPosition = {0.0f, 0.087f, 0.1f};
        o.localRotation = engine::euler(90.0f, 0.0f, 0.0f);
    }

    if (s == 1) {
        o.setParent(nullptr);
        engine::Random& r = engine::random();
        speedX = static_cast<float>(r.range(180, 220)) / 100.0f;
        speedY = static_cast<float>(r.range(90, 100)) / 100.0f;
        speedZ = static_cast<float>(r.range(500, 600)) / 100.0f;
        speedRotateY = 300.0f;
        const engine::Vec3 p = o.position();
        PozitionX = p.x;
        PozitionY = p.y;
        PozitionZ = p.z;
        s = 2;
    }

    if (s != 2) return;
    const float dt = engine::deltaTime();
    if (PozitionY > 0.01f) {
        speedY -= 5.0f * dt;
    } else {
        // Only a casing that sank below the floor sounds: the pin to 0.01 below keeps it to one landing.
        if (PozitionY < 0.01f) {
            // The upper bound is not drawn: 1 to 6 become indexes 0 to 5.
            nGS = engine::random().range(1, 7);
            if (basicModule::soundOn) playOneShot(gilzaSound[static_cast<size_t>(nGS - 1)], 1.0f);
        }
        speedY = 0.0f;
        PozitionY = 0.01f;
        if (speedX >= -0.1f && speedX <= 0.1f) {
            speedX = 0.0f;
        } else {
            if (speedX < 0.0f) speedX += 0.8f * dt;
            if (speedX > 0.0f) speedX -= 0.8f * dt;
        }
        // Forward speed alone decides rest: starting at 5 to 6 and losing 2 a second, it slides
        // for about 2.5 to 3 seconds. The move below still runs on the last frame.
        if (speedZ <= 0.1f) {
            speedZ = 0.0f;
            s = 3;
        } else {
            speedZ -= 2.0f * dt;
        }
    }

    PozitionX += speedX * dt;
    PozitionY += speedY * dt;
    PozitionZ += speedZ * dt;
    ugolRotateY += speedRotateY * dt;

    // Beyond 2.5 to either side the casing is put back on the limit and sent the other way at the
    // same speed.
    if (PozitionX > 2.5f) {
        PozitionX = 2.5f;
        speedX = -speedX;
    } else if (PozitionX < -2.5f) {
        PozitionX = -2.5f;
        speedX = -speedX;
    }

    o.setPosition({PozitionX, PozitionY, PozitionZ});
    o.localRotation = engine::euler(90.0f, ugolRotateY, 0.0f);
    if (o.localScale.x < 6.0f) o.localScale += engine::Vec3(dt);
}
