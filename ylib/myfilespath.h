#pragma once

#include <QString>
#include <QtGlobal>

namespace zel {

// The user folder of the program: the user's Documents folder (the home
// folder when the platform names none), then the native separator and
// "My Echoplan Files". It does not create the folder.
Q_DECL_EXPORT QString myFilesPath();

} // namespace zel
