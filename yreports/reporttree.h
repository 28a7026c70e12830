#pragma once

#include <QString>
#include <QVariant>

namespace zel::config {
class Scan;
} // namespace zel::config
namespace zel::param {
class Leaf;
class Param;
} // namespace zel::param

// The report's few ways of reading the parameter tree: children by a
// "a/b" path, a leaf's interface companion, values and unit symbols, and the
// report's translated texts. Callers hold the read-only transaction.
namespace zel::reports {

// The child at a "/"-separated path of object names; throws
// param::ChildNotFoundException like each lookup it makes.
param::Param* childAt(param::Param* node, const QString& path);
// The leaf's interface companion (the leaf itself when it has none); null
// when the parameter is not a leaf.
param::Leaf* uiLeafOf(param::Param* param);
param::Leaf* uiAt(param::Param* node, const QString& path);
// As uiAt, but null when a parameter of the path is missing: a row of a leaf
// that this kind of object lacks is simply left out.
param::Leaf* uiOrNull(param::Param* node, const QString& path);
QVariant valueOf(const param::Param* param);
// The contents of the parameter's interface companion, or "--" for a
// reading without a value (a beam coordinate of a point off the scan area);
// empty for no leaf.
QString contentsOf(param::Param* param);
QString unitSymbol(const param::Leaf* leaf);
// The value of a leaf's "value" property as a number; ok false when it is none.
double numberOf(const param::Leaf* leaf, bool* ok = nullptr);
QString reportText(const char* text);

// What the scan's curves give a peak: an equivalent reflector size with DGS,
// reference values with DGS, DAC or TCG; neither for no scan.
struct PeakReference
{
    bool dgs = false;
    bool referenced = false;
};
PeakReference peakReferenceOf(const config::Scan* scan);

} // namespace zel::reports
