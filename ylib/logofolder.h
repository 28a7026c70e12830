#pragma once

#include <QString>

namespace zel {

// The folder of the user's report logo: the per-user application data folder
// followed by "/logofile/". The report maker, the report dialog and the shell
// all take it from here.
Q_DECL_EXPORT QString reportLogoFolder();

} // namespace zel
