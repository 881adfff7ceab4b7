#include "menu/menyPolicy.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyPolicy);
