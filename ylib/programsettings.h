#pragma once

#include <QSettings>
#include <QStringList>
#include <QtGlobal>

namespace zel {

// Checks the program's own settings files (the store of the application's
// identity and the "Orvane"/"EchoplanR7" store) before anything reads them,
// and writes each again without the stored values that cannot be read: one
// damaged value would otherwise abort every start in Qt's reader. Returns a
// warning line for each value dropped, naming the file and the key.
Q_DECL_EXPORT QStringList checkProgramSettings();

// The "Orvane"/"EchoplanR7" store: window state, recent files and
// sessions, last folders and product, the preferences.
Q_DECL_EXPORT QSettings programSettings();

} // namespace zel
