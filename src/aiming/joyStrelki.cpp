#include "aiming/joyStrelki.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(joyStrelki);
