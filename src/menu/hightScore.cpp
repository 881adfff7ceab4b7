#include "menu/hightScore.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(hightScore);
