#include "range/raschetPuli.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(raschetPuli);
