#include "range/uprMishen5.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen5);
