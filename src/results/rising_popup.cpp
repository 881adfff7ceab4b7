/*
 * Changes only y: the position is read first so that x and z survive.
 */
#include "results/rising_popup.h"

void results::rising_popup::setHeight(engine::GameObject& o, float height) {
    engine::Vec3 p = o.position();
    p.y = height;
    o.setPosition(p);
}

float results::rising_popup::height(const engine::GameObject& o) { return o.position().y; }
