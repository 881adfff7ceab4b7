#include "menu/PistolDemo.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(PistolDemo);
