/*
 * Anchors Grid's destructor, its one non-pure virtual, in this translation unit.
 */
#include "views/class/yslscan/grid.h"

Grid::~Grid() = default;
