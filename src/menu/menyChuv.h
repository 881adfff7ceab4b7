/*
 * Declares a menu picture with one texture for each step and language. Others write the static
 * request, Update applies it and picks the texture, and OnPress goes by the applied state.
 */
#pragma once
// The aiming-sensitivity button: 1 to 5 in turn.

#include "core/screen_element.h"
#include "engine/behaviour.h"
#include "engine/resources.h"

class menyChuv : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;
    void OnPress() override;

    engine::SoundClip* clickSound = nullptr;
    // The pointers start null; while both textures of a step are null, the picture set last stays.
    engine::Texture* textureChuv1Rus = nullptr;
    engine::Texture* textureChuv2Rus = nullptr;
    engine::Texture* textureChuv3Rus = nullptr;
    engine::Texture* textureChuv4Rus = nullptr;
    engine::Texture* textureChuv5Rus = nullptr;
    engine::Texture* textureChuv1Eng = nullptr;
    engine::Texture* textureChuv2Eng = nullptr;
    engine::Texture* textureChuv3Eng = nullptr;
    engine::Texture* textureChuv4Eng = nullptr;
    engine::Texture* textureChuv5Eng = nullptr;

private:
    // The state showPicture applied last; it can differ from sost_Object_New until the next
    // Update, and presses count only while it is true.
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
