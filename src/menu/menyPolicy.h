#pragma once
// The privacy-policy button: opens the policy page in the web browser when released.

#include <string>

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyPolicy : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnRelease() override;

    engine::SoundClip* clickSound = nullptr;
    std::string policyAddress;  // the privacy-policy address, a setting handed over by the scene

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
