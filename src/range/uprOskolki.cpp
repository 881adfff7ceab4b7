#include "range/uprOskolki.h"

#include "core/basicModule.h"
#include "engine/runtime.h"

void uprOskolki::Update() {
    if (Raskol) AnimRaskol();
}

void uprOskolki::AnimRaskol() {
    if (FazaRaskol == 0) {
        range::throwShards(Osk, oskolok, gameObject(), Centr_X, Centr_Y);
        FazaRaskol = 1;
    }
    if (FazaRaskol != 1) return;
    const float dt = engine::deltaTime();
    range::moveShards(Osk, dt);
    // Only in the frame it goes through the landing height, so each of these rings once a burst.
    for (int n : {1, 4, 7, 10})
        if (range::passingLanding(Osk[n]) && basicModule::soundOn) playOneShot(oskolkiSound, 1.0f);
    range::showShards(Osk, oskolok, dt);
    if (range::allLanded(Osk)) {
        range::parkShards(oskolok, gameObject());
        FazaRaskol = 0;
        Raskol = false;
    }
}
