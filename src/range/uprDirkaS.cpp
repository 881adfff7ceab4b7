/*
 * Hands the pending hole request and its pool to serveMarkRequest every frame.
 */
#include "range/uprDirkaS.h"

#include "engine/runtime.h"

void uprDirkaS::Update() { range::serveMarkRequest(NomDir, {DirX, DirY, DirZ}, Dirka); }
