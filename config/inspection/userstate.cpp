/*
 * Registers the state texts in the order of the enumerators.
 */
#include "config/inspection/userstate.h"

ZEL_REGISTER_ENUMERATION(zel::enums::UserState, "Stop", "Play", "Pause", "Record", "Analysis")
