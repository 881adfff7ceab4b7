#include "menu/menyMesto.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyMesto);
