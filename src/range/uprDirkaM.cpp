#include "range/uprDirkaM.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprDirkaM);
