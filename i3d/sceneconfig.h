#pragma once

#include <QList>
#include <QString>

// The lookups of the scene in the parameter tree, by name as the scene
// objects know their file. Call them under the transaction guard; a missing
// child throws zel::param::ChildNotFoundException.

namespace zel::param {
class Param;
}
namespace zel::config {
class Config;
class File;
class Part;
class Prefs;
class Probe;
class Scan;
}

namespace zel::i3d {

// The file named `fileName` of the root's "files" list.
config::File* sceneFile(const QString& fileName);
// That file's configuration.
config::Config* sceneConfig(const QString& fileName);
// That file's part.
config::Part* scenePart(const QString& fileName);
// The probe named `probeName` of that file's configuration "probes".
config::Probe* sceneProbe(const QString& fileName, const QString& probeName);
// The scan named `scanName` of that file's configuration "scans".
config::Scan* sceneScan(const QString& fileName, const QString& scanName);
// The root's "prefs" branch as the configuration's preferences.
const config::Prefs* scenePrefs();
// The unit system preference of the root's "prefs" branch.
param::Param* unitSystemPreference();
// Whether the root's "files" list holds a file of that name (false for an
// empty name or without a parameter tree).
bool sceneHasFile(const QString& fileName);
// The far end of that file's encoded area: the larger of its two axes' start
// plus distance.
double sceneEncodedExtent(const QString& fileName);
// The encoders' leaves of that file that place the encoding area: its centre
// line's offset and position and its rotation.
QList<param::Param*> sceneEncodingAreaLeaves(const QString& fileName);
// The value of the leaf `p` as a number.
double sceneNumber(const param::Param* p);

} // namespace zel::i3d
