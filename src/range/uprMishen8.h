#pragma once
// The fly of exercise 8, crawling on the back wall in straight legs of sixteen headings and random
// lengths. A hit withdraws its show request, and it starts again at the bottom of its area.

#include "engine/behaviour.h"

class uprMishen8 : public engine::Behaviour {
public:
    static inline bool sost_Object_New;  // show request: the fly is crawling; withdrawn by a hit so it respawns

    static void ClassInit() { sost_Object_New = true; }

    void Update() override;

private:
    void start();
    void putAway();

    float YMisheni = 0.0f;
    float XMisheni = 0.0f;
    float UMisheni = 0.0f;  // heading in degrees: 0 up the wall, 90 toward -x
    bool Dvigenie = false;  // a leg is under way
    float VremDvig = 0.0f;  // time left in the leg, seconds
    int GenNapr = 0;        // the leg's heading draw, 0..15
};
