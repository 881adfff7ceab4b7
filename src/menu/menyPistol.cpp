#include "menu/menyPistol.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyPistol);
