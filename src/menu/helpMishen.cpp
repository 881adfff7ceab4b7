/*
 * Announces the task of the exercise in basicModule::tip_Mishen. When the number changes, Update
 * sets the text, full opacity and the hold timer; the following frames run the timer down and then
 * lower the alpha to 0. Start has to come first, as it stores the text pointer that Update writes
 * through.
 */
#include "menu/helpMishen.h"

#include <array>

#include "core/basicModule.h"
#include "core/language.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

namespace {

struct Task {
    const char* rus;
    const char* eng;
};

// The English texts are the game's own, spelling included.
constexpr std::array<Task, 8> kTasks{{
    {"СТРЕЛЯЙ В ДЕСЯТКУ", "SHOOT THE TEN"},
    {"СТРЕЛЯЙ В ЦЕНТР", "SHOOT THE CENTER"},
    {"СБЕЙ ВСЕ БАНКИ", "SHOOT DOWN ALL THE CANS"},
    {"ПОГАСИ ВСЕ СВЕЧИ", "EXTINGUISN ALL CANDLES"},
    {"ДУЭЛЬ ! СТРЕЛЯЙ ПЕРВЫМ", "DUEL ! SHOTS BEFORE"},
    {"РАЗБЕЙ БУТЫЛКУ", "BREAK THE BOTTLE"},
    {"ПОПАДИ В ЦЕНТР ШАРИКА", "HIT THE CENTER OF THE AIR BALL"},
    {"ПОПАДИ В МУХУ", "HIT THE FLY"},
}};

}  // namespace

const char* helpMishen::taskText(int exercise, bool russian) {
    // Exercises count from 1 and the array from 0: exercise 3 reads kTasks[2], while 0 and 9 give
    // nullptr.
    if (exercise < 1 || exercise > static_cast<int>(kTasks.size())) return nullptr;
    const Task& t = kTasks[static_cast<size_t>(exercise - 1)];
    return russian ? t.rus : t.eng;
}

void helpMishen::Start() {
    scale = menu::startText(*this, 20);
    line = &text();
}

void helpMishen::Update() {
    menu::showText(*this, sost_Object_New, sost_Object_Tek);

    const int exercise = basicModule::tip_Mishen;
    // Only a new number sets the text, so a language change shows with the next announcement. A
    // number without a task leaves text, timer and vibranaMishen alone.
    if (const char* task = taskText(exercise, core::languageIsRussian()); task && exercise != vibranaMishen) {
        line->text = task;
        vibranaMishen = exercise;
        alphaT = 1.0f;
        line->color.a = 1.0f;
        zadText = kHold;
    }

    const float dt = engine::deltaTime();
    if (zadText > 0) zadText -= dt;
    // The frame that ends the hold already fades by its whole step: with 0.1 s left and dt 0.25,
    // alpha goes from 1 to 0.75.
    if (zadText <= 0 && alphaT > 0) {
        alphaT -= kFadeRate * dt;
        if (alphaT < 0) alphaT = 0;
    }
    line->color.a = alphaT;  // red, green and blue stay the scene's
}
