#include "range/uprOskolkiBut.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(uprOskolkiBut);
