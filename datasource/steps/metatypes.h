#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// Registers the slice, slice-list and settings types under their full
// names, so that they travel in queued calls. Runs once when the library
// loads; calling it again is harmless.
Q_DECL_EXPORT void registerMetaTypes();

} // namespace datasource
} // namespace zel
