#pragma once

#include <QString>

namespace zel {
namespace platform {

// Registers the help pages' resource file. Only the program's own folder is
// looked at ("../resources/help.rcc", then "help.rcc", relative to it): a file
// beside whatever folder the program was started in could mount any resource.
// A file is accepted only when every entry it holds lies under "help/", so it
// can neither replace nor add resources outside the help pages. Answers the
// path registered, or an empty text when none was.
QString registerHelpResource(const QString& programFolder);

// Whether the resource file holds nothing outside "help/" (and holds
// something). Leaves nothing registered.
bool helpResourceIsConfined(const QString& path);

} // namespace platform
} // namespace zel
