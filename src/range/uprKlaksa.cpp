/*
 * Hands the pending blot request and its pool to serveMarkRequest every frame.
 */
#include "range/uprKlaksa.h"

#include "engine/runtime.h"

void uprKlaksa::Update() { range::serveMarkRequest(NomKl, {KlX, KlY, KlZ}, Klaksa); }
