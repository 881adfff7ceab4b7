#include "results/rezultat.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(rezultat);
