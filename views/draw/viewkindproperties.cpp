/*
 * Defines the virtual destructor that lets records be destroyed through this base.
 */
#include "views/draw/viewkindproperties.h"

ViewKindProperties::~ViewKindProperties() = default;
