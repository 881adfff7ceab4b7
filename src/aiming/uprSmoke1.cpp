#include "aiming/uprSmoke1.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprSmoke1);
