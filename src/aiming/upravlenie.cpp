#include "aiming/upravlenie.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(upravlenie);
