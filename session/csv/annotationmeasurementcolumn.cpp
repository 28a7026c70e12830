/*
 * Ties measurement preferences to functions that give a box's cell text, and picks the heading a
 * column shows. all() stores addresses of items inside the prefs it receives, so the returned
 * columns may be used only while that object lives. Nothing here checks whether a preference is
 * switched on: callers get the complete list and filter it themselves. heading() reads the
 * preference at the time of the call, so it depends on the same lifetime.
 */
#include "session/csv/annotationmeasurementcolumn.h"

#include "session/cursors/box.h"

#include <QCoreApplication>

namespace zel::session {

namespace {

// The member pointer is captured by value, so the returned function does not depend on this call's
// stack. It lets plain getters and the hand-written lambda for the area share one signature.
std::function<QString(const Box&)> member(QString (Box::*text)() const)
{
    return [text](const Box& box) { return (box.*text)(); };
}

// Must equal the literal context in the QT_TRANSLATE_NOOP entries of all(). If the two differ, the
// lookup misses and the heading stays in its source language.
const char* const kContext = "zel::session::AnnotationMeasurementColumn";

} // namespace

QString AnnotationMeasurementColumn::heading() const
{
    // A heading of its own wins over the preference's name and is translated on each call.
    if (distinctName)
        return QCoreApplication::translate(kContext, distinctName);
    // A default-constructed column has neither source and gives an empty heading.
    return pref ? pref->uiNameLong() : QString();
}

QVector<AnnotationMeasurementColumn> AnnotationMeasurementColumn::all(const config::Prefs& prefs)
{
    // References, not copies: the addresses taken below would dangle after the return if these
    // were locals.
    const auto& position = prefs.annotationPrefs.cursorPosPrefs;
    const auto& defect = prefs.annotationPrefs.cursorMeasPrefs;
    const auto& zone = prefs.annotationPrefs.defectZonePrefs;
    // The order here is the column order. An entry with two values leaves distinctName null and so
    // takes the preference's name, while the zone's three deltas and its area carry a third value.
    return {
        { &position.cursorPosDeltaScanPref, member(&Box::cursorPosDeltaScanText) },
        { &position.cursorPosDeltaIndexPref, member(&Box::cursorPosDeltaIndexText) },
        { &position.cursorPosDeltaDepthPref, member(&Box::cursorPosDeltaDepthText) },
        { &position.cursorPosAreaPref, [](const Box& box) { return box.area()->uiLeaf()->contentsString(); } },
        { &position.cursorPosCenterScanPref, member(&Box::cursorPosCenterScanText) },
        { &position.cursorPosCenterIndexPref, member(&Box::cursorPosCenterIndexText) },
        { &position.cursorPosCenterDepthPref, member(&Box::cursorPosCenterDepthText) },
        { &position.cursorPosCenterTrueDepthPref, member(&Box::cursorPosCenterTrueDepthText) },
        { &defect.defectMaxPref, member(&Box::defectMaxText) },
        { &defect.defectMaxRefDbPref, member(&Box::defectMaxRefDbText) },
        { &defect.defectMinPref, member(&Box::defectMinText) },
        { &defect.defectMeanPref, member(&Box::defectMeanText) },
        { &defect.defectDepthPref, member(&Box::defectDepthText) },
        { &defect.defectTrueDepthPref, member(&Box::defectTrueDepthText) },
        { &defect.defectMaxDPref, member(&Box::defectMaxDText) },
        { &defect.defectMinDPref, member(&Box::defectMinDText) },
        { &defect.defectStandardDevPref, member(&Box::defectStandardDevText) },
        { &defect.defectBondingPref, member(&Box::defectBondingText) },
        { &zone.defectZoneScan1Pref, member(&Box::defectZoneScan1Text) },
        { &zone.defectZoneScan2Pref, member(&Box::defectZoneScan2Text) },
        { &zone.defectZoneDeltaScanPref, member(&Box::defectZoneDeltaScanText),
            QT_TRANSLATE_NOOP("zel::session::AnnotationMeasurementColumn", "Defect Zone Δ Scan") },
        { &zone.defectZoneIndex1Pref, member(&Box::defectZoneIndex1Text) },
        { &zone.defectZoneIndex2Pref, member(&Box::defectZoneIndex2Text) },
        { &zone.defectZoneDeltaIndexPref, member(&Box::defectZoneDeltaIndexText),
            QT_TRANSLATE_NOOP("zel::session::AnnotationMeasurementColumn", "Defect Zone Δ Index") },
        { &zone.defectZoneDepth1Pref, member(&Box::defectZoneDepth1Text) },
        { &zone.defectZoneDepth2Pref, member(&Box::defectZoneDepth2Text) },
        { &zone.defectZoneDeltaDepthPref, member(&Box::defectZoneDeltaDepthText),
            QT_TRANSLATE_NOOP("zel::session::AnnotationMeasurementColumn", "Defect Zone Δ Depth") },
        { &zone.defectZoneAreaPref, member(&Box::defectZoneAreaText),
            QT_TRANSLATE_NOOP("zel::session::AnnotationMeasurementColumn", "Defect Zone Area") },
    };
}

} // namespace zel::session
