#include "aiming/knFire.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(knFire);
