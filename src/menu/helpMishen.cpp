#include "menu/helpMishen.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(helpMishen);
