#include "range/uprMishen6.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprMishen6);
