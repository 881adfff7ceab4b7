#include "menu/menyVibro.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyVibro);
