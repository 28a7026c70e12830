#pragma once

#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/param.h"

#include <QVariant>

// The leaf reads and the kind tests that the sources of YView share: a
// leaf, reached by its accessor, read as the tree gives it, as a number or
// as an integer. Call them inside a transaction.
namespace yviewvalues {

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
// The views whose whole picture is that of one frame (one beam, one fan):
// stopped, they draw the run's last frame again. The others show a history
// of frames that nothing would draw again.
inline bool showsOneFrame(int viewType)
{
    return viewType == zel::enums::View2dType::AScan || isSectorialOrLinearView(viewType)
        || viewType == zel::enums::View2dType::NonCorrectedSScan;
}

} // namespace yviewvalues
