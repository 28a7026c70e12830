/*
 * Anchors the abstract brusher's virtual destructor in one translation unit.
 */
#include "views/class/yslscan/scanitembrusher.h"

ScanItemBrusher::~ScanItemBrusher() = default;
