#pragma once

#include <QStringList>

// Registers the sectorial and linear scan view with YViewCreators under its
// class name "YSLScan", which the view frame's factory names for the stored
// types 0 ("S-Scan") and 9 ("L-Scan"). Call once at start-up, on the GUI
// thread; a second call replaces the creator with the same one.
Q_DECL_EXPORT void registerSLScanViewKind();
