/*
 * Registers the pooled soul, which has no behaviour of its own.
 */
#include "screens/main/effects/SoulEffectObject.h"

REGISTER_COMPONENT(SoulEffectObject);
