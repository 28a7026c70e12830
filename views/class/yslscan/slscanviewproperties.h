#pragma once

#include "views/draw/viewkindproperties.h"

class YSLScan;

// The record the sectorial and linear scan view hands its render stages:
// the stages find the view, and its scan image, through the owner.
struct Q_DECL_EXPORT SLScanViewProperties : ViewKindProperties
{
    bool flag = false;
    YSLScan* owner = nullptr;
};
