/*
 * Names the eight button classes to ENGINE_CLASS_INIT; the header's template holds their code.
 */
#include "menu/menyMishen.h"

#include "engine/runtime.h"

ENGINE_CLASS_INIT(menyMishen1);
ENGINE_CLASS_INIT(menyMishen2);
ENGINE_CLASS_INIT(menyMishen3);
ENGINE_CLASS_INIT(menyMishen4);
ENGINE_CLASS_INIT(menyMishen5);
ENGINE_CLASS_INIT(menyMishen6);
ENGINE_CLASS_INIT(menyMishen7);
ENGINE_CLASS_INIT(menyMishen8);
