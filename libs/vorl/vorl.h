#pragma once

#include <QString>

/// Entry points of the device control library.
namespace zel {
namespace vorl {

/// The library's build tag, "v<major>.<minor>.<patch>-<commits>-g<revision>",
/// or "v0.0" when the build supplied none.
QString version();

/// The version of the frame data format that the devices produce.
int frameVersion();

} // namespace vorl
} // namespace zel
