#include "aiming/uprPistol.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprPistol);
