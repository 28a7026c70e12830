/*
 * Registers the display texts of the view enumerations, builds the tag and layout name tables, and
 * turns a ruler choice into side flags. Texts and tags are matched to the enumerators of the
 * header by position, while the name tables spell out their enumerators. Each table is filled once
 * inside a builder function and then copied into a constant that the rest of the program reads.
 * Those constants are set during static initialization, so a static object in another source file
 * must not count on them in its own constructor.
 */
#include "enums/viewenums.h"

// Registered before main runs, in this order.
ZEL_REGISTER_ENUMERATION(zel::enums::Model3D::DisplayMode, "Wedge View", "Probe View", "Plan View",
    "Beam View", "Part View", "Geometry View", "Overall View")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Model3D::BeamDivergenceCoefficient, "0 dB", "-1.5 dB", "-3 dB", "-6 dB", "-12 dB")
ZEL_REGISTER_ENUMERATION(zel::enums::Model3D::ViewOrientation, "Top", "Side", "End", "Custom")
ZEL_REGISTER_ENUMERATION(zel::enums::ViewType, "No Type", "View", "3D View")
ZEL_REGISTER_ENUMERATION(zel::enums::View2dType, "S/L-scan", "A-scan", "B-scan", "B-scan Corrected",
    "Thickness B-Scan", "Thickness B-Scan", "Scrolling Thickness B-Scan", "C-scan", "D-scan", "L-scan",
    "Cumul Frame", "Corrected Cumul Frame", "Cumul FL", "Cumul Sample", "Top", "Side", "End",
    "Non-corrected S-scan", "Scrolling B-scan", "Scrolling C-scan", "Scrolling End", "Scrolling Top",
    "Scrolling D-scan", "Scrolling TOFD", "Encoded B-scan", "Encoded C-scan", "Encoded D-scan",
    "Encoded TOFD", "Encoded Top", "Encoded End", "Conventional", "TOFD", "Frame Object", "Inspection3D",
    "TX Delay Histogram", "RX Delay Histogram", "Merged C-Scan", "Merged Top", "Merged End", "Merged Side",
    "Merged C-Scan Encoded", "Merged Top Encoded", "Merged End Encoded", "Sensitivity Curve",
    "TCG Calibration Curve", "Wedge Delay Curve")

