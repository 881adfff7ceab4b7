#include "menu/menyVistrel.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyVistrel);
