#pragma once
// The best-result line: the stored best score and its time for the chosen distance, exercise, aiming
// mode and pistol.

#include <string>

#include "core/screen_element.h"
#include "engine/behaviour.h"

class hightScore : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, set by the phase machine

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

    // The line for a best score and its time, in the language and by the label of the exercise's group.
    static std::string lineFor(int exercise, int ochki, float time, bool russian);

private:
    bool sost_Object_Tek = false;
    core::ScreenScale scale;
};
