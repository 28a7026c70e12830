#pragma once

#include "enums/enum.h"
#include "enums/enumregistry.h"

#include <QString>

namespace zel::flc {

// The error codes of the focal law calculator, with their display texts in
// value order. Raised inside the calculator and returned in a Result.
struct Error
{
    enum E : qint32 {
        Ok,
        NoSolutionFound,
        WedgeLengthExceedsDiameter,
        WedgeWidthExceedsDiameter,
        ProbeSpacingExceedsDiameter,
        WedgesIncompatible,
        OneDProbeWithTwoDElement,
        OneDSkewAngleNotSupported,
        AnglesNotInSameQuadrant,
        TooManyElements,
        TooManyFocalLaws,
        ElementOutsideWedge,
        BeamExitPointOutsideWedge,
        OneDRotationAngleNotSupported,
        TwoDLinearScanningNotSupported,
        AllElementsDeactivated,
        ConvexLimitsReached,
        FocusExitPointMismatch,
        LinearElementMismatch,
        TooManyElementsForLinearScan,
        TooFewElementsForLinearScan,
        CutAngleSidesEqual,
        FocusBehindWedgeOffset,
        InvalidFocalisation,
        TofdProbesMustBeOnWedges,
        InvalidScanType,
        NoProbesForScan,
        InvalidArguments,
        BeamReflectedBackIntoWedge,
        Count
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, Count, &strings>;
};

// The display text of a code; "flc::Error::E::<code>(BAD)" outside 0 to 28.
QString errorText(int code);

// "Version 1.0".
QString version();

} // namespace zel::flc

Q_DECLARE_METATYPE(zel::flc::Error::E)
