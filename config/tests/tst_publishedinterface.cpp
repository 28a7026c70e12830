// The published interface of the configuration: members that callers reach by
// name and virtual operations in the order subclasses and peers rely on. A
// clean-up that removes or reorders one of them fails here.
#include "config/csv/csvdoc.h"
#include "config/curves/curve.h"
#include "config/curves/curvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/file.h"
#include "config/geometry/configcontext.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderscontextmatrix.h"
#include "config/inspection/rule.h"
#include "config/legacyfilepatcher.h"
#include "config/scans/channelpower.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanpa.h"

#include "device/ut.h"
#include "device/utpower.h"
#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using namespace zel::config;
using namespace zel::test;

namespace {

using TcgList = CurveList<TcgCurve>;
using PointsByLaw = QHash<int, Curve::Points>;
using Limit = ScanPA::CalibrationZoneLimit;
using ACCurve = ScanPA::ACCurveParam;
using Power = zel::device::UT::Power;

} // namespace

// A changed return type, parameter or const counts as a break here just as a lost name does, since
// callers depend on the whole signature.
TEST(PublishedInterface, ConfigurationMembersKeepTheirNamesAndSignatures)
{
    // Each pin names the class, the return type, the member, its parameters and, where it has it,
    // const. The number at the end is the count of pins in the group, so adding or dropping a pin
    // means changing the number with it.
    EXPECT_EQ(pinned(ZEL_PIN(File, bool, hasCurrentConfigFileVersion, (), const),
                     ZEL_PIN(File, void, writeHeaderToPath, (const QString&), const),
                     ZEL_PIN(File, void, removeRecordedDevice, ())),
              3);
    // Three pins for the probe and three for the wedge. The wedge has two fill operations with the
    // same parameters, fillFlcRecord and fillFlcWedge, and both names have to stay. Only
    // fillFlcRecord appears again in the list of virtuals below.
    EXPECT_EQ(pinned(ZEL_PIN(Probe, bool, isXmlVersion, (unsigned), const),
                     ZEL_PIN(Probe, bool, fillFlcProbe, (zel::flc::ProbeInput&), const),
                     ZEL_PIN(Probe, bool, isMono, (), const),
                     ZEL_PIN(Wedge, bool, isXmlVersion, (unsigned), const),
                     ZEL_PIN(Wedge, bool, fillFlcRecord, (zel::flc::WedgeInput&), const),
                     ZEL_PIN(Wedge, bool, fillFlcWedge, (zel::flc::WedgeInput&), const)),
              6);
    // Twelve pins on the curve list, two on the TCG list and one on the DGS list. The alias
    // PointsByLaw is needed as a return type: the comma in QHash<int, Curve::Points> would split
    // it into two macro arguments. The list members are pinned on the instance for TcgCurve, which
    // stands in for the template.
    EXPECT_EQ(pinned(ZEL_PIN(TcgList, void, setRealCurvePoints, (const PointsByLaw&)),
                     ZEL_PIN(TcgList, PointsByLaw, realCurvePoints, (), const),
                     ZEL_PIN(TcgList, void, deleteAllCurves, ()), ZEL_PIN(TcgList, void, clearCurves, ()),
                     ZEL_PIN(TcgList, void, realizeCurve, (int)), ZEL_PIN(TcgList, void, removeCurve, (int)),
                     ZEL_PIN(TcgList, void, curveChanged, (int, int)),
                     ZEL_PIN(TcgList, void, refreshInterpolated, (int)),
                     ZEL_PIN(TcgList, void, refreshInterpolatedPoint, (int, int)),
                     ZEL_PIN(TcgList, void, setInterpolation, (bool)), ZEL_PIN(TcgList, void, setSplit, (bool)),
                     ZEL_PIN(TcgList, void, refreshOffsetCurves, ()),
                     ZEL_PIN(TCGCurveList, bool, constantMode, (), const),
                     ZEL_PIN(TCGCurveList, double, lastSlope, (), const),
                     ZEL_PIN(DGSCurveList, double, registrationLevel, (), const)),
              15);
    // The first pin is on a leaf class nested in Scan, the other five on Scan itself. The watch
    // and unwatch operations take the same parameter and belong together, so a change to one
    // signature calls for the same change to the other.
    EXPECT_EQ(pinned(ZEL_PIN(Scan::LastActiveElementId, bool, followsMaximum, (), const),
                     ZEL_PIN(Scan, void, watchCalibrationInputs, (zel::param::Param*)),
                     ZEL_PIN(Scan, void, unwatchCalibrationInputs, (zel::param::Param*)),
                     ZEL_PIN(Scan, bool, isPhasedArray, (), const), ZEL_PIN(Scan, bool, isMono, (), const),
                     ZEL_PIN(Scan, bool, hasTxRxMuxConflict, (), const)),
              6);
    // Five pins on the curve parameter and three on the zone limit. referenceSampleIndices is
    // there twice because it has two overloads, and only the parameter list tells them apart.
    // Switching a dependency takes two numbers where adding and removing take one.
    EXPECT_EQ(pinned(ZEL_PIN(ACCurve, bool, isWithinTolerance, (const ACCurve::Points&), const),
                     ZEL_PIN(ACCurve, double, maxReferenceDeviation, (const ACCurve::Points&), const),
                     ZEL_PIN(ACCurve, QList<int>, referenceSampleIndices, (double), const),
                     ZEL_PIN(ACCurve, QList<int>, referenceSampleIndices, (double, const ACCurve::Points&), const),
                     ZEL_PIN(ACCurve, bool, setPointsInZone, (const ACCurve::Points&, unsigned, unsigned)),
                     ZEL_PIN(Limit, void, addReferenceDependency, (int)),
                     ZEL_PIN(Limit, void, removeReferenceDependency, (int)),
                     ZEL_PIN(Limit, void, switchReferenceDependency, (int, int))),
              8);
    // The matrix is a class nested in EncodersConfig, so its pin needs the qualified name. The
    // const of the returned ConfigContext pointer is part of the signature as well: without it
    // callers could change the configuration through it.
    EXPECT_EQ(pinned(ZEL_PIN(EncodersConfig, quint32, frameIdAt, (double, double), const),
                     ZEL_PIN(EncodersConfig::ContextMatrix, const ConfigContext*, ownerConfig, (), const)),
              2);
}

