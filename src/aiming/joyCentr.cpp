#include "aiming/joyCentr.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(joyCentr);
