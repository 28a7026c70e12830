#pragma once

#include "session/device/devicesetup.h"

namespace zel::param {
class Watcher;
}

namespace zel::config {
class Config;
class Scan;
} // namespace zel::config

// Reads a configuration's scans into the plain inputs of the device set-up,
// and declares which of their settings the session watches.
namespace zel::session::devicesetup {

// One scan as the device set-up reads it; `index` is its place in the list.
// Brings the scan's focal laws up to date first.
Scan scanInput(const config::Scan& scan, int index);

// Every scan of the configuration, in list order.
QVector<Scan> scanInputs(config::Config* config);

// The settings of one scan that may change only while the device is idle
// ("major") and those that reach a running device ("live").
void watchScan(const config::Scan& scan, param::Watcher* major, param::Watcher* live);

// The probes' leaves a previous configuration watched, no longer watched.
void unwatchProbes(config::Config* config, param::Watcher* major, param::Watcher* live);

} // namespace zel::session::devicesetup