// The Qt meta-object numbers signals, slots and invokable methods by their place, with the signals
// first. Moving a declaration changes these numbers even when every name stays as it was.
TEST(PublishedInterface, ConfigurationSlotsAndSignalsStandInTheirOrder)
{
    // The texts are compared in Qt's normalised form: no spaces, types with their namespace as
    // declared, and a constant reference parameter written as its plain type. A parameter declared
    // as const QByteArray& therefore appears as QByteArray.
    expectMethods(File::staticMetaObject,
                        {"openedFile(zel::Storage*)", "newConfigApplied(zel::Storage*,zel::config::Config*)", "save()",
                         "setSessionLayout(QByteArray)", "hasRestorableState()", "clearState()", "storeState()",
                         "restoreState()", "transactionUndoStackChanged()"}, Extent::Leading, Clones::Listed);
    // This has the same signature text as the second entry of the list for File. A connection made
    // by signature needs the two to agree, so they have to be changed together.
    expectSlots(LegacyFilePatcher::staticMetaObject,
                         {"newConfigApplied(zel::Storage*,zel::config::Config*)"}, Extent::Leading, Clones::Listed);
}

// On the usual platforms virtual operations are called through a table filled in the order of
// declaration. One inserted in the middle shifts all those after it, and code built against the
// old order would then call the wrong one. Each list therefore follows the header, and rearranging
// a list to make the test pass defeats its purpose.
TEST(PublishedInterface, ConfigurationVirtualsStandInTheirOrder)
{
    // perform and finish have the same signature. If they changed places every caller would still
    // compile, and only the order tells the two apart.
    expectVirtualOrder("CSVDoc", {ZEL_VIRTUAL(CSVDoc, void, build, (QIODevice*)),
                                  ZEL_VIRTUAL(CSVDoc, bool, parse, (QIODevice*)), ZEL_VIRTUAL(CSVDoc, void, perform, ()),
                                  ZEL_VIRTUAL(CSVDoc, void, finish, ())});
    // The probe's own after its group's class value.
    expectVirtualOrder("Probe", {ZEL_VIRTUAL(Probe, unsigned, xmlVersion, (), const),
                                 ZEL_VIRTUAL(Probe, bool, fillFlcProbe, (zel::flc::ProbeInput&), const),
                                 ZEL_VIRTUAL(Probe, bool, isXmlVersion, (unsigned), const),
                                 ZEL_VIRTUAL(Probe, bool, isMono, (), const)});
    // The check of the version stands last here, after the wedge's own operations, while in the
    // probe it comes before isMono. The two classes do not share one order, so neither list can be
    // copied from the other.
    expectVirtualOrder("Wedge", {ZEL_VIRTUAL(Wedge, unsigned, xmlVersion, (), const),
                                 ZEL_VIRTUAL(Wedge, bool, computeCenter, (zel::datatype::Point3d&), const),
                                 ZEL_VIRTUAL(Wedge, bool, fillFlcRecord, (zel::flc::WedgeInput&), const),
                                 ZEL_VIRTUAL(Wedge, bool, isXmlVersion, (unsigned), const)});
    // fillFlcStructs takes two ProbeWedgeInput references in a row, which the compiler cannot tell
    // apart if a caller swaps them. The transmitter and receiver checks share one signature too,
    // the transmitter's first.
    expectVirtualOrder("Scan", {ZEL_VIRTUAL(Scan, unsigned, xmlVersion, (), const),
                                ZEL_VIRTUAL(Scan, unsigned, getBeamQty, (bool&), const),
                                ZEL_VIRTUAL(Scan, bool, fillFlcStructs,
                                            (zel::flc::ScanInput&, zel::flc::ProbeWedgeInput&,
                                             zel::flc::ProbeWedgeInput&, bool),
                                            const),
                                ZEL_VIRTUAL(Scan, bool, checkProbeTx, (QString&), const),
                                ZEL_VIRTUAL(Scan, bool, checkProbeRx, (QString&), const)});
    // contextConfig is the virtual one of the matrix's two operations that return a ConfigContext.
    // ownerConfig is pinned by name above and has no place in this order.
    expectVirtualOrder("EncodersConfig::ContextMatrix",
                       {ZEL_VIRTUAL(EncodersConfig::ContextMatrix, const zel::param::Transform*, parentTransform,
                                    (const zel::param::Transform*), const),
                        ZEL_VIRTUAL(EncodersConfig::ContextMatrix, const ConfigContext*, contextConfig, (), const)});
    // The last two take a pointer of the type that the first returns. They also have identical
    // signatures, so a swap would give a voltage where a resistance is expected without any type
    // error.
    expectVirtualOrder("ChannelPower",
                       {ZEL_VIRTUAL(ChannelPower, const Power*, devicePowerLimits, (), const),
                        ZEL_VIRTUAL(ChannelPower, double, circuitResistance, (const Power*), const),
                        ZEL_VIRTUAL(ChannelPower, double, voltageDrop, (const Power*), const)});
    // The messages go from general to probe to scan. The last two both take one text and return a
    // list, so their order is all that separates them for a caller going by position.
    expectVirtualOrder("Rule", {ZEL_VIRTUAL(Rule, QString, shortText, (), const),
                                ZEL_VIRTUAL(Rule, QStringList, generalMessages, (), const),
                                ZEL_VIRTUAL(Rule, QStringList, probeMessages, (const QString&), const),
                                ZEL_VIRTUAL(Rule, QStringList, scanMessages, (const QString&), const),
                                ZEL_VIRTUAL(Rule, bool, isGroup, (), const)});
    // The two move operations, by value and by path, have the same parameters and have to keep
    // this order. offsetCurvePositions returns a reference, so an override needs a list that
    // outlives the call and cannot build one on the spot.
    expectVirtualOrder("Curve", {ZEL_VIRTUAL(Curve, int, addPoint, (double, int, double)),
                                 ZEL_VIRTUAL(Curve, void, movePointValue, (int, int)),
                                 ZEL_VIRTUAL(Curve, void, movePointPath, (int, int)),
                                 ZEL_VIRTUAL(Curve, void, removePoint, (int)), ZEL_VIRTUAL(Curve, void, clearPoints, ()),
                                 ZEL_VIRTUAL(Curve, Curve::Points, visiblePoints, (int), const),
                                 ZEL_VIRTUAL(Curve, void, setPoints, (const Curve::Points&)),
                                 ZEL_VIRTUAL(Curve, void, pointsChanged, ()),
                                 ZEL_VIRTUAL(Curve, void, updateOffsetCurves, ()),
                                 ZEL_VIRTUAL(Curve, const QList<int>&, offsetCurvePositions, (), const)});
    // The order is checked on the instance for TcgCurve; the template gives its other instances
    // the same declarations. gainTable is the one reader here that is not const, and an override
    // declared const would not replace it.
    expectVirtualOrder("CurveList", {ZEL_VIRTUAL(TcgList, unsigned, xmlVersion, (), const),
                                     ZEL_VIRTUAL(TcgList, const quint8*, gainTable, ()),
                                     ZEL_VIRTUAL(TcgList, quint8, subCurveQty, (), const),
                                     ZEL_VIRTUAL(TcgList, double, subCurveOffset, (int), const),
                                     ZEL_VIRTUAL(TcgList, bool, isLinear, (), const),
                                     ZEL_VIRTUAL(TcgList, void, readXml, (const QDomElement&)),
                                     ZEL_VIRTUAL(TcgList, void, refactorizeAngles, ()),
                                     ZEL_VIRTUAL(TcgList, void, updateSampling, ())});
    // After the input leaf's operations: the zone merge, then the merge.
    expectVirtualOrder("ScanPA::ACCurveParam",
                       {ZEL_VIRTUAL(ACCurve, ACCurve::Points, mergeInZone, (const ACCurve::Points&), const),
                        ZEL_VIRTUAL(ACCurve, ACCurve::Points, merge, (const ACCurve::Points&, unsigned, unsigned),
                                    const)});
}
