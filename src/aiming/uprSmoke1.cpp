/*
 * Plays a burst of smoke puffs on request. Update starts a pending burst and animates it from the
 * same frame on; a request during a burst starts it over. The puffs share one colour, whose alpha
 * also times the burst.
 */
#include "aiming/uprSmoke1.h"

#include "engine/runtime.h"

namespace {
void setColor(engine::GameObject* puff, const engine::Color& c) {
    if (puff && puff->renderer) puff->renderer->material.color = c;
}
}  // namespace

void uprSmoke1::Update() {
    if (aktive_Object) startBurst();
    if (!anim_Object) return;
    animate();
}

void uprSmoke1::startBurst() {
    // Without a flame object the burst starts where the smoke object already is.
    const engine::Vec3 f = fire ? fire->position() : gameObject().position();
    smokCX = f.x;
    smokCY = f.y;
    smokCZ = f.z + 0.1f;

    if (Smok[0] && Smok[0]->renderer) {
        // Red, green and blue come from the first puff's material, so its tint is kept and only
        // the alpha is set here.
        const engine::Color& first = Smok[0]->renderer->material.color;
        SmokC = {first.r, first.g, first.b, SmokC.a};
    }
    SmokC.a = 0.3f;

    engine::Random& r = engine::random();
    for (int i = 0; i < kPuffs; ++i) {
        SmokX[i] = SmokY[i] = SmokZ[i] = 0.0f;
        SmokU[i] = 90.0f - static_cast<float>(r.range(0, 180));
        SmokSmX[i] = r.range(1.0f, 1000.0f) / 15000.0f;
        SmokSmY[i] = r.range(1.0f, 1000.0f) / 15000.0f;
        SmokNSmX[i] = r.range(0, 2);
        SmokNSmY[i] = r.range(0, 2);
        if (engine::GameObject* p = Smok[i]) {
            p->setActive(true);
            p->localPosition = {0.0f, 0.0f, 0.0f};
            p->localScale = {1.5f, 1.5f, 1.5f};
            setColor(p, SmokC);
        }
    }

    gameObject().setPosition({smokCX, smokCY, smokCZ});
    aktive_Object = false;
    anim_Object = true;
}

void uprSmoke1::animate() {
    const float dt = engine::deltaTime();
    // From 0.3 at 0.2 a second, the smoke fades out in about 1.5 seconds.
    SmokC.a -= 0.2f * dt;
    if (SmokC.a <= 0.0f) SmokC.a = 0.0f;

    for (int i = 0; i < kPuffs; ++i) {
        // The loss is proportional to the speed, so the drift eases off gradually.
        SmokSmX[i] += SmokSmX[i] * -1.5f * dt;
        SmokSmY[i] += SmokSmY[i] * -1.5f * dt;
        if (SmokNSmX[i] == 0) SmokX[i] -= SmokSmX[i] * dt;
        if (SmokNSmX[i] > 0) SmokX[i] += SmokSmX[i] * dt;
        if (SmokNSmY[i] == 0) SmokY[i] -= SmokSmY[i] * dt;
        if (SmokNSmY[i] > 0) SmokY[i] += SmokSmY[i] * dt;
        engine::GameObject* p = Smok[i];
        if (!p) continue;
        p->localPosition = {SmokX[i], SmokY[i], SmokZ[i]};
        p->localRotation = p->localRotation * engine::euler(0.0f, 0.0f, -SmokU[i] * dt);
        p->localScale += engine::Vec3(dt * 1.5f);
        setColor(p, SmokC);
    }

    // The exact comparison works because the clamp above stores 0 itself.
    if (SmokC.a == 0.0f) {
        for (engine::GameObject* p : Smok)
            if (p) p->setActive(false);
        anim_Object = false;
    }
}
