#pragma once

#include "views/class/framelookups.h"

#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/param.h"

#include <QVariant>

// The tree reads and the kind tests that the sources of YView share. A read
// throws the tree's zel::Exception when the name is gone: call it inside a
// transaction.
namespace yviewlookups {

// A leaf's value by its object name: the frame's look-up, which throws also
// for a parent that is missing.
inline QVariant valueOf(zel::param::Param* parent, const char* name)
{
    return framelookups::value(parent, name);
}
inline double numberOf(zel::param::Param* parent, const char* name)
{
    return valueOf(parent, name).toDouble();
}
inline int intOf(zel::param::Param* parent, const char* name)
{
    return valueOf(parent, name).toInt();
}

// A leaf's value as the tree gives it, the leaf reached by its accessor.
inline QVariant valueOf(const zel::param::Param* leaf)
{
    return leaf->variantValue();
}
inline double numberOf(const zel::param::Param* leaf)
{
    return valueOf(leaf).toDouble();
}
inline int intOf(const zel::param::Param* leaf)
{
    return valueOf(leaf).toInt();
}

// The scans with focal laws over a sectorial or linear aperture, and the
// views drawing one beam per row of such a scan.
inline bool isPhasedArrayScan(int scanType)
{
    return scanType == zel::enums::Scan::Type::Sectorial || scanType == zel::enums::Scan::Type::Linear;
}
inline bool isSectorialOrLinearView(int viewType)
{
    return viewType == zel::enums::View2dType::SLScan || viewType == zel::enums::View2dType::LScan;
}

} // namespace yviewlookups
