#include "menu/menyMarkerMishen.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyMarkerMishen);
