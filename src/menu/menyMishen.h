#pragma once
// The eight exercise buttons, one class per exercise number. Each picture is the scene's, the same in
// both languages.

#include "core/basicModule.h"
#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"
#include "menu/menu_item.h"

template <int N>
class menyMishen : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override { scale = menu::startPicture(*this, -51, -51, 102, 102); }
    void Update() override { menu::showPicture(*this, sost_Object_New, sost_Object_Tek); }
    void OnPress() override {
        if (!sost_Object_Tek) return;
        if (basicModule::tip_Mishen == N) return;  // the chosen one: no save, no click
        basicModule::tip_Mishen = N;
        basicModule::saveDan = true;
        menu::playIfSoundOn(*this, clickSound);
    }

    engine::SoundClip* clickSound = nullptr;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};

using menyMishen1 = menyMishen<1>;
using menyMishen2 = menyMishen<2>;
using menyMishen3 = menyMishen<3>;
using menyMishen4 = menyMishen<4>;
using menyMishen5 = menyMishen<5>;
using menyMishen6 = menyMishen<6>;
using menyMishen7 = menyMishen<7>;
using menyMishen8 = menyMishen<8>;
