#include "range/uprDirkaM.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprDirkaM);

void uprDirkaM::Update() { range::serveMarkRequest(NomDir, {DirX, DirY, DirZ}, Dirka, Mishen, &gameObject()); }
