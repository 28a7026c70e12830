#pragma once

#include "echoplanR7/layoutinit.h"

// Registers the layout items and containers with the two layout factories
// (which must be initialised); the same as Layout::Init, kept for the callers
// that name the sheets.
inline void registerSheetClasses()
{
    Layout::Init();
}
