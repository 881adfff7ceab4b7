#include "range/uprKlaksa.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprKlaksa);
