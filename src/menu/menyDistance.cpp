#include "menu/menyDistance.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyDistance);
