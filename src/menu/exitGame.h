#pragma once
// The question of the quit confirmation.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class exitGame : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request: a copy of basicModule::gameExit

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
