#include "menu/hightScore.h"

#include "core/language.h"
#include "core/number_format.h"
#include "core/records.h"
#include "engine/runtime.h"
#include "menu/menu_item.h"

std::string hightScore::lineFor(int exercise, int ochki, float time, bool russian) {
    // Points targets score rings or bands; the others count hits.
    const bool points = exercise == 1 || exercise == 2 || exercise == 7;
    const char* label = russian ? (points ? "ЛУЧШИЙ РЕЗУЛЬТАТ:  ОЧКОВ - " : "ЛУЧШИЙ РЕЗУЛЬТАТ:  ПОПАДАНИЙ - ")
                                : (points ? "THE BEST RESULT:  SCORE - " : "THE BEST RESULT:  HITS - ");
    const char* middle = russian ? "  ВРЕМЯ - " : "  TIME - ";
    return label + core::formatInt(ochki) + middle + core::formatF1(time);
}

void hightScore::Start() { scale = menu::startText(*this, 22); }

void hightScore::Update() {
    menu::showText(*this, sost_Object_New, sost_Object_Tek);
    if (!sost_Object_Tek) return;
    const auto pair = core::currentRecordPair();
    if (!pair) return;  // a stored exercise or pistol outside its range keeps the last text
    text().text = lineFor(basicModule::tip_Mishen, pair->ochki(), pair->time(), core::languageIsRussian());
}
