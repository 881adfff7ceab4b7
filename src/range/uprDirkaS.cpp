#include "range/uprDirkaS.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprDirkaS);

void uprDirkaS::Update() { range::serveMarkRequest(NomDir, {DirX, DirY, DirZ}, Dirka); }
