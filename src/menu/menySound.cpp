#include "menu/menySound.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menySound);
