#include "range/uprKlaksa.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprKlaksa);

void uprKlaksa::Update() { range::serveMarkRequest(NomKl, {KlX, KlY, KlZ}, Klaksa); }
