/*
 * Only registers the component; its labels are filled from outside.
 */
#include "framework/cells/CellStat.h"

REGISTER_COMPONENT(CellStat);
