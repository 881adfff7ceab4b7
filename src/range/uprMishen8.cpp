#include "range/uprMishen8.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen8);
