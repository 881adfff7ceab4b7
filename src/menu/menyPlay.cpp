#include "menu/menyPlay.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyPlay);
