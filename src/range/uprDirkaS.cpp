#include "range/uprDirkaS.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprDirkaS);
