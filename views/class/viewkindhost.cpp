/*
 * Anchors the abstract interface's virtual destructor in one translation unit.
 */
#include "views/class/viewkindhost.h"

ViewKindHost::~ViewKindHost() = default;
