/*
 * Hands the pending hole request, pool and target to serveMarkRequest every frame.
 */
#include "range/uprDirkaM.h"

#include "engine/runtime.h"

void uprDirkaM::Update() { range::serveMarkRequest(NomDir, {DirX, DirY, DirZ}, Dirka, Mishen, &gameObject()); }
