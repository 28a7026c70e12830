#pragma once

#include "enums/catalogue.h"
#include "enums/enum.h"
#include "enums/enumregistry.h"

#include <QHash>
#include <QMap>
#include <QString>

// The kinds of views and the 3D view settings, with the tables built around
// them: the short tags drawn on layout thumbnails, and the lower-case type
// names by which View Layout XML names a 2D view type or a 3D display mode
// (part of that format).

namespace zel::enums {

namespace Model3D {

struct DisplayMode
{
    enum E : qint32 { WedgeView, ProbeView, PlanView, BeamView, PartView, GeometryView, OverallView };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(7), &strings>;
};

struct BeamDivergenceCoefficient
{
    enum E : qint32 { Db0, DbMinus1_5, DbMinus3, DbMinus6, DbMinus12 };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(5), &strings>;
};

struct ViewOrientation
{
    enum E : qint32 { Top, Side, End, Custom };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

} // namespace Model3D

struct ViewType
{
    enum E : qint32 { NoType, View, View3D };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct View2dType
{
    enum E : qint32 {
        SLScan,
        AScan,
        BScan,
        BScanCorrected,
        ThicknessBScan,
        ThicknessBScanEnc,
        ScrollingThicknessBScan,
        CScan,
        DScan,
        LScan,
        CumulFrame,
        CorrectedCumulFrame,
        CumulFL,
        CumulSample,
        Top,
        Side,
        End,
        NonCorrectedSScan,
        ScrollingBScan,
        ScrollingCScan,
        ScrollingEnd,
        ScrollingTop,
        ScrollingDScan,
        ScrollingTOFD,
        EncodedBScan,
        EncodedCScan,
        EncodedDScan,
        EncodedTOFD,
        EncodedTop,
        EncodedEnd,
        Conventional,
        TOFD,
        FrameObject,
        Inspection3D,
        TXDelayHistogram,
        RXDelayHistogram,
        MergedCScan,
        MergedTop,
        MergedEnd,
        MergedSide,
        MergedCScanEncoded,
        MergedTopEncoded,
        MergedEndEncoded,
        SensitivityCurve,
        TCGCalibrationCurve,
        WedgeDelayCurve,
    };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(46), &strings>;
};

} // namespace zel::enums

Q_DECLARE_METATYPE(zel::enums::Model3D::DisplayMode::E)
Q_DECLARE_METATYPE(zel::enums::Model3D::BeamDivergenceCoefficient::E)
Q_DECLARE_METATYPE(zel::enums::Model3D::ViewOrientation::E)
Q_DECLARE_METATYPE(zel::enums::ViewType::E)
Q_DECLARE_METATYPE(zel::enums::View2dType::E)

namespace zel::enums {

// Short tag per 2D view type (drawn only, never stored).
extern const QMap<int, QString> viewTypeTags;
// View Layout XML type names, lower case, to 2D view types (the layout item
// "YViewFrame") and to 3D display modes ("LayoutItemModel3D").
extern const QHash<QString, short> viewTypeXmlKeys;
extern const QHash<QString, short> model3dXmlKeys;

namespace viewoptions {

// The sides a ruler choice covers, as flags left 1, right 2, top 4,
// bottom 8; 0 for a value outside the table.
enum RulerSide : int { RulerLeft = 1, RulerRight = 2, RulerTop = 4, RulerBottom = 8 };
int rulerSides(const Rulers::E& rulers);

// Whether a view's orientation value is one of the four, and whether it is
// one of the two horizontal or the two vertical ones (a value outside the
// table is neither).
inline bool isKnownOrientation(int orientation)
{
    return orientation >= Orientation::HorizontalLeft && orientation <= Orientation::VerticalBottom;
}
inline bool isHorizontal(int orientation)
{
    return orientation == Orientation::HorizontalLeft || orientation == Orientation::HorizontalRight;
}
inline bool isVertical(int orientation)
{
    return orientation == Orientation::VerticalTop || orientation == Orientation::VerticalBottom;
}

// Whether a view's depth/amplitude option leaf is in "Amplitude Mode". A
// template, since the leaf classes live above this library.
template <typename DepthAmplitudeLeaf> bool isAmplitudeMode(const DepthAmplitudeLeaf& leaf)
{
    return static_cast<int>(leaf.value()) == DepthAmplitude::AmplitudeMode;
}

} // namespace viewoptions

} // namespace zel::enums
