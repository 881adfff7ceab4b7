#include "range/uprOskolki.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprOskolki);
