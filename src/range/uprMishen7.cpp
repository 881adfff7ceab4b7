#include "range/uprMishen7.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen7);
