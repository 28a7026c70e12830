#pragma once

#include <QStringList>

// Registers the measurement view kinds with YViewCreators under their class
// names: the A-scan (types 1 and 30), the thickness B-scans (4, 5, 6) and the
// sensitivity, TCG and wedge-delay curve views (43, 44, 45). Call once at
// start-up, on the GUI thread; a class registered already is kept.
Q_DECL_EXPORT void registerMeasureViewKinds();
// The class names it registers, in that order.
Q_DECL_EXPORT QStringList measureViewKindNames();
