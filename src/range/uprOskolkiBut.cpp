#include "range/uprOskolkiBut.h"

#include "core/basicModule.h"
#include "engine/runtime.h"

void uprOskolkiBut::Update() {
    if (Raskol) AnimRaskol();
}

void uprOskolkiBut::AnimRaskol() {
    if (FazaRaskol == 0) {
        // The bottle hangs a little farther back, but its pieces start where the plates' do.
        range::throwShards(Osk, oskolok, gameObject(), Centr_X, Centr_Y);
        FazaRaskol = 1;
        if (basicModule::soundOn) playOneShot(butilkaSound, 1.0f);
    }
    if (FazaRaskol != 1) return;
    const float dt = engine::deltaTime();
    range::moveShards(Osk, dt);
    range::showShards(Osk, oskolok, dt);
    if (range::allLanded(Osk)) {
        range::parkShards(oskolok, gameObject());
        FazaRaskol = 0;
        Raskol = false;
    }
}
