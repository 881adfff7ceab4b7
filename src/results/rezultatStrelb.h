#pragma once
// The results panel: once the magazine is empty and a second has passed, it rates the series with 0 to 5
// stars, checks the record and shows a star picture over its text; any press returns to the menu.

#include <string>

#include "engine/behaviour.h"
#include "engine/resources.h"

class rezultatStrelb : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request, written only by the panel

    static void ClassInit() { sost_Object_New = false; }

    void Start() override;
    void Update() override;

    // Handed over by the scene.
    engine::SoundClip* clickSound = nullptr;
    engine::Texture* Star_0 = nullptr;
    engine::Texture* Star_1 = nullptr;
    engine::Texture* Star_2 = nullptr;
    engine::Texture* Star_3 = nullptr;
    engine::Texture* Star_4 = nullptr;
    engine::Texture* Star_5 = nullptr;

private:
    void Ocenka();           // star rating and comment
    void ProverkaRekorda();  // record check and update; may append the record line
    void appendLine(const char* line);

    bool sost_Object_Tek = false;
    float timerZad = 0.0f;
    int kolStar = 0;
    std::string soobshenie;
    std::string lastComment;  // the comment of the last rating that found its range
    float screenW = 0.0f, screenH = 0.0f;
    float koefW = 0.0f, koefH = 0.0f;
};
