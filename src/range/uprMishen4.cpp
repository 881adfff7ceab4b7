#include "range/uprMishen4.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen4);