namespace zel::enums {

namespace {

// Entry i of the array becomes key i, so the texts must follow the order of View2dType::E:
// texts[7], "C", goes to CScan, which is 7. Inserting an enumerator in the middle means inserting
// its tag at the same place.
const QMap<int, QString>& buildViewTypeTags()
{
    // The lambda runs on the first call only; later calls return the same finished map.
    static const QMap<int, QString> tags = [] {
        const char* const texts[] = { "S/L", "A", "B", "B", "BLog", "BLog", "BLog", "C", "D", "S/L", "CF",
            "CCF", "CFL", "CSL", "TOP", "SIDE", "END", "NCSL", "B", "C", "END", "TOP", "D", "T", "B", "C",
            "D", "T", "TOP", "END", "A", "T", "", "", "", "", "MC", "MTOP", "MEND", "MSIDE", "MC", "MTOP",
            "MEND", "ACG", "TCG", "WD" };
        // Stops the build when a tag is added or lost. It checks the count, not the order, so two
        // swapped tags would still compile.
        static_assert(sizeof(texts) / sizeof(texts[0]) == 46, "one tag per 2D view type");
        QMap<int, QString> map;
        for (int i = 0; i < 46; ++i)
            map.insert(i, QString::fromLatin1(texts[i]));
        return map;
    }();
    return tags;
}

// Several names may lead to one type, so this table cannot be reversed by itself; viewTypeXmlName
// picks the name for writing, and that name must stay a key here with the same type. Keys are
// lower case and a reader has to lower its text first. For an unknown name value() gives 0, which
// is SLScan, so callers need contains() or a default such as -1.
const QHash<QString, short>& buildViewTypeXmlKeys()
{
    static const QHash<QString, short> keys = [] {
        QHash<QString, short> h;
        h.reserve(44);
        // Assignment through the index operator replaces an earlier entry without notice, so a
        // name entered twice keeps its last type.
        h[QStringLiteral("s")] = View2dType::SLScan;
        h[QStringLiteral("sscan")] = View2dType::SLScan;
        h[QStringLiteral("l")] = View2dType::SLScan;
        h[QStringLiteral("lscan")] = View2dType::SLScan;
        h[QStringLiteral("slscan")] = View2dType::SLScan;
        h[QStringLiteral("a")] = View2dType::AScan;
        h[QStringLiteral("ascan")] = View2dType::AScan;
        h[QStringLiteral("b")] = View2dType::BScan;
        h[QStringLiteral("bscan")] = View2dType::BScan;
        h[QStringLiteral("bscanc")] = View2dType::BScanCorrected;
        h[QStringLiteral("bcorrected")] = View2dType::BScanCorrected;
        h[QStringLiteral("bscancorrected")] = View2dType::BScanCorrected;
        h[QStringLiteral("correctedbscan")] = View2dType::BScanCorrected;
        h[QStringLiteral("thicknessbscan")] = View2dType::ThicknessBScan;
        // The scrolling thickness view (6), not the type 5 that shares the
        // display text of 4 and has no layout name of its own.
        h[QStringLiteral("thicknessbscanenc")] = View2dType::ScrollingThicknessBScan;
        h[QStringLiteral("c")] = View2dType::CScan;
        h[QStringLiteral("cscan")] = View2dType::CScan;
        h[QStringLiteral("d")] = View2dType::DScan;
        h[QStringLiteral("dscan")] = View2dType::DScan;
        h[QStringLiteral("top")] = View2dType::Top;
        h[QStringLiteral("topview")] = View2dType::Top;
        h[QStringLiteral("side")] = View2dType::Side;
        h[QStringLiteral("sideview")] = View2dType::Side;
        h[QStringLiteral("end")] = View2dType::End;
        h[QStringLiteral("endview")] = View2dType::End;
        h[QStringLiteral("ncs")] = View2dType::NonCorrectedSScan;
        h[QStringLiteral("ncsscan")] = View2dType::NonCorrectedSScan;
        h[QStringLiteral("notcorrectedsscan")] = View2dType::NonCorrectedSScan;
        h[QStringLiteral("noncorrectedsscan")] = View2dType::NonCorrectedSScan;
        // Both names lead to ScrollingCScan (19), and viewTypeXmlName writes "scrollingtop" for
        // that same type. A change on one side needs the same change on the other, or a saved
        // layout reads back as a different view.
        h[QStringLiteral("scrtop")] = View2dType::ScrollingCScan;
        h[QStringLiteral("scrollingtop")] = View2dType::ScrollingCScan;
        h[QStringLiteral("scrdscan")] = View2dType::ScrollingDScan;
        h[QStringLiteral("scrollingdscan")] = View2dType::ScrollingDScan;
        h[QStringLiteral("mono")] = View2dType::Conventional;
        h[QStringLiteral("monoelement")] = View2dType::Conventional;
        h[QStringLiteral("conventional")] = View2dType::Conventional;
        h[QStringLiteral("conventionalview")] = View2dType::Conventional;
        h[QStringLiteral("tofd")] = View2dType::TOFD;
        h[QStringLiteral("tofdview")] = View2dType::TOFD;
        h[QStringLiteral("timeofflightdiffraction")] = View2dType::TOFD;
        h[QStringLiteral("mergedcscan")] = View2dType::MergedCScan;
        h[QStringLiteral("mergedtopview")] = View2dType::MergedTop;
        h[QStringLiteral("acgcurveview")] = View2dType::SensitivityCurve;
        h[QStringLiteral("tcgcalibcurveview")] = View2dType::TCGCalibrationCurve;
        h[QStringLiteral("wedgedelaycurveview")] = View2dType::WedgeDelayCurve;
        return h;
    }();
    return keys;
}

// Eight names for seven modes, since "probe" and "element" both select ProbeView (1). Here too an
// unknown name looked up without a default gives 0, which is WedgeView.
const QHash<QString, short>& buildModel3dXmlKeys()
{
    static const QHash<QString, short> keys = [] {
        QHash<QString, short> h;
        h.reserve(7);
        h[QStringLiteral("wedge")] = Model3D::DisplayMode::WedgeView;
        h[QStringLiteral("probe")] = Model3D::DisplayMode::ProbeView;
        h[QStringLiteral("element")] = Model3D::DisplayMode::ProbeView;
        h[QStringLiteral("top")] = Model3D::DisplayMode::PlanView;
        h[QStringLiteral("beam")] = Model3D::DisplayMode::BeamView;
        h[QStringLiteral("part")] = Model3D::DisplayMode::PartView;
        h[QStringLiteral("geometry")] = Model3D::DisplayMode::GeometryView;
        h[QStringLiteral("overall")] = Model3D::DisplayMode::OverallView;
        return h;
    }();
    return keys;
}

} // namespace

// Copying a Qt container shares its data until one side is modified, so these constants do not
// duplicate the tables held by the builders.
const QMap<int, QString> viewTypeTags = buildViewTypeTags();
const QHash<QString, short> viewTypeXmlKeys = buildViewTypeXmlKeys();
const QHash<QString, short> model3dXmlKeys = buildModel3dXmlKeys();

namespace viewoptions {

// Each side is a bit of its own, so a combined choice is the union of its sides: BottomRight gives
// 8 | 2 = 10, and a caller can test one side with a bitwise and.
int rulerSides(const Rulers::E& rulers)
{
    // There is no default label, which lets a compiler that checks switches over enumerations
    // point out a choice without a case.
    switch (rulers) {
    case Rulers::None:
        return 0;
    case Rulers::Top:
        return RulerTop;
    case Rulers::Bottom:
        return RulerBottom;
    case Rulers::Left:
        return RulerLeft;
    case Rulers::Right:
        return RulerRight;
    case Rulers::TopLeft:
        return RulerTop | RulerLeft;
    case Rulers::TopRight:
        return RulerTop | RulerRight;
    case Rulers::BottomLeft:
        return RulerBottom | RulerLeft;
    case Rulers::BottomRight:
        return RulerBottom | RulerRight;
    case Rulers::Horizontal:
        return RulerTop | RulerBottom;
    case Rulers::Vertical:
        return RulerLeft | RulerRight;
    case Rulers::All:
        return RulerLeft | RulerRight | RulerTop | RulerBottom;
    }
    // Reached by a number outside the enumeration, for instance one cast from stored data. The
    // result equals that of None, so a caller cannot tell the two apart.
    return 0;
}

} // namespace viewoptions

} // namespace zel::enums
