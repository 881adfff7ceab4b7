#include "results/rezultatStrelb.h"

#include <array>

#include "core/basicModule.h"
#include "core/language.h"
#include "core/records.h"
#include "core/screen_element.h"
#include "engine/runtime.h"
#include "results/rating.h"

namespace {

const char* comment(int stars, results::TargetGroup group, bool russian) {
    switch (stars) {
        case 0:
            if (!russian) return "PRACTICE AND EVERYTHING WILL TURN OUT.";
            return group == results::TargetGroup::Points ? "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ."
                                                         : "ТРЕНИРУЙТЕСЬ И ВСЕ ПОЛУЧИТСЯ";
        case 1:
            return russian ? "БУДЬТЕ ВНИМАТЕЛЬНЕЕ И РЕЗУЛЬТАТ УЛУЧШИТЬСЯ."
                           : "BE ATTENTIVE AND THE RESULT WILL BE IMPROVED.";
        case 2:
            return russian ? "НЕПЛОХО ДЛЯ НОВИЧКА." : "NOT BAD FOR A BEGINNER.";
        case 3:
            return russian ? "ВЫ ХОРОШО СТРЕЛЯЕТЕ." : "YOU SHOOT GOOD.";
        case 4:
            return russian ? "ОЧЕНЬ ХОРОШО." : "VERY GOOD.";
        default:
            return russian ? "ОТЛИЧНЫЙ РЕЗУЛЬТАТ !" : "BEST RESULT !";
    }
}

}  // namespace

void rezultatStrelb::Start() {
    const core::ScreenScale s = core::screenScale();
    screenW = s.screenW;
    screenH = s.screenH;
    koefW = s.koefW;
    koefH = s.koefH;
    picture().rect = s.rect(-214, -41, 429, 83);
    text().fontSize = s.fontSize(25.0f);
    text().pixelOffset.y = koefH * -55.0f;  // x stays as the scene set it
}

void rezultatStrelb::Update() {
    // Delay and evaluation.
    if (basicModule::pauzaRezult && !sost_Object_New) {
        timerZad += engine::deltaTime();
        if (timerZad > 1.0f) {
            Ocenka();
            ProverkaRekorda();
            appendLine(core::languageIsRussian() ? "НАЖМИТЕ ДЛЯ ПРОДОЛЖЕНИЯ" : "TAP TO CONTINUE");
            timerZad = 0.0f;
            sost_Object_New = basicModule::pauzaRezult;
        }
    }

    // Withdrawal.
    if (!basicModule::pauzaRezult && sost_Object_New) sost_Object_New = false;

    // Apply: picture and text switch together, and take the last evaluation's star picture and text.
    if (core::applyShowRequest(sost_Object_New, sost_Object_Tek, picture().enabled)) {
        const std::array<engine::Texture*, 6> stars = {Star_0, Star_1, Star_2, Star_3, Star_4, Star_5};
        if (kolStar >= 0 && kolStar < static_cast<int>(stars.size()))
            picture().texture = stars[static_cast<size_t>(kolStar)];
        text().text = soobshenie;
        text().enabled = sost_Object_Tek;
    }

    // Dismissal: any press anywhere on the screen.
    if (sost_Object_Tek && engine::input().pointerPressed()) {
        basicModule::faza_Game = 0;
        basicModule::podPistol = false;
        basicModule::pauzaRezult = false;
        if (basicModule::soundOn) playOneShot(clickSound, 1.0f);
    }
}

void rezultatStrelb::Ocenka() {
    // A score in no range, or a pistol or exercise outside the table, keeps the last rating and comment.
    // The text starts again from the comment alone, so an earlier record line or tap line never returns.
    const auto stars = results::starRating(basicModule::selectPistol, basicModule::tip_Mishen, basicModule::tekScore);
    if (stars) {
        kolStar = *stars;
        lastComment = comment(kolStar, *results::targetGroup(basicModule::tip_Mishen), core::languageIsRussian());
    }
    soobshenie = lastComment;
}

void rezultatStrelb::ProverkaRekorda() {
    const auto pair = core::currentRecordPair();
    const auto full = results::fullScore(basicModule::selectPistol, basicModule::tip_Mishen);
    if (!pair || !full) return;

    const int s = basicModule::tekScore;
    const float t = basicModule::timeFire;
    int& R = pair->ochki();
    float& T = pair->time();
    auto newRecord = [&] {
        R = s;
        T = t;
        basicModule::saveDan = true;
        appendLine(core::languageIsRussian() ? "ПОЗДРАВЛЯЮ! ЭТО НОВЫЙ РЕКОРД !"
                                             : "CONGRATULATIONS! IT IS THE NEW RECORD !");
    };
    if (s == R) {
        // An equal time is not quicker.
        if (t >= T && s == *full)
            appendLine(core::languageIsRussian() ? "СТРЕЛЯЙТЕ БЫСТРЕЕ ЧТОБЫ УСТАНОВИТЬ РЕКОРД"
                                                 : "SHOOT QUICKER TO MAKE RECORD");
        if (t < T) newRecord();
    }
    // R is read afresh: a tie that just became the record is no longer below s.
    if (R < s) newRecord();
}

void rezultatStrelb::appendLine(const char* line) {
    soobshenie += '\n';
    soobshenie += line;
}
