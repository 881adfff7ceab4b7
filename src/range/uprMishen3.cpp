#include "range/uprMishen3.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen3);
