#pragma once

#include <QtGlobal>

// Registers every view kind of the program with YViewCreators, for the view
// frame's factory. Call once at start-up, on the GUI thread, before a layout
// is restored.
Q_DECL_EXPORT void registerViewKinds();
