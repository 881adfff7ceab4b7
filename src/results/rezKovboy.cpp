#include "results/rezKovboy.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(rezKovboy);
