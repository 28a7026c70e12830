#pragma once

#include <QByteArray>
#include <QString>

/// Entry points of the device control library.
namespace zel {
namespace vorl {

/// Counted start-up: the first call creates one emulated device per built-in
/// hardware profile and returns 0; later calls only count (returning the old count).
int init();
/// Counted shut-down: the call that ends the count deletes every device
/// (stopping any acquisition) and returns 0; others return the new count.
int deInit();

/// The library's build tag, "v<major>.<minor>.<patch>-<commits>-g<revision>",
/// or "v0.0" when the build supplied none.
QString version();

/// The version of the frame data format that the devices produce.
int frameVersion();

/// The hardware-profile document of a hardware name: the user's file in the
/// home profile folder when there is one, else the built-in profile; empty
/// (with a critical log line) when neither can be read.
QByteArray hwProfile(const QString& name);

} // namespace vorl
} // namespace zel
