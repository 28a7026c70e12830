/*
 * Gives the single name under which a 2D view type or a 3D display mode is written to a layout,
 * the reverse of the hashes in viewenums.cpp. Both functions are plain lookups without state. A
 * name returned here has to be a key of the matching hash with the same number, or a written
 * layout would not read back as the same view.
 */
#include "enums/viewtypexmlnames.h"

#include "enums/viewenums.h"

namespace zel::enums {

// Where the hash accepts several spellings, one is fixed here: type 31 is also read from
// "tofdview", but written as "tofd". A caller has to check for an empty result before writing it.
QString viewTypeXmlName(int viewType)
{
    switch (viewType) {
    case View2dType::SLScan:
        return QStringLiteral("sscan");
    case View2dType::AScan:
        return QStringLiteral("ascan");
    case View2dType::BScan:
        return QStringLiteral("bscan");
    case View2dType::BScanCorrected:
        return QStringLiteral("bscancorrected");
    case View2dType::ThicknessBScan:
        return QStringLiteral("thicknessbscan");
    case View2dType::ScrollingThicknessBScan:
        return QStringLiteral("thicknessbscanenc");
    case View2dType::CScan:
        return QStringLiteral("cscan");
    case View2dType::DScan:
        return QStringLiteral("dscan");
    case View2dType::Top:
        return QStringLiteral("topview");
    case View2dType::Side:
        return QStringLiteral("sideview");
    case View2dType::End:
        return QStringLiteral("endview");
    case View2dType::NonCorrectedSScan:
        return QStringLiteral("noncorrectedsscan");
    case View2dType::ScrollingCScan:
        return QStringLiteral("scrollingtop");
    case View2dType::ScrollingDScan:
        return QStringLiteral("scrollingdscan");
    case View2dType::Conventional:
        return QStringLiteral("conventional");
    case View2dType::TOFD:
        return QStringLiteral("tofd");
    case View2dType::MergedCScan:
        return QStringLiteral("mergedcscan");
    case View2dType::MergedTop:
        return QStringLiteral("mergedtopview");
    case View2dType::SensitivityCurve:
        return QStringLiteral("acgcurveview");
    case View2dType::TCGCalibrationCurve:
        return QStringLiteral("tcgcalibcurveview");
    case View2dType::WedgeDelayCurve:
        return QStringLiteral("wedgedelaycurveview");
    default:
        return QString();
    }
}

QString model3dXmlName(int displayMode)
{
    // The position is the mode number, so the order must follow DisplayMode::E; mode 1 is written
    // as "probe", not "element".
    const char* const names[] = { "wedge", "probe", "top", "beam", "part", "geometry", "overall" };
    if (displayMode < 0 || displayMode >= int(sizeof(names) / sizeof(names[0])))
        return QString();
    return QString::fromLatin1(names[displayMode]);
}

} // namespace zel::enums

