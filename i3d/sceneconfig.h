#pragma once

#include <QString>

// The lookups of the scene in the parameter tree, by name as the scene
// objects know their file. Call them under the transaction guard; a missing
// child throws zel::param::ChildNotFoundException.

namespace zel::param {
class Param;
}
namespace zel::config {
class Part;
class Prefs;
class Probe;
class Scan;
}

namespace zel::i3d {

// The file named `fileName` of the root's "files" list.
param::Param* sceneFile(const QString& fileName);
// That file's "config" / "part".
config::Part* scenePart(const QString& fileName);
// The probe named `probeName` of that file's configuration "probes".
config::Probe* sceneProbe(const QString& fileName, const QString& probeName);
// The scan named `scanName` of that file's configuration "scans".
config::Scan* sceneScan(const QString& fileName, const QString& scanName);
// The root's "prefs" branch as the configuration's preferences.
const config::Prefs* scenePrefs();
// The preference "unitSystem" of the root's "prefs" branch.
param::Param* unitSystemPreference();
// Whether the root's "files" list holds a file of that name (false for an
// empty name or without a parameter tree).
bool sceneHasFile(const QString& fileName);
// The value of the child leaf `name` of `p` as a number.
double sceneNumber(param::Param* p, const char* name);

} // namespace zel::i3d
