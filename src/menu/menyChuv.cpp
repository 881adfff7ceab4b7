#include "menu/menyChuv.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyChuv);
