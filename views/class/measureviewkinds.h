#pragma once

#include <QtGlobal>

// Registers the A-scan (types 1 and 30) with the view creators; the program
// calls it at start-up. A class registered already is kept.
Q_DECL_EXPORT void registerMeasureViewKinds();
