#include "menu/menyRejim.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyRejim);
