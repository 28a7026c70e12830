#pragma once

#include <QString>
#include <QStringList>

namespace zel {
namespace platform {

// Registers the help pages' resource file. Only the program's own folder is
// looked at ("../resources/help.rcc", then "help.rcc", relative to it): a file
// beside whatever folder the program was started in could mount any resource.
// A file is accepted only when every entry it holds lies under "help/" or
// "<family>/help/" of a product family, so it can neither replace nor add
// resources outside the help pages. Answers the path registered, or an empty
// text when none was.
QString registerHelpResource(const QString& programFolder);

// Whether the resource file holds nothing outside "help/" and the product
// families' "<family>/help/" (and holds "help/"). Leaves nothing registered.
bool helpResourceIsConfined(const QString& path);

// The product families of the built-in product descriptions ("mirel",
// "calden"), each once: the folders of the per-family help pages.
QStringList productFamilies();

} // namespace platform
} // namespace zel
