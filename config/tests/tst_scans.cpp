// The scan object and its list: the children a scan is built with, its XML
// with older versions, the product limits of the list, the user scan type
// that replaces a scan by another class, the scan's checks, the reactions
// between its leaves, and the calibration status leaf.
#include "filefixture.h"

#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "config/curves/calibrationstatus.h"
#include "config/curves/daccurvelist.h"
#include "config/curves/dgscurvelist.h"
#include "config/curves/tcgcurvelist.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/scans/clipperpowerdissipation.h"
#include "config/scans/conventional.h"
#include "config/scans/filtersettingselection.h"
#include "config/scans/filtersselections.h"
#include "config/scans/lscan.h"
#include "config/scans/scanaddtleaves.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scaniftleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scandutycycle.h"
#include "config/scans/scanlist.h"
#include "config/scans/scanpower.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "config/scans/wizardtcgparams.h"
#include "config/scans/wizardvelocityparams.h"

#include "paramsys/factory.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transformstack.h"
#include "paramsys/watcher.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <gmock/gmock.h>

#include <QDomDocument>

#include <algorithm>

using namespace filetest;
using config::Scan;
using config::ScanList;
using testing::ElementsAreArray;

namespace {

using UserType = enums::Scan::UserType;
using ScanType = enums::Scan::Type;
using Status = enums::CalibrationStatus;

// Fixture for the scan tests. SetUp gives each test a new file, and the accessors walk from that
// file to its configuration, its scan list and a single scan at the moment of the call. They cache
// nothing, because tests replace scans and some rebuild the whole file. Tests work inside a
// Transaction, and the blocks that pass true to it just read. The helpers that change something
// open a guard of their own, which may nest inside the one of the test.
class Scans : public FileFixture
{
protected:
    // Besides running before each test, this is called by hand, after TearDown, by the table tests
    // that want a new file per row. A new file already holds one sectorial scan at index 0 and one
    // phased-array probe at index 0, and tests count on both when they add to the lists or empty
    // them.
    void SetUp() override
    {
        FileFixture::SetUp();
        // The pointer is overwritten here, so configuration, scan or probe pointers taken from an
        // earlier file must not be used after a repeated SetUp.
        mFile = newFile(QStringLiteral("scans.utcfg"));
    }
    config::Config* config() const { return mFile->config(); }
    ScanList* scans() const { return config()->scans(); }
    // Looks the scan up by position at the time of the call. Setting a user type of another class
    // puts a new object at the same position, so tests call this again afterwards instead of
    // keeping their pointer. The index starts at 0, whereas the short name counts from 1: scan(1)
    // is shown as "S2".
    Scan* scan(unsigned i) const { return scans()->at(i); }
    void setProduct(const QString& id)
    {
        // The guard closes when the helper returns, so the product change is finished before the
        // caller opens its own transaction and reads the limits that depend on the product.
        Transaction guard;
        config()->productId()->setValue(id);
    }
    // A single-element probe beside the phased-array one, for the
    // conventional and TOFD scans.
    void addMonoProbe()
    {
        // The probe is added behind the existing one, so the phased-array probe keeps index 0 and
        // the new one shows up with a title that starts with "P2". Tests that address probe 0
        // therefore still mean the array after this call.
        Transaction guard;
        config()->probes()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::ProbeMono"));
    }
    Scan* addScan(const QString& name, const char* className)
    {
        // The cast is unchecked, so className must name a scan class that the list can build. The
        // new scan goes to the end of the list: the first one added to a new file is scan(1). The
        // returned pointer serves as long as that scan is neither removed nor replaced by a change
        // of its user type.
        Transaction guard;
        return static_cast<Scan*>(scans()->addNamedChild(name, QLatin1String(className)));
    }
    QString listReason() const
    {
        // Gives a null string when the list accepts its content and the refusal text when it does
        // not. The reason starts as an empty but non-null string, because a check handed a null
        // string may write no text into it, as the scan's own check shows below. Called inside an
        // open transaction, it judges the changes made there so far.
        Transaction guard(true);
        QString reason(QLatin1String(""));
        return scans()->isListValid(false, reason) ? QString() : reason;
    }
    // Set in SetUp and replaced when a test repeats SetUp. The fixture does not delete the file
    // itself.
    File* mFile = nullptr;
};

QStringList childNames(const param::Param* p)
{
    // Takes the direct children in their order, without descending into groups. Comparing the
    // result with a list therefore catches a child that was moved as well as one that was added,
    // lost or renamed.
    QStringList names;
    for (const param::Param* child : p->children())
        names << child->objectName();
    return names;
}

QStringList childClasses(const param::Param* p)
{
    // Walks the children in the same order as childNames, so position i in both lists means the
    // same child. Tests compare both, since a child can keep its name and still be built from
    // another class.
    QStringList names;
    for (const param::Param* child : p->children())
        names << child->className();
    return names;
}

QString elementNames(const QDomElement& element)
{
    // Joins the tag names of the direct child elements with spaces; text and comments between them
    // are passed over. A space cannot occur in an XML name, so the caller can split the string
    // again without losing anything.
    QStringList names;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names.join(QLatin1Char(' '));
}

} // namespace

// --- the children and their order ---

TEST_F(Scans, ANewSectorialScanHasTheCommonChildrenInTableOrderThenItsOwn)
{
    // The expected list is put together from the tables instead of being written out. Of the 114
    // common children 4 are held back, which leaves 110; of the 41 phased-array children 4 are
    // held back, which leaves 37. Then come the 10 sectorial ones and the 8 held back, in a new
    // order at the very end: 110 + 37 + 10 + 8 = 165 children.
    Transaction guard;
    // The scan that a new file comes with. It is read as it was built, and its values are changed
    // further down, after the comparison of the children.
    Scan* s = scan(0);
    EXPECT_EQ(s->className(), QStringLiteral("config::SScan"));
    // Object name and class of every child a scan is built with, in order.
    const char* const common[][2] = {
        { "index", "param::ParamList::LeafIndex" },
        { "type", "config::Scan::Type" },
        { "signalReprocessing", "config::Scan::SignalReprocessing" },
        { "signalReprocessingQty", "config::Scan::SignalReprocessingQty" },
        { "averaging", "config::Scan::Averaging" },
        { "pitchCatch", "config::Scan::PitchCatch" },
        { "userType", "config::Scan::UserScanType" },
        { "probeNameTx", "config::Scan::ProbeNameTx" },
        { "probeNameRx", "config::Scan::ProbeNameRx" },
        { "acquisitionFreqSelect", "config::Scan::AcquisitionFreqSelect" },
        { "acquisitionFreq", "config::Scan::AcquisitionFreq" },
        { "waveMode", "config::Scan::WaveMode" },
        { "velocity", "config::Scan::Velocity" },
        { "travelMode", "config::Scan::TravelMode" },
        { "signalRectification", "config::Scan::SignalRectification" },
        { "dacOrTcgSelection", "config::Scan::DACOrTCGSelection" },
        { "dacActive", "config::Scan::DACActive" },
        { "dacSplit", "config::Scan::DACSplit" },
        { "dacLinear", "config::Scan::DACLinear" },
        { "dacAlarmActive", "config::Scan::DACAlarmActive" },
        { "dacInterpolate", "config::Scan::DACInterpolate" },
        { "dacRefGain", "config::Scan::DACRefGain" },
        { "dacNbrSubdac", "config::Scan::DACNbrSubdac" },
        { "dacUnits", "config::Scan::DACUnits" },
        { "dacTolerance", "config::Scan::DACToleranceList" },
        { "dacRefCorrect", "DACRefCorrect" },
        { "filtersSelections", "config::FiltersSelections" },
        { "gainRef", "config::Scan::GainRef" },
        { "gain", "config::Scan::Gain" },
        { "gainOffset", "config::Scan::GainOffset" },
        { "softwareGain", "config::Scan::SoftwareGain" },
        { "gainInfo", "config::Scan::GainInfo" },
        { "refAmplitude", "config::Scan::RefAmplitude" },
        { "prf", "config::Scan::PRF" },
        { "smoothing", "config::Scan::Smoothing" },
        { "rejectMode", "config::Scan::RejectMode" },
        { "rejectThreshold", "config::Scan::RejectThreshold" },
        { "contouringEnabled", "config::Scan::ContouringEnabled" },
        { "contouringDecayRate", "config::Scan::ContouringDecayRate" },
        { "scaling", "config::Scan::Scaling" },
        { "iftActive", "config::Scan::IftActive" },
        { "startPath", "config::Scan::StartPath" },
        { "rangePath", "config::Scan::RangePath" },
        { "stopPath", "config::Scan::StopPath" },
        { "iftGateStart", "config::Scan::IftGateStart" },
        { "iftGateRange", "config::Scan::IftGateRange" },
        { "iftGateThreshold", "config::Scan::IftGateThreshold" },
        { "iftGateType", "config::Scan::IftGateType" },
        { "theoBucketsPerBeam", "config::Scan::BucketsPerBeam" },
        { "subSamplingSelector", "config::Scan::SubSamplingSelector" },
        { "subSampling", "config::Scan::SubSampling" },
        { "timeFlightOneBeamInWedgeMax", "config::Scan::TimeFlightOneBeamInWedgeMax" },
        { "timeFlightOneBeamInMaterial", "config::Scan::TimeFlightOneBeamInMaterial" },
        { "timeFlightOneBeamInAcquisition", "config::Scan::TimeFlightOneBeamInAcquisition" },
        { "timeFlightOneBeamMax", "config::Scan::TimeFlightOneBeamMax" },
        { "translate", "config::Scan::Translate" },
        { "bucketsPerBeam", "config::Scan::BucketsPerBeam" },
        { "samplesPerBeam", "config::Scan::SamplesPerBeam" },
        { "samplesPerMm", "config::Scan::SamplesPerMm" },
        { "firstActiveElementTx", "config::Scan::FirstActiveElementTx" },
        { "lastActiveElementTx", "config::Scan::LastActiveElementId" },
        { "firstActiveElementRx", "config::Scan::FirstActiveElementRx" },
        { "lastActiveElementRx", "config::Scan::LastActiveElementId" },
        { "nbElementsUsedTx", "config::Scan::NbElementsUsed" },
        { "nbElementsUsedRx", "config::Scan::NbElementsUsed" },
        { "activatedElements", "config::Scan::ActivatedElements" },
        { "beamQty", "config::Scan::BeamQty" },
        { "dataSize", "config::Scan::DataSize" },
        { "focalLawList", "config::Scan::FocalLawList" },
        { "interExitPointList", "config::Scan::InterExitPointList" },
        { "bouncePointList", "config::Scan::BouncePointList" },
        { "samplePoints", "config::Scan::SamplePoints" },
        { "focalLawPolygons", "config::Scan::FocalLawPolygons" },
        { "actualPrfPeriod", "config::Scan::ActualPrfPeriod" },
        { "duration", "config::Scan::Duration" },
        { "velocityWizard", "config::wizard::velocity::common::Params" },
        { "tcg", "config::wizard::tcg::common::Params" },
        { "tcgCurveList", "config::TCGCurveList" },
        { "dacCalStatus", "config::Scan::DACCalStatus" },
        { "dacCurveList", "config::DACCurveList" },
        { "delayOffset", "config::Scan::DelayOffset" },
        { "dgsActive", "config::Scan::DGSActive" },
        { "dgsSplit", "config::Scan::DGSSplit" },
        { "dgsAlarmActive", "config::Scan::DGSAlarmActive" },
        { "dgsInterpolate", "config::Scan::DGSInterpolate" },
        { "dgsRefGain", "config::Scan::DGSRefGain" },
        { "dgsTbVel", "config::Scan::DGSTbVel" },
        { "dgsTbAtt", "config::Scan::DGSTbAtt" },
        { "dgsProbeSensitivity", "config::Scan::DGSProbeSensitivity" },
        { "dgsDVK", "config::Scan::DGSDvk" },
        { "dgsNFL", "config::Scan::DGSNfl" },
        { "dgsPED", "config::Scan::DGSPed" },
        { "dgsRefType", "config::Scan::DGSRefType" },
        { "dgsRefSize", "config::Scan::DGSRefSize" },
        { "dgsRegLevel", "config::Scan::DGSRegLevel" },
        { "transferLoss", "config::Scan::TransferLoss" },
        { "dgsNbrSubDGS", "config::Scan::DGSNbrSubDGS" },
        { "dgsUnits", "config::Scan::DGSUnits" },
        { "dgsTolerance", "config::Scan::DGSToleranceList" },
        { "dgsCalStatus", "config::Scan::DGSCalStatus" },
        { "dgsCurveList", "config::DGSCurveList" },
        { "dgsRefCorrect", "DGSRefCorrect" },
        { "computedTCGAvailable", "config::Scan::ComputedTCGAvailable" },
        { "minimumDepthPosition", "config::Scan::MinimumDepthPosition" },
        { "maximumDepthPosition", "config::Scan::MaximumDepthPosition" },
        { "minimumRelativeDepthPosition", "config::Scan::MinimumRelativeDepthPosition" },
        { "maximumRelativeDepthPosition", "config::Scan::MaximumRelativeDepthPosition" },
        { "scanPower", "ScanPower" },
        { "clipperPerBeamPwrDiss", "ClipperPowerDissipation" },
        { "dutyCycle", "ScanDutyCycle" },
        { "addtCalStatus", "config::Scan::ADDTCalStatus" },
        { "addtDepthReference", "config::Scan::ADDTDepthReference" },
        { "addtKFactor", "config::Scan::ADDTKFactor" },
        { "addtDepthCalculated", "config::Scan::ADDTDepthCalculated" },
    };
    // A row is a pair of pointers, so dividing the two sizes gives the number of rows. The count
    // is pinned apart from the comparison below, so that a row lost or doubled while editing the
    // table is reported as that and not as a difference in the scan.
    ASSERT_EQ(sizeof common / sizeof *common, 114u);
    // The phased-array classes keep the calibration children last.
    const QStringList moved = { QStringLiteral("dacCurveList"), QStringLiteral("tcgCurveList"),
        QStringLiteral("dacCalStatus"), QStringLiteral("tcg") };
    // Names and classes are filled in the same steps throughout, so that position i of one belongs
    // to position i of the other. A new child needs an entry in both at the same place.
    QStringList names;
    QStringList classes;
    for (const auto& row : common) {
        // These four are skipped here and appended by hand later, because their final order is not
        // the order of the table. The table has tcg, tcgCurveList, dacCalStatus, dacCurveList; the
        // scan ends with dacCurveList, tcgCurveList, dacCalStatus, tcg, with phased-array children
        // in between.
        if (moved.contains(QLatin1String(row[0])))
            continue;
        names << QLatin1String(row[0]);
        classes << QLatin1String(row[1]);
    }
    // The phased-array base adds its focal distance and calibrations; the
    // curves and statuses among them move to the end.
    const char* const phasedArray[][2] = {
        { "focalDistance", "config::ScanPA::FocalDistance" },
        { "sensitivityCalStatus", "config::ScanPA::SensitivityCalStatus" },
        { "sensitivityReferenceType", "config::ScanPA::SensitivityReferenceType" },
        { "sensitivityAmplitudeTolerance", "config::ScanPA::SensitivityAmplitudeTolerance" },
        { "sensitivityAmpToleranceAdjLow", "config::ScanPA::SensitivityAmpToleranceAdjLow" },
        { "sensitivityAmpToleranceAdjHi", "config::ScanPA::SensitivityAmpToleranceAdjHi" },
        { "sensitivityCurve", "config::ScanPA::SensitivityCurve" },
        { "sensitivityCorrection", "config::ScanPA::SensitivityCorrection" },
        { "sensitivityZoneMin", "config::ScanPA::CalibrationZoneLimit" },
        { "sensitivityZoneMax", "config::ScanPA::CalibrationZoneLimit" },
        { "sensitivityZoneStart", "config::ScanPA::CalibrationZoneUserStart" },
        { "sensitivityZoneRange", "config::ScanPA::CalibrationZoneUserRange" },
        { "sensitivityZoneBeamStart", "config::ScanPA::CalibrationZoneBeamStart" },
        { "sensitivityZoneBeamRange", "config::ScanPA::CalibrationZoneBeamRange" },
        { "sensitivityZonePoints", "config::ScanPA::CalibrationZonePoints" },
        { "wedgeDelayCalStatus", "config::ScanPA::WedgeDelayCalStatus" },
        { "wedgeDelayReferenceType", "config::ScanPA::WedgeDelayReferenceType" },
        { "wedgeDelayReference", "config::ScanPA::WedgeDelayReference" },
        { "wedgeDelayTolerance", "config::ScanPA::WedgeDelayTolerance" },
        { "wedgeDelayToleranceAdjLow", "config::ScanPA::WedgeDelayToleranceAdjLow" },
        { "wedgeDelayToleranceAdjHi", "config::ScanPA::WedgeDelayToleranceAdjHi" },
        { "wedgeDelayBucketsPerBeam", "param::LeafT<BaseType<unsigned int> >" },
        { "wedgeDelayStartPath", "param::LeafT<datatype::TravelLength>" },
        { "wedgeDelayRangePath", "param::LeafT<datatype::TravelLength>" },
        { "ncFocalLawList", "config::Scan::FocalLawList" },
        { "wedgeDelayCurve", "config::ScanPA::WedgeDelayCurve" },
        { "wedgeDelayCorrection", "config::ScanPA::WedgeDelayCorrection" },
        { "wedgeDelayZoneMin", "config::ScanPA::CalibrationZoneLimit" },
        { "wedgeDelayZoneMax", "config::ScanPA::CalibrationZoneLimit" },
        { "wedgeDelayZoneStart", "config::ScanPA::CalibrationZoneUserStart" },
        { "wedgeDelayZoneRange", "config::ScanPA::CalibrationZoneUserRange" },
        { "wedgeDelayZoneBeamStart", "config::ScanPA::CalibrationZoneBeamStart" },
        { "wedgeDelayZoneBeamRange", "config::ScanPA::CalibrationZoneBeamRange" },
        { "wedgeDelayZonePoints", "config::ScanPA::CalibrationZonePoints" },
        { "tcgWizardZoneMin", "config::ScanPA::CalibrationZoneLimit" },
        { "tcgWizardZoneMax", "config::ScanPA::CalibrationZoneLimit" },
        { "tcgWizardZoneStart", "config::ScanPA::CalibrationZoneUserStart" },
        { "tcgWizardZoneRange", "config::ScanPA::CalibrationZoneUserRange" },
        { "tcgWizardZoneBeamStart", "config::ScanPA::CalibrationZoneBeamStart" },
        { "tcgWizardZoneBeamRange", "config::ScanPA::CalibrationZoneBeamRange" },
        { "tcgWizardZonePoints", "config::ScanPA::CalibrationZonePoints" },
    };
    // Pinned for the same reason as the common table. With the four names below taken out, 37 of
    // the 41 rows go into the lists at this point.
    ASSERT_EQ(sizeof phasedArray / sizeof *phasedArray, 41u);
    // Two curves and two statuses of the phased-array base. They have to leave their place in the
    // table, since they are found among the common calibration children at the end of the scan.
    const QStringList movedPhasedArray = { QStringLiteral("sensitivityCurve"), QStringLiteral("wedgeDelayCurve"),
        QStringLiteral("sensitivityCalStatus"), QStringLiteral("wedgeDelayCalStatus") };
    for (const auto& row : phasedArray) {
        // Skipping keeps the relative order of the remaining rows. The zone leaves, for instance,
        // stay directly behind the correction they follow in the table.
        if (movedPhasedArray.contains(QLatin1String(row[0])))
            continue;
        names << QLatin1String(row[0]);
        classes << QLatin1String(row[1]);
    }
    // The children that the sectorial class adds itself. velocityWizardParams comes in addition to
    // the common velocityWizard, not in its place: both names are in the expected list, and they
    // have different classes.
    const QStringList sectorial = { QStringLiteral("focalisation"), QStringLiteral("angularResolution"),
        QStringLiteral("skewAngle"), QStringLiteral("startAngle"), QStringLiteral("stopAngleUser"),
        QStringLiteral("stopAngleAdj"), QStringLiteral("tiltAngle"),
        QStringLiteral("sensitivityZoneAngleStart"), QStringLiteral("sensitivityZoneAngleRange"),
        QStringLiteral("velocityWizardParams") };
    // The tail mixes both tables: first the four curve children, then the three statuses, then the
    // tcg group. The two phased-array curves stand before the common ones, and the same holds for
    // the statuses. Adding a calibration child to a phased-array scan means finding its place in
    // this sequence.
    names << sectorial << QStringLiteral("sensitivityCurve") << QStringLiteral("wedgeDelayCurve")
          << QStringLiteral("dacCurveList") << QStringLiteral("tcgCurveList")
          << QStringLiteral("sensitivityCalStatus") << QStringLiteral("wedgeDelayCalStatus")
          << QStringLiteral("dacCalStatus") << QStringLiteral("tcg");
    // Follows the names one by one, which is easy to lose where they differ. The two
    // sensitivityZoneAngle children are built from the CalibrationZoneAngle classes, and
    // velocityWizardParams from the sectorial wizard's Params.
    classes << QStringLiteral("config::SScan::Focalisation")
            << QStringLiteral("config::SScan::AngularResolution")
            << QStringLiteral("config::SScan::SkewAngle") << QStringLiteral("config::SScan::StartAngle")
            << QStringLiteral("config::SScan::StopAngleUser") << QStringLiteral("config::SScan::StopAngleAdj")
            << QStringLiteral("config::SScan::TiltAngle")
            << QStringLiteral("config::SScan::CalibrationZoneAngleStart")
            << QStringLiteral("config::SScan::CalibrationZoneAngleRange")
            << QStringLiteral("config::wizard::velocity::sectorial::Params")
            << QStringLiteral("config::ScanPA::SensitivityCurve") << QStringLiteral("config::ScanPA::WedgeDelayCurve")
            << QStringLiteral("config::DACCurveList") << QStringLiteral("config::TCGCurveList")
            << QStringLiteral("config::ScanPA::SensitivityCalStatus")
            << QStringLiteral("config::ScanPA::WedgeDelayCalStatus") << QStringLiteral("config::Scan::DACCalStatus")
            << QStringLiteral("config::wizard::tcg::common::Params");
    // Both comparisons cover the full 165 entries. The first fails on a wrong name or order, the
    // second on a child that kept its name but changed its type.
    EXPECT_EQ(childNames(s), names);
    EXPECT_EQ(childClasses(s), classes);

    // The mono-element classes keep the table order as it is.
    addMonoProbe();
    // A mono-element scan serves as the counterpart: nothing is held back for it, so its
    // calibration children stay in the middle of the list. The probe has been added just before,
    // because the file's own probe is a phased array.
    Scan* tofd = addScan(QStringLiteral("T"), "config::TOFD");
    QStringList tofdNames;
    // No row is skipped this time. The 114 common names are followed by the 19 of the class
    // itself, which makes 133. Just the names are compared here; the classes of the common
    // children have been checked on the sectorial scan.
    for (const auto& row : common)
        tofdNames << QLatin1String(row[0]);
    // The spelling has to match exactly, and it is not uniform: lWRemovalIndicators has a capital
    // W, while its neighbours start with lwRemoval.
    tofdNames << QStringLiteral("startTime") << QStringLiteral("stopTime") << QStringLiteral("rangeTime")
              << QStringLiteral("lateralWavePosition") << QStringLiteral("probeCenterSpacing")
              << QStringLiteral("beamIntersectionDepth") << QStringLiteral("beamIntersectionDepthPct")
              << QStringLiteral("probeCenter3d") << QStringLiteral("theoreticalTimeLateralWave")
              << QStringLiteral("theoreticalTimeBackwall") << QStringLiteral("activateStraightening")
              << QStringLiteral("lateralWaveIFTTolerance") << QStringLiteral("lateralWaveIFTPeakPolarity")
              << QStringLiteral("showStraighteningIndicators") << QStringLiteral("lwRemovalActive")
              << QStringLiteral("lWRemovalIndicators") << QStringLiteral("lwRemovalThreshold")
              << QStringLiteral("lwRemovalZoneStart") << QStringLiteral("lwRemovalZoneRange");
    EXPECT_EQ(childNames(tofd), tofdNames);

    // The XML element has the version and the same order. Only leaves that
    // apply are stored: the DAC settings apply while DAC is on.
    s->dac().dacOrTcgSelection()->setValue(enums::Scan::CurveType::DAC);
    // The curve selection and the active switch are both set before saving, so that the DAC leaves
    // are among the stored ones and their order is checked as well. With DAC off they would be
    // left out and a wrong position would go unseen.
    s->dac().dacActive()->setValue(true);
    param::ParamDoc doc;
    // The document is needed to create the element. The element is read directly and not appended,
    // as its attributes and children can be reached without a place in the tree.
    const QDomElement element = s->saveXml(doc);
    // Version 7 is what the migration test below treats as current. Raising it means that elements
    // with 7 become older ones, so that test's table has to follow.
    EXPECT_EQ(element.attribute(QStringLiteral("ver")), QStringLiteral("7"));
    EXPECT_EQ(element.attribute(QStringLiteral("class")), QStringLiteral("config::SScan"));
    // What is stored keeps the children's order.
    const QStringList stored = elementNames(element).split(QLatin1Char(' '));
    // A lower bound that keeps the loop below from passing on next to nothing: an element with a
    // handful of children in the right order would satisfy it. The exact number depends on which
    // leaves apply, so it is not fixed here.
    EXPECT_GT(stored.size(), 60);
    // Starts at -1 so that the child at position 0 counts as an advance.
    int at = -1;
    for (const QString& name : stored) {
        // Finds the place of the stored name among the 165 expected ones; it must lie behind the
        // previous one. Gaps are allowed, since leaves that do not apply are left out. A repeated
        // name gives the same index and fails, and an unknown name gives -1, which is not greater
        // than the previous position even at the first step.
        const int next = names.indexOf(name);
        EXPECT_GT(next, at) << name.toStdString();
        at = next;
    }
}

// Nothing is set in this test. It reads the file's own scan, so a changed default in a constructor
// shows up here first, and not as an odd result in the tests that start from these values.
TEST_F(Scans, ANewScanStartsWithItsDocumentedValues)
{
    Transaction guard;
    const Scan* s = scan(0);
    EXPECT_EQ(s->gain().smoothing()->value(), enums::Scan::Smoothing::High);
    // For most leaves value() gives a wrapped data type and the second value() the plain number or
    // flag inside it. Enumeration leaves are compared directly with an enumerator, hence the two
    // styles in this list.
    EXPECT_FALSE(s->gain().contouringEnabled()->value().value());
    EXPECT_EQ(s->gain().rejectThreshold()->value().value(), 1.0);
    EXPECT_EQ(s->gain().contouringDecayRate()->value().value(), 2.0);
    EXPECT_EQ(s->dac().dacOrTcgSelection()->value(), enums::Scan::CurveType::Disabled);
    // A quantity of 1 stands for no averaging: switching the averaging off, in a later test,
    // writes exactly this number.
    EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), 1u);
    EXPECT_FALSE(s->dac().dacRefCorrect()->value().value());
    EXPECT_FALSE(s->dgs().dgsRefCorrect()->value().value());
    EXPECT_EQ(s->addt().addtCalStatus()->value(), Status::None);
    // The user type and the scan type are two leaves. The first also tells pulse-echo from
    // pitch-and-catch, so a new sectorial scan is SectorialPE in one and Sectorial in the other.
    EXPECT_EQ(s->userType()->value(), UserType::SectorialPE);
    EXPECT_EQ(s->scanType()->value(), ScanType::Sectorial);
    // The class tags list the stop path as an output leaf and the start and range paths as inputs.
    // The 60 is therefore a computed value, and it also changes when the default of a path it
    // depends on changes.
    EXPECT_EQ(s->paths().stopPath()->value().value(), 60.0);
    EXPECT_TRUE(s->isPhasedArray());
    // Compares addresses, not voltages: the scan has to hand out the inspection's own leaf, so
    // that a change of the voltage reaches it. The cast brings both sides to the same pointer
    // type. A mono-element scan has to give the other leaf, which BeamsFollowTheClass checks.
    EXPECT_EQ(s->power().voltageLeaf(),
        static_cast<param::LeafT<datatype::ElectricPotential>*>(config()->inspection()->voltagePA()));
    // The three preset levels of each tolerance list.
    const double levels[] = { 50.11872336272722, 70.7945784384138, 25.118864315095795 };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The names count from 1 and the positions from 0, so item 0 is "DacTolerance1". The
        // prefixes differ in their capitals, "DacTolerance" against "DGSTolerance", and both
        // spellings have to be kept.
        EXPECT_EQ(
            s->dac().dacTolerance()->at(unsigned(i))->objectName(), QStringLiteral("DacTolerance%1").arg(i + 1));
        EXPECT_EQ(
            s->dgs().dgsTolerance()->at(unsigned(i))->objectName(), QStringLiteral("DGSTolerance%1").arg(i + 1));
        // DAC and DGS have separate lists that start with the same three levels, so one array
        // serves for both. The message added by the trace names the item that failed.
        EXPECT_EQ(s->dac().dacTolerance()->at(unsigned(i))->tol()->value().value(), levels[i]);
        EXPECT_EQ(s->dgs().dgsTolerance()->at(unsigned(i))->tol()->value().value(), levels[i]);
    }
    // The tcg group's leaves the curve lists and the scan read.
    const auto* tcg = s->tcg().tcg();
    // The group's twelve children in their order. The wizard group hangs below the scan as one
    // child named tcg, so the long list of the first test does not look inside it.
    EXPECT_EQ(childNames(tcg),
        QStringList({ "wizardType", "reflectorType", "active", "calGain", "hidden", "interpolate", "refTolerance",
            "constantGainSlope", "calStatus", "reflectorFirstDepth", "reflectorInterval",
            "reflectorDepthTolerance" }));
    EXPECT_EQ(tcg->constantGainSlope()->value().value(), 0.01);
    EXPECT_EQ(tcg->refTolerance()->value().value(), 10.0);
    // These three compare pointers. Each curve list must refer to the leaf that exists in the scan
    // or its tcg group; with a copy of its own it would miss what is set there later.
    EXPECT_EQ(s->tcg().tcgCurveList()->calStatus(), tcg->calStatus());
    EXPECT_EQ(s->dac().dacCurveList()->splitLeaf(), s->dac().dacSplit());
    EXPECT_EQ(s->dgs().dgsCurveList()->interpolateLeaf(), s->dgs().dgsInterpolate());
    // Split off: the device table is there and empty.
    const quint8* table = s->dac().dacCurveList()->gainTable();
    // The table is read in the next statement, so a null pointer has to end the test here.
    ASSERT_NE(table, nullptr);
    // Reads all 212992 bytes, from the first up to but not including the end pointer. The table
    // must therefore have at least this length even when there is no curve in it.
    EXPECT_TRUE(std::all_of(table, table + 212992, [](quint8 b) { return b == 0; }));
}

// Compares a phased-array scan with a mono-element one through the questions that other code asks
// of the base class: the number of beams, the kind, the voltage leaf and the user type. Both scans
// are in the list at the same time, so the answers have to come from the object asked.
TEST_F(Scans, BeamsFollowTheClass)
{
    addMonoProbe();
    Scan* conventional = addScan(QStringLiteral("C"), "config::Conventional");
    Transaction guard;
    // Starts as false, so the first EXPECT_TRUE shows that getBeamQty reported success through it
    // and did not just leave it alone.
    bool ok = false;
    // The new sectorial scan's fan: 35° to 70° by 0.5°.
    EXPECT_EQ(scan(0)->getBeamQty(ok), 71u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(conventional->getBeamQty(ok), 1u);
    EXPECT_TRUE(ok);
    // The same count is offered twice, as a method with a success flag and as a leaf. For the
    // conventional scan both have to say 1.
    EXPECT_EQ(conventional->elements().beamQty()->value().value(), 1u);
    EXPECT_FALSE(conventional->isPhasedArray());
    EXPECT_TRUE(conventional->isMono());
    // The counterpart of the phased-array check above: the mono-element scan points to the
    // inspection's other voltage leaf.
    EXPECT_EQ(conventional->power().voltageLeaf(),
        static_cast<param::LeafT<datatype::ElectricPotential>*>(config()->inspection()->voltageMono()));
    // The user type was not set for this scan. It follows from the class and from pitch-and-catch
    // being off.
    EXPECT_EQ(conventional->userType()->value(), UserType::MonoPE);
    EXPECT_FALSE(conventional->hasTxRxMuxConflict());
}

// --- XML ---

TEST_F(Scans, SavingAndLoadingGivesTheSameDocument)
{
    // Saves one scan, loads the result into a second one and saves that. If the two texts agree,
    // nothing was lost, added or reordered on the way.
    Transaction guard;
    Scan* s = scan(0);
    // The three values are set away from what a new scan has. With default values the copy would
    // agree with the original even if loading did nothing at all.
    s->gain().gain()->setValue(datatype::Gain(22.5));
    s->paths().rangePath()->setValue(datatype::TravelLength(80.0));
    s->gain().smoothing()->setValue(enums::Scan::Smoothing::Low);
    param::ParamDoc first;
    // saveXml gives back an element that is not in the tree yet. It has to be appended to become
    // the document element, which the next steps load from and print.
    first.appendChild(s->saveXml(first));
    // The copy starts as a new scan of the same class. The helper's guard nests in the one opened
    // at the top of the test.
    Scan* copy = addScan(QStringLiteral("copy"), "config::SScan");
    copy->loadXml(first.documentElement());
    param::ParamDoc second;
    second.appendChild(copy->saveXml(second));
    // The element is named after the object.
    second.documentElement().setTagName(first.documentElement().tagName());
    // Compares the whole text, so attributes, version numbers and the order of the elements count
    // as well. It works because the tag, the one thing that has to differ between two scans in a
    // list, was made equal just before.
    EXPECT_EQ(second.toString(), first.toString());
    // A look at the leaf itself. The texts would also agree if the gain were left out on both
    // saves, and this line excludes that.
    EXPECT_EQ(copy->gain().gain()->value().value(), 22.5);
}

namespace {

// A scan element of an older version inside a configuration document, with
// the inspection's acquisition frequency as those documents held it.
QDomDocument olderDocument(Scan* s, int version, const QString& averaging)
{
    // Builds the nesting config, then inspection and scans beside each other, then the scan,
    // because an old scan element takes part of its content from elsewhere in the document. The
    // scan part is written by today's saveXml and then turned into an older one by changing the
    // version, removing two elements and perhaps adding one.
    param::ParamDoc doc;
    QDomElement config = doc.createElement(QStringLiteral("config"));
    doc.appendChild(config);
    QDomElement inspection = doc.createElement(QStringLiteral("inspection"));
    config.appendChild(inspection);
    QDomElement frequency = doc.createElement(QStringLiteral("acquisitionFreqSelect"));
    // Deliberately another frequency than the 50 MHz which the test puts into the scan, so that
    // the result tells which of the two places was read.
    frequency.setAttribute(QStringLiteral("leafValue"), QStringLiteral("65 MHz"));
    inspection.appendChild(frequency);
    QDomElement scans = doc.createElement(QStringLiteral("scans"));
    config.appendChild(scans);
    QDomElement element = s->saveXml(doc);
    // Overwrites the version that saveXml wrote. The argument decides which migration steps apply
    // when the element is loaded.
    element.setAttribute(QStringLiteral("ver"), version);
    // Without this element the scan says nothing about its frequency. Loading then either fetches
    // it from the inspection, as for version 4, or leaves the leaf as it is, as for version 6.
    element.removeChild(element.firstChildElement(QStringLiteral("acquisitionFreqSelect")));
    // The same for the quantity: once its element is gone, the averaging text is the one place in
    // the document from which a quantity could be derived.
    element.removeChild(element.firstChildElement(QStringLiteral("signalReprocessingQty")));
    // Tells a null string from an empty one: null adds no element, while an empty text would be
    // added as an empty value.
    if (!averaging.isNull()) {
        QDomElement old = doc.createElement(QStringLiteral("averaging"));
        old.setAttribute(QStringLiteral("leafValue"), averaging);
        element.appendChild(old);
    }
    // Appended last, after the changes. The element now has a parent chain up to config, which a
    // loader needs to get from the scan to the inspection.
    scans.appendChild(element);
    // A QDomDocument is a handle to shared data, so the tree built here lives on in the returned
    // value.
    return doc;
}

} // namespace

// Two things are checked per row: what arrives in the scan's leaves, and that the document that
// was loaded still reads the same afterwards. The second matters because migration means rewriting
// elements, and the document belongs to the caller.
TEST_F(Scans, OlderElementsAreMigratedOnACopy)
{
    Transaction guard;
    Scan* s = scan(0);
    struct Case
    {
        // The version and the averaging text go into the document; the quantity and the frequency
        // are what the scan must hold after loading. The same scan is used for all rows.
        int version;
        const char* averaging;
        unsigned quantity;
        const char* frequency;
    };
    const Case cases[] = {
        { 6, "over 8", 8, "50 MHz" }, // averaging becomes a quantity
        { 6, "sometimes", 1, "50 MHz" }, // an unconvertible text adds nothing
        { 4, "over 2", 2, "65 MHz" }, // the frequency comes from the inspection
        { 7, "over 8", 1, "50 MHz" }, // the current version is read as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Both leaves go back to values that are known in advance, which the row before may have
        // changed. They are also the expected values where nothing is migrated: in the second row
        // the text cannot be converted, and in the last one version 7 leaves the averaging text
        // alone, so 1 stays in both.
        s->sampling().signalReprocessingQty()->setValue(1u);
        s->sampling().acquisitionFreqSelect()->setValue(enums::ClockFrequency::Freq50MHz);
        QDomDocument doc = olderDocument(s, c.version, QLatin1String(c.averaging));
        // The text is taken before loading, for the comparison at the end of the loop.
        const QString before = doc.toString();
        // Steps down to the scan inside the document instead of taking a loose element, so that
        // the loader can climb from it to the inspection. The inspection stands before scans,
        // which is why scans is asked for by name.
        const QDomElement element
            = doc.documentElement().firstChildElement(QStringLiteral("scans")).firstChildElement();
        s->loadXml(element);
        EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), c.quantity);
        // Compares the shown text of the frequency. For version 4 it has to be the inspection's
        // "65 MHz", although the leaf was set to 50 MHz a few lines above; for the other rows it
        // stays at 50.
        EXPECT_EQ(s->sampling().acquisitionFreqSelect()->value().toString(), QLatin1String(c.frequency));
        EXPECT_EQ(doc.toString(), before);
    }
}

// The smoothing leaf has a version of its own, apart from that of the scan. In version 1, or
// without a version, it held a flag: true becomes High and false becomes None. From version 2 on
// the text is the name of the level.
TEST_F(Scans, OldSmoothingFlagsLoadAsLevels)
{
    Transaction guard;
    Scan::Smoothing* smoothing = scan(0)->gain().smoothing();
    struct Case
    {
        // An empty version means that the element gets no ver attribute, and a null text means no
        // leafValue. A version 1 element without a value ends up as None, like a flag that is off.
        const char* version;
        const char* text;
        enums::Scan::Smoothing::E expected;
    };
    const Case cases[] = { { "1", "true", enums::Scan::Smoothing::High },
        { "1", "false", enums::Scan::Smoothing::None }, { "", "true", enums::Scan::Smoothing::High },
        { "1", nullptr, enums::Scan::Smoothing::None }, { "2", "Medium", enums::Scan::Smoothing::Medium } };
    QDomDocument doc;
    for (const Case& c : cases) {
        // The null text is replaced for the message, since streaming a null character pointer is
        // not allowed.
        SCOPED_TRACE(testing::Message() << c.version << " " << (c.text ? c.text : "(none)"));
        // Low is a level that none of the rows expects, so a load that does nothing cannot pass.
        smoothing->setValue(enums::Scan::Smoothing::Low);
        QDomElement element = doc.createElement(QStringLiteral("smoothing"));
        // Looks at the first character, which is the terminating zero for the empty version.
        if (*c.version)
            element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        if (c.text)
            element.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.text));
        // Loads the leaf alone from a bare element. The migration of this value therefore has to
        // work without the scan element around it.
        smoothing->loadXml(element);
        EXPECT_EQ(smoothing->value(), c.expected);
    }
}

// --- the list and the product ---

TEST_F(Scans, AnItemWithoutClassNameIsASectorialScan)
{
    // The class is checked twice, on the item that was built without a name and as the name the
    // list reports for its default. Other tests rely on it when they call addChild to push the
    // number of phased-array scans over a limit.
    Transaction guard;
    param::Param* added = scans()->addChild();
    EXPECT_EQ(added->className(), QStringLiteral("config::SScan"));
    EXPECT_EQ(scans()->defaultItemClassName(), QStringLiteral("config::SScan"));
}

// Fills the list with a given mix for a given product and compares the refusal text, where a null
// string means accepted. The rows cover the limit per technique, the limit of the whole list, the
// ban on mixing both techniques, an empty list and a list that is exactly full.
TEST_F(Scans, TheListKeepsToTheProductsLimits)
{
    addMonoProbe();
    struct Case
    {
        // The product, then how many scans of each class to add, then the expected text. The
        // counts are complete, because the list is emptied before each row.
        const char* product;
        int sectorial;
        int conventional;
        int tofd;
        QString reason;
    };
    // For scans_bare, 3 mono-element scans exceed 2, and 5 phased-array scans exceed 4 while 4 are
    // accepted; one of each is refused as a mix although neither limit is reached. scans_mixed
    // accepts one of each, but 3 + 2 = 5 scans exceed its total of 4. TOFD scans count as
    // mono-element ones.
    const Case cases[] = {
        { "scans_bare", 0, 3, 0,
            QStringLiteral("Quantity of Mono-Element(incl. TOFD) scans is over the limit of 2.") },
        { "scans_bare", 5, 0, 0, QStringLiteral("Quantity of PA scans is over the limit of 4.") },
        { "scans_bare", 1, 1, 0, QStringLiteral("This device does not support simultaneous PA and UT.") },
        { "scans_mixed", 1, 1, 0, QString() },
        { "scans_mixed", 3, 0, 2, QStringLiteral("Quantity of scans is over the limit of 4.") },
        { "scans_bare", 0, 0, 0, QString() },
        { "scans_bare", 4, 0, 0, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.product << " " << c.sectorial << "/" << c.conventional << "/" << c.tofd);
        // One transaction per row, opened inside the loop and closed at its end, before the next
        // row starts to take the scans out again.
        Transaction guard;
        // The list is emptied before the product changes, so the new product does not meet the
        // scans of the previous row. In the first row this removes the scan that the file came
        // with.
        while (scans()->count() > 0)
            scans()->removeChild(nullptr);
        config()->productId()->setValue(QString::fromLatin1(c.product));
        // One counter runs through all three loops, so the names stay distinct across the classes:
        // 3 sectorial and 2 TOFD scans are named s1 to s5.
        int n = 0;
        for (int i = 0; i < c.sectorial; ++i)
            scans()->addNamedChild(QStringLiteral("s%1").arg(++n), QStringLiteral("config::SScan"));
        for (int i = 0; i < c.conventional; ++i)
            scans()->addNamedChild(QStringLiteral("s%1").arg(++n), QStringLiteral("config::Conventional"));
        for (int i = 0; i < c.tofd; ++i)
            scans()->addNamedChild(QStringLiteral("s%1").arg(++n), QStringLiteral("config::TOFD"));
        // Asked while the row's transaction is still open, so the list is judged as just filled
        // and before the transaction ends.
        EXPECT_EQ(listReason(), c.reason);
    }
}

// The list takes its maximum from the product. The test lets it take a new maximum inside a
// transaction, makes that transaction fail, and expects the old maximum back: 2, then 4, then 2
// again. Without the last step a list could keep a limit of a product that is no longer set.
TEST_F(Scans, AProductChangeRolledBackRestoresTheMaximum)
{
    setProduct(QStringLiteral("scans_total_two"));
    // Validated as outside the "Stop" state, so that a refused change rolls back.
    mFile->setValidationMode(1);
    {
        Transaction guard(true);
        // Shows that the first product was taken over, so that the 2 at the end is a return to
        // this state and not a value that was there for another reason.
        EXPECT_EQ(scans()->maxQty(), 2u);
    }
    {
        // A change that fails validation is rolled back as a whole.
        Transaction guard;
        config()->productId()->setValue(QStringLiteral("scans_bare"));
        // The result is not used. Reading the map brings it up to date with the new product inside
        // this transaction, so that the list has something to give back when the change is rolled
        // back.
        config()->productMap()->value();
        // Proves that the new limit was in effect before the failure. Otherwise the final check
        // would pass on a list that had not reacted at all.
        EXPECT_EQ(scans()->maxQty(), 4u);
        // With the file's own scan this makes 6 sectorial scans where 4 are allowed. The refusal
        // comes when the guard leaves its scope, and it takes the product change back together
        // with the scans.
        for (int i = 0; i < 5; ++i)
            scans()->addChild();
    }
    Transaction guard(true);
    // Read in a new transaction, because the rollback takes place at the end of the previous one.
    EXPECT_EQ(scans()->maxQty(), 2u);
}

// A selection leaf offers a subset of the list, and an integer mode says which. Four scans are
// enough to see the effect: two phased-array and two mono-element ones, where one of each pair has
// full rectification and the other none.
TEST_F(Scans, SelectionModesFilterTheScans)
{
    addMonoProbe();
    setProduct(QStringLiteral("scans_mixed"));
    Transaction guard;
    using Rect = enums::Scan::SignalRectification;
    // Takes out the one scan of the new file, so that the offered names come from the four scans
    // below alone.
    scans()->removeChild(nullptr);
    // Adds a scan and sets its rectification. The name handed in carries both properties, the
    // class in its first letter and the rectification in the rest, which makes the expected lists
    // below readable.
    auto add = [&](const char* name, const char* className, Rect::E rect) {
        auto* s = static_cast<Scan*>(scans()->addNamedChild(QLatin1String(name), QLatin1String(className)));
        s->gain().signalRectification()->setValue(rect);
    };
    add("sFull", "config::SScan", Rect::Full);
    add("lNone", "config::LScan", Rect::None);
    add("cFull", "config::Conventional", Rect::Full);
    add("tNone", "config::TOFD", Rect::None);
    // The wedge belongs to the probe, not to the scan, so it is set once on probe 0. It matters
    // for mode 11 alone in this table.
    config()->probes()->at(0)->wedge()->wedgeType()->setValue(enums::Wedge::Type::Angular);
    struct Case
    {
        // The mode goes to the constructor as a plain number, and the names are expected in the
        // order of the list, not sorted.
        unsigned mode;
        QStringList offered;
    };
    // Mode 0 offers every scan and mode 12 none. Modes 1 and 4 split the list by technique; 2 and
    // 3 split the first half by rectification, and 5 and 6 leave one scan each of the second half.
    // Mode 7 drops just the TOFD scan. Some modes give the same names here, so a row fixes the
    // outcome for these four scans and not the whole rule.
    const Case cases[] = {
        { 0, { "sFull", "lNone", "cFull", "tNone" } },
        { 1, { "sFull", "lNone" } },
        { 2, { "sFull" } },
        { 3, { "lNone" } },
        { 4, { "cFull", "tNone" } },
        { 5, { "cFull" } },
        { 6, { "tNone" } },
        { 7, { "sFull", "lNone", "cFull" } },
        { 8, { "sFull" } },
        { 9, { "cFull" } },
        { 10, { "sFull", "cFull" } },
        { 11, { "sFull" } }, // its probe sits on an angular wedge, no interface trigger
        { 12, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Built on the stack without a parent, one per mode, and gone at the end of the round. It
        // refers to the list but does not become part of the configuration.
        Scan::ItemSelection selection(nullptr, QStringLiteral("pick"), scans(), c.mode);
        QStringList offered;
        // Asks about each scan in turn instead of reading a ready list, since isSelectableItem is
        // the decision under test. The cast holds because the scan list contains scans.
        for (const param::Param* item : scans()->children())
            if (selection.isSelectableItem(static_cast<const Scan*>(item)))
                offered << item->objectName();
        EXPECT_EQ(offered, c.offered);
    }
}

// --- the user scan type ---

TEST_F(Scans, PitchAndCatchOfTheSameKindKeepsTheObject)
{
    // Setting the user type has two outcomes: the same object with pitch-and-catch switched, or a
    // new object of another class in its place. This test takes the second way once and then the
    // first, and compares pointers to tell them apart.
    Transaction guard;
    Scan* s = scan(0);
    // Sectorial to linear needs another class. The true says that something changed; s no longer
    // names the scan in the list after this line.
    EXPECT_TRUE(s->userType()->setValue(UserType::LinearPE));
    Scan* linear = scan(0);
    EXPECT_EQ(linear->className(), QStringLiteral("config::LScan"));
    // Pulse-echo and pitch-and-catch of a linear scan share one class, so the pointer fetched
    // above must still be the scan at index 0. The change is stored in the pitchCatch leaf, from
    // which the user type is then read.
    EXPECT_TRUE(linear->userType()->setValue(UserType::LinearPC));
    EXPECT_EQ(scan(0), linear);
    EXPECT_TRUE(linear->elements().pitchCatch()->value().value());
    EXPECT_EQ(linear->userType()->value(), UserType::LinearPC);
    // Setting the value it already has returns false, which callers can use to tell whether
    // anything happened.
    EXPECT_FALSE(linear->userType()->setValue(UserType::LinearPC));
}

// Follows a scan through a replacement that is rolled back and one that is kept. Checked are what
// the new scan takes over, its name, position, gain and range, and how long the old object lives.
TEST_F(Scans, AnotherKindReplacesTheScanWithItsCommonSettings)
{
    addMonoProbe();
    {
        Transaction guard;
        // A second scan is used so that the position can be checked: the replacement has to appear
        // at index 1 and not at the start or the end of the list by chance.
        scans()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::SScan"));
        Scan* s = scan(1);
        // The same class with pitch-and-catch, so s stays the scan in the list and may be used for
        // the next two lines.
        s->userType()->setValue(UserType::SectorialPC);
        // Values away from the defaults, so that finding 31 and 90 in the new scan shows that they
        // were carried over.
        s->gain().gain()->setValue(datatype::Gain(31.0));
        s->paths().rangePath()->setValue(datatype::TravelLength(90.0));
    }
    Scan* old = scan(1);
    // A QPointer turns null by itself when its QObject is destroyed. It answers whether the old
    // scan still exists without touching it, while the plain pointer is kept for comparing
    // addresses.
    QPointer<Scan> guardOld(old);
    // Validated as outside the "Stop" state, so that a refused change rolls back.
    mFile->setValidationMode(1);
    {
        Transaction guard;
        // The call runs on a leaf of the very scan that is being replaced. That works because the
        // old scan is taken out of the list but not destroyed until the transaction ends.
        EXPECT_TRUE(old->userType()->setValue(UserType::TOFD));
        // Fetched again by position, as old is no longer in the list. It must be another object
        // under the same name, since other parts of a configuration refer to items by name.
        Scan* fresh = scan(1);
        EXPECT_NE(fresh, old);
        EXPECT_EQ(fresh->objectName(), QStringLiteral("second"));
        EXPECT_EQ(fresh->className(), QStringLiteral("config::TOFD"));
        EXPECT_EQ(fresh->gain().gain()->value().value(), 31.0);
        EXPECT_EQ(fresh->paths().rangePath()->value().value(), 90.0);
        // True both because the old scan was a pitch-and-catch one and because the TOFD type goes
        // with it. The last step of this test separates the two cases.
        EXPECT_TRUE(fresh->elements().pitchCatch()->value().value());
        // The old scan lives until the transaction ends.
        EXPECT_FALSE(guardOld.isNull());
        // A change that fails validation rolls the whole transaction back:
        // here a list above the product's limit.
        for (int i = 0; i < 4; ++i)
            scans()->addChild();
    }
    // Rolled back: the old scan is back in its place.
    {
        // After the rollback the very same object is back at index 1, not a rebuilt one. Pointers
        // that were held to it before the transaction are good again.
        Transaction guard(true);
        EXPECT_EQ(scan(1), old);
        EXPECT_EQ(old->className(), QStringLiteral("config::SScan"));
    }
    // Back to "Stop": the kept phased-array probe name is the user's to change.
    mFile->setValidationMode(2);
    {
        Transaction guard;
        // This time the replacement is kept. The old scan is still set to pitch-and-catch, yet the
        // new one has it off: the chosen type decides, and the old setting is not copied over it.
        EXPECT_TRUE(scan(1)->userType()->setValue(UserType::MonoPE));
        EXPECT_EQ(scan(1)->className(), QStringLiteral("config::Conventional"));
        EXPECT_FALSE(scan(1)->elements().pitchCatch()->value().value());
    }
    // Asked outside the block, because the old scan is destroyed when the transaction has ended
    // and not at the moment of the replacement.
    EXPECT_TRUE(guardOld.isNull());
}

// Two sources restrict the user types, the product and the geometry of the part. The first half
// asks isValidValue for each type without setting it; the second asks for the verdict on the type
// that is set.
TEST_F(Scans, TheProductAndThePartLimitTheUserTypes)
{
    struct Case
    {
        const char* product;
        // The refused types as numbers in rising order, the order in which the loop collects them.
        // As the rows show, 0 to 3 are the phased-array types and 4 to 6 the mono-element ones. A
        // product with one probe loses the types that work in pitch-and-catch, TOFD included.
        QList<int> refused;
    };
    const Case cases[] = {
        { "scans_bare", {} },
        { "scans_ut_one_probe", { UserType::MonoPC, UserType::TOFD } },
        { "scans_pa_one_probe", { UserType::SectorialPC, UserType::LinearPC } },
        { "scans_no_pa", { 0, 1, 2, 3 } },
        { "scans_no_ut", { 4, 5, 6 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Transaction guard;
        config()->productId()->setValue(QString::fromLatin1(c.product));
        QList<int> refused;
        // Runs over all 7 values. Asking does not change the scan, so it stays sectorial in each
        // round, even for the product that refuses that type.
        for (int v = 0; v < 7; ++v)
            if (!scan(0)->userType()->isValidValue(UserType::E(v)))
                refused << v;
        EXPECT_EQ(refused, c.refused);
    }
    // Back to the product that refuses no type, so the refusal below can come from the part alone.
    setProduct(QStringLiteral("scans_bare"));
    Transaction guard;
    config()->part()->geometry()->setValue(enums::Part::Geometry::OutsidePipe);
    QString reason(QLatin1String(""));
    // A result of 0 means refused and comes with a text. The scan itself is unchanged here; its
    // type became invalid because the part did.
    EXPECT_EQ(scan(0)->userType()->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("Phased Array scans are not supported on curved surfaces."));
    config()->part()->geometry()->setValue(enums::Part::Geometry::Plate);
    // With the plate the same type is accepted again, and the result is 2, not a plain true.
    // Callers that compare with 1 would get this wrong.
    EXPECT_EQ(scan(0)->userType()->checkValue(reason), 2);
}

// The kind that puts both techniques in the list on a device that cannot
// acquire them at once is marked where it is chosen, on every scan that
// meets the other kind, with the text the list refuses Play with.
TEST_F(Scans, BothTechniquesAreMarkedOnTheScanTypeWhereTheDeviceCannot)
{
    // One text for both places: the list's refusal and the mark on the scan type have to read the
    // same, so that a user who is refused Play recognises the cause at the leaf.
    const QString refused = QStringLiteral("This device does not support simultaneous PA and UT.");
    struct Case
    {
        // The description appears in the failure message. The number of kinds is also the number
        // of scans in the file.
        const char* what;
        const char* product;
        QList<UserType::E> kinds; // the file's scan first, then one added scan per further kind
        bool marked;
    };
    // The first two rows differ in the order of things as well as in kind: a sectorial scan with a
    // conventional one, and a linear one with TOFD. The third has the mix of the first on another
    // product. The last three show that one technique alone is not marked, with one scan or with
    // two.
    const Case cases[] = {
        { "PA and UT on a device that cannot", "calden", { UserType::SectorialPE, UserType::MonoPE }, true },
        { "PA and TOFD on a device that cannot", "calden", { UserType::LinearPE, UserType::TOFD }, true },
        { "PA and UT on a device that can", "mirel1664", { UserType::SectorialPE, UserType::MonoPE }, false },
        { "a single mono-element scan", "calden", { UserType::MonoPE }, false },
        { "a single phased-array scan", "calden", { UserType::SectorialPE }, false },
        { "two mono-element scans", "calden", { UserType::MonoPE, UserType::TOFD }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first row uses the file from the fixture's own SetUp, the later ones get a new file.
        // This can be done here because the guards of the previous round went out of scope with
        // it, so no transaction is open when the file goes.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        addMonoProbe();
        setProduct(QString::fromLatin1(c.product));
        // Each further scan starts sectorial and takes its kind on the Scan
        // page, as the user changes it.
        for (int i = 1; i < c.kinds.size(); ++i)
            addScan(QStringLiteral("s%1").arg(i), "config::SScan");
        // Each type is set in its own transaction. Refused mixes are kept and not rolled back in
        // this state of the file, which the checks below depend on.
        for (int i = 0; i < c.kinds.size(); ++i) {
            Transaction guard;
            scan(unsigned(i))->userType()->setValue(UserType::Value(c.kinds.at(i)));
        }
        Transaction guard(true);
        // The loop below fetches scans by position, so a wrong number has to end the test before
        // that.
        ASSERT_EQ(scans()->count(), c.kinds.size());
        EXPECT_EQ(listReason(), c.marked ? refused : QString());
        for (int i = 0; i < c.kinds.size(); ++i) {
            // Makes sure that the scan really has the kind of its row. If setting it had failed, a
            // mark that is absent would prove nothing.
            EXPECT_EQ(scan(unsigned(i))->userType()->value().toInt(), int(c.kinds.at(i)));
            QString reason(QLatin1String(""));
            // The return value is not looked at; what counts is the text. It stays empty unless
            // the leaf is marked, and in the marked rows it has to be there on both scans, not
            // just on the one that was changed last.
            scan(unsigned(i))->userType()->isValid(reason);
            EXPECT_EQ(reason, c.marked ? refused : QString()) << i;
        }
    }
    // On the last file (two mono-element scans on calden) the second one
    // turns sectorial and back: the marks come and go with it.
    for (const UserType::E kind : { UserType::SectorialPE, UserType::TOFD }) {
        Transaction guard;
        scan(1)->userType()->setValue(UserType::Value(kind));
        for (unsigned i = 0; i < 2; ++i) {
            QString reason(QLatin1String(""));
            // Asked within the transaction that changed the type, which shows that the mark
            // follows at once and does not wait for the end of the transaction.
            scan(i)->userType()->isValid(reason);
            EXPECT_EQ(reason, kind == UserType::SectorialPE ? refused : QString()) << i;
        }
    }
}

// A probe that the device or its scan cannot work with is marked where it
// is chosen, with the text Play is refused with: a scan's probe of the
// other technique on the scan's probe selections (the probe's type, which
// the Probe page's title names, stays unmarked), and on a device without
// simultaneous PA and UT probes of both techniques on each probe's type,
// whose name the titles keep.
TEST_F(Scans, AProbeOfTheOtherTechniqueIsMarkedWhereItIsChosen)
{
    // The expected texts. The one for phased-array scans is general, while the one for
    // mono-element scans starts with the title of the probe that does not fit.
    const QString paProbes
        = QStringLiteral("Incompatible Probe Selected. Phased-array scans require phased-array probes.");
    const QString monoProbes
        = QStringLiteral("\"P1 - Phased-Array 1D\" : Incompatible Probe Selected. Mono-Element scans require "
                         "mono-element probes.");
    const QString both = QStringLiteral("This device does not support simultaneous PA and UT.");
    struct Case
    {
        const char* what;
        const char* product;
        // The step that brings about the situation. It is stored as a function so that it can run
        // after the product has been set and, from the second row on, on a new file.
        std::function<void()> make;
        QString selections; // the scan's probe selections' mark
        // One entry per probe, in the order of the probe list, like the titles. Comparing whole
        // lists checks the number of probes at the same time.
        QStringList types;  // each probe type's mark
        QStringList titles;
    };
    // These steps capture the fixture and look up the probe or the scan when they run. A pointer
    // taken here would belong to the first file and be of no use after the next SetUp. This one
    // changes the existing probe in place, so it stays number 1.
    const auto monoArray = [this] {
        Transaction guard;
        config()->probes()->at(0)->userType()->setValue(
            enums::Probe::UserType::Value(enums::Probe::UserType::MonoCircular));
    };
    // The opposite mismatch: the probe stays an array and the scan becomes a mono-element one. The
    // scan object is replaced by this, which is why the checks below fetch scan(0) again.
    const auto monoScan = [this] {
        Transaction guard;
        scan(0)->userType()->setValue(UserType::Value(UserType::MonoPE));
    };
    // Adds a probe and leaves the scan alone, so the scan still has the array that suits it. What
    // may be refused then is the pair of probes.
    const auto monoBeside = [this] { addMonoProbe(); };
    // The titles that uiNameShort has to give, whether or not the probe is marked: a mark must not
    // change or hide the name. The number in front is the position plus one.
    const QString array = QStringLiteral("P1 - Phased-Array 1D");
    const QString circular = QStringLiteral("P1 - Mono Circular Ch. A TX/RX");
    const QString square = QStringLiteral("P2 - Mono Square Ch. A TX/RX");
    // A mismatch between scan and probe marks the scan's selections and leaves the probe's type
    // unmarked. Two probes of different techniques mark both types, but just on the product that
    // cannot run them together; the same pair on the other product has no mark at all.
    const Case cases[] = {
        { "a sectorial scan's probe made single-element", "mirel1664", monoArray, paProbes, { QString() },
            { circular } },
        { "a mono-element scan on the array", "mirel1664", monoScan, monoProbes, { QString() }, { array } },
        { "an array and a single-element probe", "mirel1664", monoBeside, QString(), { QString(), QString() },
            { array, square } },
        { "an array and a single-element probe on a device that cannot", "calden", monoBeside, QString(),
            { both, both }, { array, square } },
        { "a sectorial scan's probe made single-element on a device that cannot", "calden", monoArray, paProbes,
            { QString() }, { circular } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        setProduct(QString::fromLatin1(c.product));
        // After the product, so that the change is made under the limits of the row.
        c.make();
        Transaction guard(true);
        // Turns the check of a leaf into a text: null when it is valid, the reason when it is not.
        // The reason starts non-null so that a text can be written into it.
        auto markOf = [](const param::Param* p) {
            QString reason(QLatin1String(""));
            return p->isValid(reason) ? QString() : reason;
        };
        // The transmit and the receive selection are both checked. The scans in these rows work in
        // pulse-echo, where the receive side follows the transmit side, so they share one
        // expectation.
        EXPECT_EQ(markOf(scan(0)->elements().probeNameTx()), c.selections);
        EXPECT_EQ(markOf(scan(0)->elements().probeNameRx()), c.selections);
        QStringList types;
        QStringList titles;
        for (param::Param* p : config()->probes()->children()) {
            // The cast relies on the probe list holding probes. The type leaf is asked directly
            // because it is the leaf that would carry the mark.
            types << markOf(static_cast<config::Probe*>(p)->userType());
            titles << p->uiNameShort();
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(titles, c.titles);
        // Play names the first refusal of the configuration: here the one
        // marked, but for the scan's probe on a device that cannot, where
        // the probe and the scan already meet as both techniques.
        QString play(QLatin1String(""));
        config()->isValid(play);
        // The text expected if the configuration reports the mark: that of the selections where
        // there is one, otherwise that of the first probe. In the row without marks this is the
        // null string, which equals the untouched empty one.
        const QString marked = c.selections.isEmpty() ? c.types.first() : c.selections;
        // Traced for the last row: the product is calden and the selections are marked, so the
        // text about both techniques is expected instead of the one about the probe. In the fourth
        // row the selections are unmarked, and the probe's mark already is that text.
        EXPECT_EQ(play, QLatin1String(c.product) == QLatin1String("calden") && !c.selections.isEmpty() ? both : marked);
    }
}

// Each scan type belongs to a class, and asking for the class of a value outside the four types is
// a programming error that ends in an exception. One good value is tried first, so that the
// failure below is not simply the answer to everything.
TEST_F(Scans, TypesWithoutAClassFail)
{
    EXPECT_EQ(
        Scan::UserScanType::classNameOf(ScanType::Conventional), QStringLiteral("config::Conventional"));
    try {
        // The types are numbered from 0 and there are 4 of them, so 4 is the first value without a
        // class. It is also what a scan of no kind reports as its type.
        Scan::UserScanType::classNameOf(enums::Scan::Type::Value(ScanType::E(4)));
        // Reached just when classNameOf returns normally. The exception is caught by hand because
        // its severity and message are examined, not merely its type.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 5);
        // Compares the beginning of the message up to the opening quote. What follows is the text
        // of the value, which the test leaves open for a number that stands for no type.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(
            "static const QString& zel::param::PolymorphicParamGroup<EClass>::classNameOf(const EClass&) "
            "[with EClass = "
            "zel::Enum<zel::enums::Scan::Type::E, (zel::enums::Scan::Type::E)4u, (& "
            "zel::enums::Scan::Type::strings)>] no "
            "class defined for enum value \"")))
            << e.message().toStdString();
    }
    // The abstract bases stand for no type: the user type cannot be computed.
    Transaction guard(true);
    // The good case through the object: the file's sectorial scan answers with its number.
    EXPECT_EQ(scan(0)->classType(), int(ScanType::Sectorial));
}

// --- the scan's own checks ---

TEST_F(Scans, TheScanCheckNamesWhatIsMissing)
{
    // Calls the same question at three levels, the base check, the full check and the check of the
    // transmit probe, and records for each whether it appends to the reason or replaces it. The
    // two kinds of behaviour meet in callers that collect several messages in one string.
    Transaction guard;
    Scan* s = scan(0);
    // Removes the one probe of a new file, so the scan's selections have nothing left to name.
    config()->probes()->removeChild(nullptr);
    QString reason(QLatin1String("before: "));
    // The qualified name calls the base class's version directly and bypasses the override of the
    // phased-array class. Called normally, the override would answer first with its own text and
    // the base message would not be seen.
    EXPECT_EQ(s->Scan::checkValue(reason), 0);
    // The base check appends: the text that was there stays in front, followed by the path of the
    // scan and a new line with the message.
    EXPECT_EQ(reason, QStringLiteral("before: ") + s->path() + QStringLiteral("\nRequires at least 1 probe"));
    // A phased-array scan checks its probes first.
    QString phasedArray(QLatin1String("before: "));
    // The virtual call this time. It also appends to what is there, but without the path.
    EXPECT_EQ(s->checkValue(phasedArray), 0);
    EXPECT_EQ(phasedArray, QStringLiteral("before: No probe selected or no appropriate probe available."));
    QString none;
    // A null reason stays null even though the check refuses. A caller that wants the text
    // therefore has to pass a non-null string, which is why the tests start with an empty one
    // built from a literal.
    EXPECT_EQ(s->checkValue(none), 0);
    EXPECT_TRUE(none.isNull());
    // A missing probe replaces the reason of the probe checks.
    QString probe(QLatin1String("before"));
    // Unlike the two checks above, this one drops the former content of the reason. Text that has
    // to survive must not be collected in the string that is passed here.
    EXPECT_FALSE(s->checkProbeTx(probe));
    EXPECT_EQ(probe, QStringLiteral("No probe selected or no appropriate probe available."));
}

// The product refuses one technique, and the scan of the other technique in the same list must not
// suffer from it. Both scans are checked in one file, so the second answer shows that the refusal
// belongs to the scan and not to the configuration as a whole.
TEST_F(Scans, AProductWithoutMonoElementScansRefusesOnlyThose)
{
    addMonoProbe();
    setProduct(QStringLiteral("scans_no_ut"));
    Transaction guard;
    // Adding is possible although the product does not support such scans: the refusal is a matter
    // of checking, which the next lines ask for.
    scans()->addNamedChild(QStringLiteral("c"), QStringLiteral("config::Conventional"));
    QString reason(QLatin1String(""));
    EXPECT_EQ(scan(1)->checkValue(reason), 0);
    EXPECT_EQ(reason, QStringLiteral("This product does not support Mono Element setups."));
    QString sectorial(QLatin1String(""));
    // The result 1 means accepted, and the reason comes back as it was passed. A check that left a
    // remark in it would show up in the refusal text of its caller.
    EXPECT_EQ(scan(0)->checkValue(sectorial), 1);
    EXPECT_EQ(sectorial, QString(QLatin1String("")));
}

// The name is made of the letter S, the position counted from 1 and the text of the user type. The
// last part is left out when the type is not valid for the part, so a display must be able to cope
// with the short form.
TEST_F(Scans, TheShortNameNumbersTheScan)
{
    Transaction guard;
    scans()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::SScan"));
    // Replaces the scan by a linear one, so it is fetched again for the name. The number stays,
    // because the new scan takes over the position.
    scan(1)->userType()->setValue(UserType::LinearPE);
    EXPECT_EQ(scan(1)->uiNameShort(), QStringLiteral("S2 - Linear PE"));
    // A kind the part refuses shows the number alone.
    config()->part()->geometry()->setValue(enums::Part::Geometry::OutsidePipe);
    // The type is still LinearPE; the pipe alone makes it invalid and thereby removes the text. No
    // transaction has to end for that.
    EXPECT_EQ(scan(1)->uiNameShort(), QStringLiteral("S2"));
}

// A scan gets its place in space through its probe. Without one, transform must still return
// something usable, the root's own transform, and say so once in the log. The order counts: start
// the log, remove the probe, then capture, so that messages from the removal are not counted.
TEST_F(Scans, WithoutAProbeTheTransformIsTheRootsWithOneWarning)
{
    logger::init(); // the log writes nothing before
    Transaction guard;
    config()->probes()->removeChild(nullptr);
    testing::internal::CaptureStderr();
    // Called exactly once between the start and the end of the capture, so that the number of
    // warnings found is the number per call.
    const param::TransformStack stack = scan(0)->transform(nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    // The warning starts with the full signature of the method. Changing its parameters, its
    // return type or its namespace changes this text too.
    const std::string line = "virtual const zel::param::TransformStack zel::config::Scan::transform(const "
                             "zel::param::Transform*) const exception: ";
    const size_t first = log.find(line);
    // Ends the test when there is no warning at all. Going on would be misleading: npos + 1 wraps
    // round to 0, and the next search would start at the beginning again.
    ASSERT_NE(first, std::string::npos) << log;
    // Searches from one character behind the first hit, so that a second warning would be found
    // while the first is not found again.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos);
    // Both stacks are compared through their first entry and their reference, which have to be
    // those of the system's root and not an identity made up for the occasion.
    const param::TransformStack root = param::System::instance()->transform(nullptr);
    EXPECT_EQ(stack.first(), root.first());
    EXPECT_EQ(stack.reference(), root.reference());
}

// --- reactions between the leaves ---

TEST_F(Scans, LeavesFollowEachOther)
{
    // Setting one leaf changes others. The three groups below, the two probe sides, the
    // rectification and the rejection, do not depend on each other; inside a group each step
    // starts from the state that the previous one left.
    Transaction guard;
    Scan* s = scan(0);
    using Rect = enums::Scan::SignalRectification;
    using Smooth = enums::Scan::Smoothing;
    // Pulse-echo: the receive side follows the transmit side.
    config()->probes()->addNamedChild(QStringLiteral("second"), QStringLiteral("config::Probe1d"));
    // The value of a probe selection is the name of the probe. The probe has to be in the list
    // before it can be chosen, so it was added just above.
    s->elements().probeNameTx()->setValue(QStringLiteral("second"));
    EXPECT_EQ(s->elements().probeNameRx()->value().value(), QStringLiteral("second"));
    // The first element follows in the same way as the probe, from the transmit side to the
    // receive side. Setting the 5 in pulse-echo is also what leaves a receive value for the next
    // group to keep.
    s->elements().firstActiveElementTx()->setValue(datatype::Index(5u));
    EXPECT_EQ(s->elements().firstActiveElementRx()->value().value(), 5u);
    // Pitch-and-catch stops that.
    s->elements().pitchCatch()->setValue(true);
    // The name of the file's own probe is asked for and not written out, so the test does not
    // depend on what a new file calls it.
    const QString first = config()->probes()->at(0)->objectName();
    // The transmit side goes to the first probe and then to element 7, both different from what
    // the receive side holds. The receive side has to keep "second" and 5; had it still followed,
    // it would now show the other values.
    s->elements().probeNameTx()->setValue(first);
    EXPECT_EQ(s->elements().probeNameRx()->value().value(), QStringLiteral("second"));
    s->elements().firstActiveElementTx()->setValue(datatype::Index(7u));
    EXPECT_EQ(s->elements().firstActiveElementRx()->value().value(), 5u);

    // Rectification: "Full" switches nothing on; leaving it switches off.
    s->gain().contouringEnabled()->setValue(true);
    // Contouring is on and the smoothing at a level, so that both have something to lose when the
    // rectification changes.
    s->gain().smoothing()->setValue(Smooth::Medium);
    // With full rectification both settings are kept exactly as they were, Medium included. It
    // does not raise the smoothing to the High of a new scan.
    s->gain().signalRectification()->setValue(Rect::Full);
    EXPECT_TRUE(s->gain().contouringEnabled()->value().value());
    EXPECT_EQ(s->gain().smoothing()->value(), Smooth::Medium);
    // Any loss happens here: one change of the rectification switches contouring off and puts the
    // smoothing to None. Going back to Full would not restore the former values, as the first step
    // of this group shows that Full switches nothing on.
    s->gain().signalRectification()->setValue(Rect::UnipolarPositive);
    EXPECT_FALSE(s->gain().contouringEnabled()->value().value());
    EXPECT_EQ(s->gain().smoothing()->value(), Smooth::None);

    // Rejection disabled brings the threshold back to its default.
    s->gain().rejectMode()->setValue(enums::Scan::RejectMode::Linear);
    // Set while a rejection mode is active. Changing between two active modes keeps the 20, so the
    // reset belongs to Disabled and not to a change of mode in general.
    s->gain().rejectThreshold()->setValue(datatype::Amplitude(20.0));
    s->gain().rejectMode()->setValue(enums::Scan::RejectMode::Suppressive);
    EXPECT_EQ(s->gain().rejectThreshold()->value().value(), 20.0);
    s->gain().rejectMode()->setValue(enums::Scan::RejectMode::Disabled);
    // Compared with the leaf's own default instead of a number, so this line needs no change if
    // the default does. For a new scan that is the 1.0 checked further above.
    EXPECT_EQ(s->gain().rejectThreshold()->value().value(), s->gain().rejectThreshold()->defaultValue().value());
}

// A quantity may be any number while the maximum is kept, but averaging works with powers of two.
// The function that rounds is tested directly, and then through the leaf, where the rounding
// happens at the moment the mode is switched to averaging.
TEST_F(Scans, AveragedQuantitiesArePowersOfTwo)
{
    using Mode = enums::Scan::SignalReprocessing;
    struct Case
    {
        unsigned set;
        unsigned kept;
    };
    // 3, 6, 12 and 23 go up to 4, 8, 16 and 32. For 23 that is not the nearer number, since 16 is
    // 7 away and 32 is 9. 46 goes to 32 and not to 64, and 0 becomes 1, so the result can be used
    // as a count. Powers of two stay as they are.
    const Case cases[]
        = { { 3, 4 }, { 6, 8 }, { 12, 16 }, { 23, 32 }, { 46, 32 }, { 0, 1 }, { 1, 1 }, { 2, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // The plain function without a scan, so that a wrong number here is known to come from the
        // rounding and not from the reaction between the leaves.
        EXPECT_EQ(Scan::SignalReprocessingQty::roundedQuantity(c.set), c.kept);
        Transaction guard;
        Scan* s = scan(0);
        // Has to come before the quantity. The round before ended with averaging, and a number
        // that is no power of two is expected to stay untouched just while the maximum is kept.
        s->sampling().signalReprocessing()->setValue(Mode::KeepMax);
        s->sampling().signalReprocessingQty()->setValue(c.set);
        EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), c.set); // kept while the maximum is kept
        // Nothing but the mode is set here. The quantity must change by itself, for example from
        // 12 to 16.
        s->sampling().signalReprocessing()->setValue(Mode::Averaging);
        EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), c.kept);
    }
}

// The averaging leaf is listed as an output, but it can be set: it has no value of its own and
// passes what it gets on to the mode and the quantity. The test sets it in both modes and reads
// the two leaves behind it.
TEST_F(Scans, TheAveragingWritesThroughToItsTwoLeaves)
{
    using Mode = enums::Scan::SignalReprocessing;
    using Avg = enums::Scan::Averaging;
    Transaction guard;
    Scan* s = scan(0);
    // Starts in the other mode, so that the next line has to change both leaves and not just the
    // quantity.
    s->sampling().signalReprocessing()->setValue(Mode::KeepMax);
    // One call, two effects: 8 goes into the quantity, and the mode changes from KeepMax to
    // averaging. Reading the leaf afterwards gives Over8 again, put together from the two.
    EXPECT_TRUE(s->sampling().averaging()->setValue(Avg::EClass(Avg::Over8)));
    EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), 8u);
    EXPECT_EQ(s->sampling().signalReprocessing()->value(), Mode::Averaging);
    EXPECT_EQ(s->sampling().averaging()->value(), Avg::Over8);
    s->sampling().signalReprocessing()->setValue(Mode::KeepMax);
    // While the maximum is kept there is no averaging to switch off, so the call returns false.
    // The 8 has to stay, because in this mode it is the number for keeping the maximum and not for
    // averaging.
    EXPECT_FALSE(s->sampling().averaging()->setValue(Avg::EClass(Avg::Disabled)));
    EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), 8u);
    s->sampling().signalReprocessing()->setValue(Mode::Averaging);
    // The same call now has an effect. Going back to averaging kept the 8, so Disabled changes it
    // to 1 and returns true.
    EXPECT_TRUE(s->sampling().averaging()->setValue(Avg::EClass(Avg::Disabled)));
    EXPECT_EQ(s->sampling().signalReprocessingQty()->value().value(), 1u);
}

// A change of these leaves makes the session ask for the device to be brought up to date. Setting
// a value that is already there must not do that, so the test compares the number of requests
// around a transaction without a real change and one with it.
TEST_F(Scans, OnlyARealChangeOfTheReprocessingAsksForTheDevice)
{
    // The counter is a member of the concrete session class, hence the cast. Its start value is
    // stored, because opening the file may already have caused requests.
    const int before = static_cast<session::Session*>(mFile->session())->syncRequestCount();
    {
        Transaction guard;
        // Both values are those of a new scan, so both calls return false and the transaction ends
        // without a change.
        EXPECT_FALSE(scan(0)->sampling().signalReprocessingQty()->setValue(1u));
        EXPECT_FALSE(scan(0)->sampling().signalReprocessing()->setValue(enums::Scan::SignalReprocessing::Averaging));
    }
    // Read after the guard is gone, so that a request made at the end of the transaction is
    // counted too.
    EXPECT_EQ(static_cast<session::Session*>(mFile->session())->syncRequestCount(), before);
    {
        Transaction guard;
        EXPECT_TRUE(scan(0)->sampling().signalReprocessingQty()->setValue(4u));
    }
    // At least one request is demanded, not an exact number. How many a change causes is left
    // open.
    EXPECT_GT(static_cast<session::Session*>(mFile->session())->syncRequestCount(), before);
}

namespace {

// A dependent of the transmit probe whose first notification throws.
class Thrower : public param::Param
{
public:
    using Param::Param;
    // Counts the call before deciding, so the first one is in the count although it throws. From
    // the second call on the notification is passed to the base class and handled in the ordinary
    // way.
    void notifyDependencyAffected(const Param* dependency) override
    {
        if (++calls == 1)
            throw Exception(QStringLiteral("refused once"), zel::Exception::SeverityError);
        Param::notifyDependencyAffected(dependency);
    }
    // Public so that the test can read how often the notification arrived.
    int calls = 0;
};

// A phased-array scan of no kind: its type stands for no class.
class HalfScan : public config::ScanPA
{
public:
    // The signature has to be parent and name, as the factory builds the scan through createParam
    // and knows nothing else to pass.
    HalfScan(param::Param* parent, const QString& name)
        : ScanPA(parent, name)
    {
        // Called in the body of this constructor, where the object already is a HalfScan. During
        // the base constructor, virtual calls would still be answered by ScanPA.
        announceClass();
    }
    ZEL_PARAM_CLASS_IDENTITY
};
// The counterpart of the macro inside the class; the two belong together. The second argument
// names the direct base, so it has to change together with the inheritance.
ZEL_PARAM_CLASS_IDENTITY_DEFINE(HalfScan, config::ScanPA)

} // namespace

// A dependent of the probe selection throws in the middle of a reaction. The selection must be
// ready for the next one afterwards. If it still took itself to be busy, the second call would end
// before reaching the dependents, and the count below would stay at 1.
TEST_F(Scans, TheTransmitProbeStillReactsAfterAReactionThrew)
{
    Transaction guard;
    Scan* s = scan(0);
    // A local object without a parent, declared after the transaction guard, so it is destroyed
    // before the guard closes.
    Thrower thrower(nullptr, QStringLiteral("thrower"));
    // Makes the thrower a dependent of the transmit probe: when that leaf reacts, the thrower is
    // told and can interrupt it.
    thrower.addDependency(s->elements().probeNameTx());
    // The notification is sent by hand, with pitch-and-catch given as its cause, so that the
    // exception can be observed right here. It has to come through to the caller and not be
    // swallowed.
    EXPECT_THROW(s->elements().probeNameTx()->notifyDependencyAffected(s->elements().pitchCatch()), Exception);
    // The same call again, now without an exception. Reaching the thrower a second time is the
    // whole point.
    s->elements().probeNameTx()->notifyDependencyAffected(s->elements().pitchCatch());
    EXPECT_EQ(thrower.calls, 2);
}

// HalfScan derives from the phased-array base but stands for none of the four types. The questions
// that depend on the type then have no proper answer, and the test fixes what comes instead: a
// leaf that stays outdated and a beam quantity marked as failed.
TEST_F(Scans, AScanOfNoKindHasNoUserType)
{
    // The factory is shared by the whole program, so the entry stays for the tests that run later.
    // The name has to be the one that is passed to the list below.
    param::FactoryT<Scan>::instance()->Register(QStringLiteral("HalfScan"), &param::createParam<HalfScan>);
    Transaction guard;
    auto* half
        = static_cast<Scan*>(scans()->addNamedChild(QStringLiteral("half"), QStringLiteral("HalfScan")));
    // One past the last type is the sign for no kind, the same number for which classNameOf
    // throws.
    EXPECT_EQ(half->classType(), ScanType::Value::count());
    // The call is made for its effect, since reading makes the leaf try to compute its value. The
    // failure does not reach the caller; it can be seen from the leaf still being dirty.
    half->userType()->value();
    EXPECT_TRUE(half->userType()->isDirty()); // the recalculation failed
    // The fallback is an ordinary type and looks like a result. Whoever needs to know the
    // difference has to ask isDirty as above.
    EXPECT_EQ(half->userType()->value(), UserType::SectorialPE);
    // Starts as true, so the check below proves that the method itself reported the failure. The 0
    // alone would not be enough, and the flag says that it is not a count.
    bool ok = true;
    EXPECT_EQ(half->getBeamQty(ok), 0u);
    EXPECT_FALSE(ok);
}

// --- calibration status and reference correction ---

TEST_F(Scans, ACalibrationStatusForgetsWhenAWatchedInputChanges)
{
    // An accepted calibration holds as long as its inputs do. The status has a guard that watches
    // leaves; setting the status makes the guard accept the present state, and a later change of a
    // watched leaf turns the status back to None.
    Transaction guard;
    Scan* s = scan(0);
    Scan::DGSCalStatus* status = s->dgs().dgsCalStatus();
    // The reference gain is watched just for this test, which makes it possible to cause an
    // outdated guard with one simple leaf.
    status->guard()->addDependency(s->gain().gainRef());
    // A change made before the acceptance does not count.
    s->gain().gainRef()->setValue(datatype::Gain(12.0));
    // The gain went to 12 before this line. Accepting comes after it and therefore covers it, so
    // the status read next has to be Accepted and not None.
    EXPECT_TRUE(status->setValue(Status::Accepted));
    EXPECT_EQ(status->value(), Status::Accepted);
    // Another value than the 12, so it is a real change. The status is not set by anyone; it is
    // found to be None when it is read.
    s->gain().gainRef()->setValue(datatype::Gain(14.0));
    EXPECT_EQ(status->value(), Status::None);
    // "Failure" twice changes once.
    EXPECT_TRUE(status->setValue(Status::Failure));
    EXPECT_FALSE(status->setValue(Status::Failure));
    // A locked status has acknowledged its guard when it refuses.
    status->setLockState(param::Param::LOCKED);
    // Refused, so the value stays, but by then the guard has been acknowledged. The last line
    // checks this after unlocking: the refused call has left no outdated guard behind.
    EXPECT_FALSE(status->setValue(Status::Partial));
    status->setLockState(param::Param::UNLOCKED);
    EXPECT_TRUE(status->guard()->isUpToDate());
}

// The text "Perfect" is what elements of version 1, or without a version, use for Accepted. It is
// translated for those alone; in version 2 it is an unknown word, and the leaf keeps what it had.
TEST_F(Scans, OldAcceptedStatusesLoadAndNewOnesCarryTheirVersion)
{
    Transaction guard;
    Scan::DACCalStatus* status = scan(0)->dac().dacCalStatus();
    struct Case
    {
        const char* version;
        const char* text;
        Status::E expected;
    };
    const Case cases[] = { { "1", "Perfect", Status::Accepted }, { "", "Perfect", Status::Accepted },
        { "1", "Partial", Status::Partial },
        { "2", "Perfect", Status::Partial } }; // not migrated: refused, the value stays
    QDomDocument doc;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.text);
        // The starting value matters for the last row, where the load is refused and Partial has
        // to remain. For the two rows that expect Accepted it makes sure that the load did
        // something.
        status->setValue(Status::Partial);
        QDomElement element = doc.createElement(QStringLiteral("dacCalStatus"));
        // An empty version leaves the attribute out, which has to be treated like version 1.
        if (*c.version)
            element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        element.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.text));
        status->loadXml(element);
        EXPECT_EQ(status->value(), c.expected);
    }
    param::ParamDoc saved;
    // What is saved has to carry version 2. Without it the element would count as an old one at
    // the next load, and its text would be translated.
    EXPECT_EQ(status->saveXml(saved).attribute(QStringLiteral("ver")), QStringLiteral("2"));
}

// The correction is a flag that has a meaning while its curve is in use. It can be set earlier: it
// is then neither applicable nor shown, but it keeps its value until the curve is switched on.
TEST_F(Scans, ReferenceCorrectionAppliesWhileItsCurveIsActive)
{
    Transaction guard;
    Scan* s = scan(0);
    DACRefCorrect* correct = s->dac().dacRefCorrect();
    // Both corrections have the same widget settings, compared as one number. A change for one of
    // them alone fails here.
    EXPECT_EQ(int(correct->widgetProperties()), 94);
    EXPECT_EQ(int(s->dgs().dgsRefCorrect()->widgetProperties()), 94);
    // Set while DAC is off. The value read after the switch shows that it was taken, although the
    // leaf did not apply at that time.
    correct->setValue(true);
    EXPECT_FALSE(correct->isApplicable());
    EXPECT_FALSE(correct->isShown());
    s->dac().dacActive()->setValue(true);
    EXPECT_TRUE(correct->isApplicable());
    // Still true, without having been set again. Switching the curve on changes whether the flag
    // applies, not the flag.
    EXPECT_TRUE(correct->value().value());
    // DGS has its own switch and its own correction, so the DAC switch above does not count for
    // it.
    s->dgs().dgsActive()->setValue(true);
    EXPECT_TRUE(s->dgs().dgsRefCorrect()->isApplicable());
}

// The scan decides for its leaves whether they apply. The test goes through the conditions one
// after another: the kind of scan, a switch, pitch-and-catch and the state of a calibration.
TEST_F(Scans, ApplicabilityFollowsTheKindAndTheSwitches)
{
    Transaction guard;
    Scan* s = scan(0);
    // A sectorial scan has the interface trigger leaves, as the long list at the top shows, but
    // they do not apply to it.
    EXPECT_FALSE(s->isApplicable(s->ift().iftActive()));
    s->userType()->setValue(UserType::LinearPE);
    // The scan was replaced by a linear one, so the leaves have to be taken from the new object.
    // Those of s belong to the old scan.
    Scan* linear = scan(0);
    EXPECT_TRUE(linear->isApplicable(linear->ift().iftActive()));
    // Two levels: the switch applies to a linear scan in pulse-echo, and the gate applies once the
    // switch is on. A leaf can therefore be refused although the feature as such is available.
    EXPECT_FALSE(linear->isApplicable(linear->ift().iftGateStart()));
    linear->ift().iftActive()->setValue(true);
    EXPECT_TRUE(linear->isApplicable(linear->ift().iftGateStart()));
    linear->elements().pitchCatch()->setValue(true);
    // Pitch-and-catch takes the switch itself out, although it is still set to on. That it applied
    // before depended on the mode as well as on the kind.
    EXPECT_FALSE(linear->isApplicable(linear->ift().iftActive()));
    // The factor comes from a calibration and has no meaning before that is accepted. It is
    // checked before and after, in pitch-and-catch, so this condition does not go together with
    // the one of the trigger.
    EXPECT_FALSE(linear->isApplicable(linear->addt().addtKFactor()));
    linear->addt().addtCalStatus()->setValue(Status::Accepted);
    EXPECT_TRUE(linear->isApplicable(linear->addt().addtKFactor()));
}

// --- destruction ---

TEST_F(Scans, RemovingReplacingAndClosingDestroyScansCleanly)
{
    // Takes the three ways in which a scan can go: replaced by another class, removed from the
    // list, and closed with the whole configuration. The counts show that nothing stays behind in
    // the lists; a scan destroyed twice or used afterwards would end the test in a crash.
    addMonoProbe();
    {
        Transaction guard;
        // The list is now the file's sectorial scan at 0, the linear one at 1 and the conventional
        // one at 2. The next block addresses them by these positions.
        scans()->addNamedChild(QStringLiteral("more"), QStringLiteral("config::LScan"));
        scans()->addNamedChild(QStringLiteral("mono"), QStringLiteral("config::Conventional"));
    }
    {
        Transaction guard;
        // Replaces the linear scan by a sectorial one at the same position, so that scan(2) still
        // is the conventional one when it is removed in the next line. Both old scans go at the
        // end of this transaction.
        scan(1)->userType()->setValue(UserType::SectorialPE);
        scans()->removeChild(scan(2));
    }
    {
        Transaction guard(true);
        // Three scans less the one removed. The replacement does not change the number.
        EXPECT_EQ(scans()->count(), 2);
    }
    // Closes everything while no transaction is open, since the guards above are limited to their
    // blocks. The pointer to the file must not be used after this line.
    config::deInit();
    Transaction guard(true);
    EXPECT_EQ(files()->count(), 0);
}

// --- class identities ---

namespace {

// The two texts by which a class is known. They are copied, so an entry does not depend on the
// strings inside the class.
struct Identity
{
    QString name;
    QString tag;
};

// Collects the strings of a class from its static functions, without an object, so that abstract
// bases such as Scan can be listed too. It also checks that the strings are created once.
template <class T> Identity identityOf()
{
    // The tag first: building it must build the name too, once.
    const QString& tag = T::staticClassTag();
    const QString& name = T::staticClassName();
    // Compares addresses: a second call has to return the very same string. Callers may hold on to
    // the reference, which would not work if it were built anew each time.
    EXPECT_EQ(&T::staticClassTag(), &tag);
    EXPECT_EQ(&T::staticClassName(), &name);
    // Name first, then tag, in the order of the members and of the columns in the expected table,
    // not in the order in which they were fetched.
    return { name, tag };
}

} // namespace

// A tag is the chain of base classes from QObject down to the class itself, each in brackets. The
// tag of ScanMono is that of Scan with "[config::ScanMono]" at the end. Comparing tags therefore
// fixes the inheritance: a class that gets another base fails here even if its name stays.
TEST_F(Scans, ClassNamesAndTags)
{
    using namespace config;
    // This list and the table of expected texts are parallel, and entry i is compared with row i.
    // A new class has to go to the same place in both. Nested classes are listed on their own,
    // since each has its own tag.
    const Identity all[] = {
        identityOf<Scan>(),
        identityOf<ScanMono>(),
        identityOf<Conventional>(),
        identityOf<TOFD>(),
        identityOf<ScanPA>(),
        identityOf<LScan>(),
        identityOf<SScan>(),
        identityOf<ScanList>(),
        identityOf<Scan::Type>(),
        identityOf<Scan::UserScanType>(),
        identityOf<Scan::ItemSelection>(),
        identityOf<Scan::PitchCatch>(),
        identityOf<Scan::ProbeNameTx>(),
        identityOf<Scan::ProbeNameRx>(),
        identityOf<Scan::FirstActiveElementTx>(),
        identityOf<Scan::FirstActiveElementRx>(),
        identityOf<Scan::LastActiveElementId>(),
        identityOf<Scan::NbElementsUsed>(),
        identityOf<Scan::ActivatedElements>(),
        identityOf<Scan::BeamQty>(),
        identityOf<Scan::FocalLawList>(),
        identityOf<Scan::InterExitPointList>(),
        identityOf<Scan::FocalLawPolygons>(),
        identityOf<Scan::BouncePointList>(),
        identityOf<Scan::SamplePoints>(),
        identityOf<Scan::Translate>(),
        identityOf<Scan::WaveMode>(),
        identityOf<Scan::Velocity>(),
        identityOf<Scan::TravelMode>(),
        identityOf<Scan::StartPath>(),
        identityOf<Scan::RangePath>(),
        identityOf<Scan::StopPath>(),
        identityOf<Scan::DelayOffset>(),
        identityOf<Scan::TimeFlightOneBeamInWedgeMax>(),
        identityOf<Scan::TimeFlightOneBeamInMaterial>(),
        identityOf<Scan::TimeFlightOneBeamInAcquisition>(),
        identityOf<Scan::TimeFlightOneBeamMax>(),
        identityOf<Scan::MinimumDepthPosition>(),
        identityOf<Scan::MaximumDepthPosition>(),
        identityOf<Scan::MinimumRelativeDepthPosition>(),
        identityOf<Scan::MaximumRelativeDepthPosition>(),
        identityOf<Scan::AcquisitionFreqSelect>(),
        identityOf<Scan::AcquisitionFreq>(),
        identityOf<Scan::PRF>(),
        identityOf<Scan::ActualPrfPeriod>(),
        identityOf<Scan::Duration>(),
        identityOf<Scan::SamplingStartDelay>(),
        identityOf<Scan::SubSamplingSelector>(),
        identityOf<Scan::SubSampling>(),
        identityOf<Scan::BucketsPerBeam>(),
        identityOf<Scan::SamplesPerBeam>(),
        identityOf<Scan::SamplesPerMm>(),
        identityOf<Scan::DataSize>(),
        identityOf<Scan::SignalReprocessing>(),
        identityOf<Scan::SignalReprocessingQty>(),
        identityOf<Scan::Averaging>(),
        identityOf<Scan::Gain>(),
        identityOf<Scan::GainRef>(),
        identityOf<Scan::GainOffset>(),
        identityOf<Scan::SoftwareGain>(),
        identityOf<Scan::GainInfo>(),
        identityOf<Scan::RefAmplitude>(),
        identityOf<Scan::TransferLoss>(),
        identityOf<Scan::SignalRectification>(),
        identityOf<Scan::Smoothing>(),
        identityOf<Scan::RejectMode>(),
        identityOf<Scan::RejectThreshold>(),
        identityOf<Scan::ContouringEnabled>(),
        identityOf<Scan::ContouringDecayRate>(),
        identityOf<Scan::Scaling>(),
        identityOf<Scan::IftActive>(),
        identityOf<Scan::IftGateStart>(),
        identityOf<Scan::IftGateRange>(),
        identityOf<Scan::IftGateThreshold>(),
        identityOf<Scan::IftGateType>(),
        identityOf<Scan::DACOrTCGSelection>(),
        identityOf<Scan::DACActive>(),
        identityOf<Scan::DACAlarmActive>(),
        identityOf<Scan::DACInterpolate>(),
        identityOf<Scan::DACLinear>(),
        identityOf<Scan::DACSplit>(),
        identityOf<Scan::DACRefGain>(),
        identityOf<Scan::DACNbrSubdac>(),
        identityOf<Scan::DACUnits>(),
        identityOf<Scan::DACToleranceList>(),
        identityOf<Scan::DACToleranceItem>(),
        identityOf<Scan::DACToleranceItem::Tol>(),
        identityOf<Scan::DACCalStatus>(),
        identityOf<Scan::ComputedTCGAvailable>(),
        identityOf<Scan::DGSActive>(),
        identityOf<Scan::DGSAlarmActive>(),
        identityOf<Scan::DGSInterpolate>(),
        identityOf<Scan::DGSSplit>(),
        identityOf<Scan::DGSRefGain>(),
        identityOf<Scan::DGSRefType>(),
        identityOf<Scan::DGSRefSize>(),
        identityOf<Scan::DGSRegLevel>(),
        identityOf<Scan::DGSNbrSubDGS>(),
        identityOf<Scan::DGSUnits>(),
        identityOf<Scan::DGSToleranceList>(),
        identityOf<Scan::DGSToleranceItem>(),
        identityOf<Scan::DGSToleranceItem::Tol>(),
        identityOf<Scan::DGSCalStatus>(),
        identityOf<Scan::DGSTbAtt>(),
        identityOf<Scan::DGSTbVel>(),
        identityOf<Scan::DGSProbeSensitivity>(),
        identityOf<Scan::DGSDvk>(),
        identityOf<Scan::DGSNfl>(),
        identityOf<Scan::DGSPed>(),
        identityOf<Scan::ADDTCalStatus>(),
        identityOf<Scan::ADDTDepthReference>(),
        identityOf<Scan::ADDTKFactor>(),
        identityOf<Scan::ADDTDepthCalculated>(),
        identityOf<DACRefCorrect>(),
        identityOf<DGSRefCorrect>(),
        identityOf<ChannelPower>(),
        identityOf<ScanPower>(),
        identityOf<ClipperPowerDissipation>(),
        identityOf<ScanDutyCycle>(),
        identityOf<CalibrationStatus>(),
        identityOf<TCGCurveList>(),
        identityOf<DACCurveList>(),
        identityOf<DGSCurveList>(),
        identityOf<FiltersSelections>(),
        identityOf<FilterSettingSelection>(),
        identityOf<FilterSettingSelection::AutoSelected>(),
        identityOf<wizard::tcg::common::Params>(),
        identityOf<wizard::velocity::common::Params>(),
        identityOf<SScan::Focalisation>(),
        identityOf<SScan::AngularResolution>(),
        identityOf<SScan::SkewAngle>(),
        identityOf<SScan::StartAngle>(),
        identityOf<SScan::StopAngleUser>(),
        identityOf<SScan::StopAngleAdj>(),
        identityOf<SScan::TiltAngle>(),
        identityOf<SScan::CalibrationZoneAngleStart>(),
        identityOf<SScan::CalibrationZoneAngleRange>(),
        identityOf<ScanPA::FocalDistance>(),
        identityOf<wizard::tcg::common::Params::WizardType>(),
        identityOf<wizard::tcg::common::Params::CalibrationType>(),
        identityOf<wizard::tcg::common::Params::Active>(),
        identityOf<wizard::tcg::common::Params::CalGain>(),
        identityOf<wizard::tcg::common::Params::Hidden>(),
        identityOf<wizard::tcg::common::Params::Interpolate>(),
        identityOf<wizard::tcg::common::Params::RefTolerance>(),
        identityOf<wizard::tcg::common::Params::ConstantGainSlope>(),
        identityOf<wizard::tcg::common::Params::CalStatus>(),
        identityOf<wizard::tcg::common::Params::ReflectorFirstDepth>(),
        identityOf<wizard::tcg::common::Params::ReflectorInterval>(),
        identityOf<wizard::tcg::common::Params::ReflectorZoneThickness>(),
        identityOf<wizard::velocity::common::Params::CalibrationType>(),
        identityOf<wizard::velocity::common::Params::ReflectorOne>(),
        identityOf<wizard::velocity::common::Params::ReflectorTwo>(),
        identityOf<wizard::velocity::common::Params::GateOneStart>(),
        identityOf<wizard::velocity::common::Params::GateOneRange>(),
        identityOf<wizard::velocity::common::Params::GatesAmplitude>(),
        identityOf<wizard::velocity::common::Params::GateTwoStart>(),
        identityOf<wizard::velocity::common::Params::GateTwoRange>(),
        identityOf<wizard::velocity::common::Params::CalStatus>(),
        identityOf<wizard::velocity::linear::Params>(),
        identityOf<wizard::velocity::sectorial::Params>(),
        identityOf<wizard::velocity::linear::BeamExtractor>(),
        identityOf<wizard::velocity::sectorial::BeamExtractor>(),
        identityOf<TOFD::StartTime>(),
        identityOf<TOFD::StopTime>(),
        identityOf<TOFD::RangeTime>(),
        identityOf<TOFD::LateralWavePosition>(),
        identityOf<TOFD::ProbeCenterSpacing>(),
        identityOf<TOFD::BeamIntersectionDepth>(),
        identityOf<TOFD::BeamIntersectionDepthPct>(),
        identityOf<TOFD::ProbeCenter3d>(),
        identityOf<TOFD::TheoreticalTimeLateralWave>(),
        identityOf<TOFD::TheoreticalTimeBackwall>(),
        identityOf<TOFD::ActivateStraightening>(),
        identityOf<TOFD::LateralWaveIFTTolerance>(),
        identityOf<TOFD::LateralWaveIFTPeakPolarity>(),
        identityOf<TOFD::ShowStraighteningIndicators>(),
        identityOf<TOFD::LwRemovalActive>(),
        identityOf<TOFD::LWRemovalIndicators>(),
        identityOf<TOFD::LWRemovalThreshold>(),
        identityOf<TOFD::LwRemovalZoneStart>(),
        identityOf<TOFD::LwRemovalZoneRange>(),
        identityOf<LScan::TandemModeToggle>(),
        identityOf<LScan::TandemAutoFindAngle>(),
        identityOf<LScan::FocalDistanceTx>(),
        identityOf<LScan::Angle>(),
        identityOf<LScan::DoubleResolution>(),
        identityOf<ScanPA::SensitivityCalStatus>(),
        identityOf<ScanPA::WedgeDelayCalStatus>(),
        identityOf<ScanPA::SensitivityReferenceType>(),
        identityOf<ScanPA::SensitivityAmplitudeTolerance>(),
        identityOf<ScanPA::SensitivityAmpToleranceAdjLow>(),
        identityOf<ScanPA::SensitivityAmpToleranceAdjHi>(),
        identityOf<ScanPA::ACCurveParam>(),
        identityOf<ScanPA::SensitivityCurve>(),
        identityOf<ScanPA::WedgeDelayCurve>(),
        identityOf<ScanPA::SensitivityCorrection>(),
        identityOf<ScanPA::WedgeDelayCorrection>(),
        identityOf<ScanPA::WedgeDelayReferenceType>(),
        identityOf<ScanPA::WedgeDelayReference>(),
        identityOf<ScanPA::WedgeDelayTolerance>(),
        identityOf<ScanPA::WedgeDelayToleranceAdjLow>(),
        identityOf<ScanPA::WedgeDelayToleranceAdjHi>(),
        identityOf<ScanPA::CalibrationZoneLimit>(),
        identityOf<ScanPA::CalibrationZoneUserStart>(),
        identityOf<ScanPA::CalibrationZoneUserRange>(),
        identityOf<ScanPA::CalibrationZoneBeamStart>(),
        identityOf<ScanPA::CalibrationZoneBeamRange>(),
        identityOf<ScanPA::CalibrationZonePoints>(),
    };
    // Neighbouring literals are joined, so the places where the lines break have no meaning, even
    // in the middle of a name. The texts count to the last character, including spaces between
    // closing brackets and the two spellings of an enumeration's strings, with and without
    // parentheses. FirstActiveElementRx shows a chain that is easy to overlook: it derives from
    // FirstActiveElementTx.
    const char* const expected[][2] = {
        { "config::Scan",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> >][config::Scan]" },
        { "config::ScanMono",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> >][config::Scan][config::ScanMono]" },
        { "config::Conventional",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> "
            ">][config::Scan][config::ScanMono][config::Conventional]" },
        { "config::TOFD",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> "
            ">][config::Scan][config::ScanMono][config::TOFD]" },
        { "config::ScanPA",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> >][config::Scan][config::ScanPA]" },
        { "config::LScan",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> "
            ">][config::Scan][config::ScanPA][config::LScan]" },
        { "config::SScan",
            "[QObject][Param][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &enums::Scan::Type::strings> "
            ">][config::Scan][config::ScanPA][config::SScan]" },
        { "config::ScanList",
            "[QObject][Param][param::ParamList][param::ParamListT<config::Scan>][config::ScanList]" },
        { "config::Scan::Type",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::Type::E, (enums::Scan::Type::E)4, "
            "&enums::Scan::Type::strings> >][param::LeafOutput<Enum<enums::Scan::Type::E, "
            "(enums::Scan::Type::E)4, &(enums::Scan::Type::strings)> "
            ">][param::PolymorphicParamGroup<Enum<enums::Scan::Type::E, (enums::Scan::Type::E)4, "
            "&enums::Scan::Type::strings> >::LeafType][config::Scan::Type]" },
        { "config::Scan::UserScanType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::UserType::E, "
            "(enums::Scan::UserType::E)7, &enums::Scan::UserType::strings> "
            ">][param::LeafOutput<Enum<enums::Scan::UserType::E, (enums::Scan::UserType::E)7, "
            "&(enums::Scan::UserType::strings)> >][config::Scan::UserScanType]" },
        { "config::Scan::ItemSelection",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> "
            ">][param::ParamList::ItemSelection][param::ParamListT<config::Scan>::ItemSelection][config::"
            "Scan::ItemSelection]" },
        { "config::Scan::PitchCatch",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::PitchCatch]" },
        { "config::Scan::ProbeNameTx",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> "
            ">][param::ParamList::ItemSelection][param::ParamListT<config::Probe>::ItemSelection][config::"
            "Probe::ItemSelection][config::Scan::ProbeNameTx]" },
        { "config::Scan::ProbeNameRx",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> "
            ">][param::ParamList::ItemSelection][param::ParamListT<config::Probe>::ItemSelection][config::"
            "Probe::ItemSelection][config::Scan::ProbeNameRx]" },
        { "config::Scan::FirstActiveElementTx",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Index>][param::LeafInput<datatype::Index>]["
            "config::Scan::FirstActiveElementTx]" },
        { "config::Scan::FirstActiveElementRx",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Index>][param::LeafInput<datatype::Index>]["
            "config::Scan::FirstActiveElementTx][config::Scan::FirstActiveElementRx]" },
        { "config::Scan::LastActiveElementId",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Index>][param::LeafInput<datatype::Index>]["
            "config::Scan::FirstActiveElementTx][config::Scan::LastActiveElementId]" },
        { "config::Scan::NbElementsUsed",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafOutput<BaseType<unsigned int> >][config::Scan::NbElementsUsed]" },
        { "config::Scan::ActivatedElements",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafInput<BaseType<unsigned int> >][config::Scan::ActivatedElements]" },
        { "config::Scan::BeamQty",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafOutput<BaseType<unsigned int> >][config::Scan::BeamQty]" },
        { "config::Scan::FocalLawList",
            "[QObject][Param][param::OutputBase][param::Output<QVector<flc::FocalLawTxRx> "
            ">][config::Scan::FocalLawList]" },
        { "config::Scan::InterExitPointList",
            "[QObject][Param][param::OutputBase][param::Output<QVector<config::Scan::InterExitPoint> "
            ">][config::Scan::InterExitPointList]" },
        { "config::Scan::FocalLawPolygons",
            "[QObject][Param][param::OutputBase][param::Output<QVector<QPolygonF> "
            ">][config::Scan::FocalLawPolygons]" },
        { "config::Scan::BouncePointList",
            "[QObject][Param][param::OutputBase][param::Output<QList<i3d::ReboundRay> "
            ">][config::Scan::BouncePointList]" },
        { "config::Scan::SamplePoints",
            "[QObject][Param][param::OutputBase][param::Output<QList<QPointF> "
            ">][config::Scan::SamplePoints]" },
        { "config::Scan::Translate",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>"
            "][config::Scan::Translate]" },
        { "config::Scan::WaveMode",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::WaveMode::E, (enums::WaveMode::E)2, "
            "&enums::WaveMode::strings> >][param::LeafInput<Enum<enums::WaveMode::E, (enums::WaveMode::E)2, "
            "&(enums::WaveMode::strings)> >][config::Scan::WaveMode]" },
        { "config::Scan::Velocity",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Velocity>][param::LeafOutput<datatype::"
            "Velocity>][config::Scan::Velocity]" },
        { "config::Scan::TravelMode",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::TravelMode::E, (enums::TravelMode::E)4, "
            "&enums::TravelMode::strings> >][param::LeafInput<Enum<enums::TravelMode::E, "
            "(enums::TravelMode::E)4, &(enums::TravelMode::strings)> >][config::Scan::TravelMode]" },
        { "config::Scan::StartPath",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::"
            "TravelLength>][config::Scan::StartPath]" },
        { "config::Scan::RangePath",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::"
            "TravelLength>][config::Scan::RangePath]" },
        { "config::Scan::StopPath",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafOutput<datatype::"
            "TravelLength>][config::Scan::StopPath]" },
        { "config::Scan::DelayOffset",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafInput<datatype::Lapse>]["
            "config::Scan::DelayOffset]" },
        { "config::Scan::TimeFlightOneBeamInWedgeMax",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafOutput<datatype::"
            "TravelLength>][config::Scan::TimeFlightOneBeamInWedgeMax]" },
        { "config::Scan::TimeFlightOneBeamInMaterial",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafOutput<datatype::"
            "TravelLength>][config::Scan::TimeFlightOneBeamInMaterial]" },
        { "config::Scan::TimeFlightOneBeamInAcquisition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafOutput<datatype::"
            "TravelLength>][config::Scan::TimeFlightOneBeamInAcquisition]" },
        { "config::Scan::TimeFlightOneBeamMax",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafOutput<datatype::"
            "TravelLength>][config::Scan::TimeFlightOneBeamMax]" },
        { "config::Scan::MinimumDepthPosition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Position>][param::LeafOutput<datatype::"
            "Position>][config::Scan::MinimumDepthPosition]" },
        { "config::Scan::MaximumDepthPosition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Position>][param::LeafOutput<datatype::"
            "Position>][config::Scan::MaximumDepthPosition]" },
        { "config::Scan::MinimumRelativeDepthPosition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Position>][param::LeafOutput<datatype::"
            "Position>][config::Scan::MinimumRelativeDepthPosition]" },
        { "config::Scan::MaximumRelativeDepthPosition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Position>][param::LeafOutput<datatype::"
            "Position>][config::Scan::MaximumRelativeDepthPosition]" },
        { "config::Scan::AcquisitionFreqSelect",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::ClockFrequency::E, "
            "(enums::ClockFrequency::E)5, &enums::ClockFrequency::strings> "
            ">][param::LeafInput<Enum<enums::ClockFrequency::E, (enums::ClockFrequency::E)5, "
            "&(enums::ClockFrequency::strings)> >][config::Scan::AcquisitionFreqSelect]" },
        { "config::Scan::AcquisitionFreq",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Frequency>][param::LeafOutput<datatype::"
            "Frequency>][config::Scan::AcquisitionFreq]" },
        { "config::Scan::PRF",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Frequency>][param::LeafInput<datatype::"
            "Frequency>][config::Scan::PRF]" },
        { "config::Scan::ActualPrfPeriod",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>]"
            "[config::Scan::ActualPrfPeriod]" },
        { "config::Scan::Duration",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>]"
            "[config::Scan::Duration]" },
        { "config::Scan::SamplingStartDelay",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>]"
            "[config::Scan::SamplingStartDelay]" },
        { "config::Scan::SubSamplingSelector",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::SubSampling::E, "
            "(enums::Scan::SubSampling::E)9, &enums::Scan::SubSampling::strings> "
            ">][param::LeafInput<Enum<enums::Scan::SubSampling::E, (enums::Scan::SubSampling::E)9, "
            "&(enums::Scan::SubSampling::strings)> >][config::Scan::SubSamplingSelector]" },
        { "config::Scan::SubSampling",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafOutput<BaseType<unsigned int> >][config::Scan::SubSampling]" },
        { "config::Scan::BucketsPerBeam",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafOutput<BaseType<unsigned int> >][config::Scan::BucketsPerBeam]" },
        { "config::Scan::SamplesPerBeam",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafOutput<BaseType<unsigned int> >][config::Scan::SamplesPerBeam]" },
        { "config::Scan::SamplesPerMm",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::SamplePerLength>][param::LeafOutput<"
            "datatype::SamplePerLength>][config::Scan::SamplesPerMm]" },
        { "config::Scan::DataSize",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::DataSize>][param::LeafOutput<datatype::"
            "DataSize>][config::Scan::DataSize]" },
        { "config::Scan::SignalReprocessing",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::SignalReprocessing::E, "
            "(enums::Scan::SignalReprocessing::E)2, &enums::Scan::SignalReprocessing::strings> "
            ">][param::LeafInput<Enum<enums::Scan::SignalReprocessing::E, "
            "(enums::Scan::SignalReprocessing::E)2, &(enums::Scan::SignalReprocessing::strings)> "
            ">][config::Scan::SignalReprocessing]" },
        { "config::Scan::SignalReprocessingQty",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafInput<BaseType<unsigned int> >][config::Scan::SignalReprocessingQty]" },
        { "config::Scan::Averaging",
            "[QObject][Param][param::Leaf][param::LeafT<enums::Scan::Averaging::EClass>][param::LeafOutput<"
            "enums::Scan::Averaging::EClass>][config::Scan::Averaging]" },
        { "config::Scan::Gain",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::Gain]" },
        { "config::Scan::GainRef",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::GainRef]" },
        { "config::Scan::GainOffset",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafOutput<datatype::Gain>]["
            "config::Scan::GainOffset]" },
        { "config::Scan::SoftwareGain",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::SoftwareGain]" },
        { "config::Scan::GainInfo",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> "
            ">][param::LeafOutput<BaseType<QString> >][config::Scan::GainInfo]" },
        { "config::Scan::RefAmplitude",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::"
            "Amplitude>][config::Scan::RefAmplitude]" },
        { "config::Scan::TransferLoss",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::TransferLoss]" },
        { "config::Scan::SignalRectification",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::SignalRectification::E, "
            "(enums::Scan::SignalRectification::E)4, &enums::Scan::SignalRectification::strings> "
            ">][param::LeafInput<Enum<enums::Scan::SignalRectification::E, "
            "(enums::Scan::SignalRectification::E)4, &(enums::Scan::SignalRectification::strings)> "
            ">][config::Scan::SignalRectification]" },
        { "config::Scan::Smoothing",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::Smoothing::E, "
            "(enums::Scan::Smoothing::E)4, &enums::Scan::Smoothing::strings> "
            ">][param::LeafInput<Enum<enums::Scan::Smoothing::E, (enums::Scan::Smoothing::E)4, "
            "&(enums::Scan::Smoothing::strings)> >][config::Scan::Smoothing]" },
        { "config::Scan::RejectMode",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::RejectMode::E, "
            "(enums::Scan::RejectMode::E)3, &enums::Scan::RejectMode::strings> "
            ">][param::LeafInput<Enum<enums::Scan::RejectMode::E, (enums::Scan::RejectMode::E)3, "
            "&(enums::Scan::RejectMode::strings)> >][config::Scan::RejectMode]" },
        { "config::Scan::RejectThreshold",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::"
            "Amplitude>][config::Scan::RejectThreshold]" },
        { "config::Scan::ContouringEnabled",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::ContouringEnabled]" },
        { "config::Scan::ContouringDecayRate",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::"
            "Amplitude>][config::Scan::ContouringDecayRate]" },
        { "config::Scan::Scaling",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::Scaling]" },
        { "config::Scan::IftActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::IftActive]" },
        { "config::Scan::IftGateStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafInput<datatype::Lapse>]["
            "config::Scan::IftGateStart]" },
        { "config::Scan::IftGateRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafInput<datatype::Lapse>]["
            "config::Scan::IftGateRange]" },
        { "config::Scan::IftGateThreshold",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::"
            "Amplitude>][config::Scan::IftGateThreshold]" },
        { "config::Scan::IftGateType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::IftGateType::E, "
            "(enums::Scan::IftGateType::E)3, &enums::Scan::IftGateType::strings> "
            ">][param::LeafOutput<Enum<enums::Scan::IftGateType::E, (enums::Scan::IftGateType::E)3, "
            "&(enums::Scan::IftGateType::strings)> >][config::Scan::IftGateType]" },
        { "config::Scan::DACOrTCGSelection",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::CurveType::E, "
            "(enums::Scan::CurveType::E)4, &enums::Scan::CurveType::strings> "
            ">][param::LeafInput<Enum<enums::Scan::CurveType::E, (enums::Scan::CurveType::E)4, "
            "&(enums::Scan::CurveType::strings)> >][config::Scan::DACOrTCGSelection]" },
        { "config::Scan::DACActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DACActive]" },
        { "config::Scan::DACAlarmActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DACAlarmActive]" },
        { "config::Scan::DACInterpolate",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DACInterpolate]" },
        { "config::Scan::DACLinear",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DACLinear]" },
        { "config::Scan::DACSplit",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DACSplit]" },
        { "config::Scan::DACRefGain",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::DACRefGain]" },
        { "config::Scan::DACNbrSubdac",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafInput<BaseType<unsigned int> >][config::Scan::DACNbrSubdac]" },
        { "config::Scan::DACUnits",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::ScanDACUnits::E, "
            "(enums::ScanDACUnits::E)2, &enums::ScanDACUnits::strings> "
            ">][param::LeafInput<Enum<enums::ScanDACUnits::E, (enums::ScanDACUnits::E)2, "
            "&(enums::ScanDACUnits::strings)> >][config::Scan::DACUnits]" },
        { "config::Scan::DACToleranceList",
            "[QObject][Param][param::ParamList][param::ParamListT<config::Scan::DACToleranceItem>][param::"
            "IndexedParamListT<config::Scan::DACToleranceItem>][config::Scan::DACToleranceList]" },
        { "config::Scan::DACToleranceItem", "[QObject][Param][config::Scan::DACToleranceItem]" },
        { "config::Scan::DACToleranceItem::Tol",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::RelativePercent>][param::LeafInput<"
            "datatype::RelativePercent>][config::Scan::DACToleranceItem::Tol]" },
        { "config::Scan::DACCalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> "
            ">][config::CalibrationStatus][config::Scan::DACCalStatus]" },
        { "config::Scan::ComputedTCGAvailable",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafOutput<BaseType<bool> "
            ">][config::Scan::ComputedTCGAvailable]" },
        { "config::Scan::DGSActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DGSActive]" },
        { "config::Scan::DGSAlarmActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DGSAlarmActive]" },
        { "config::Scan::DGSInterpolate",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DGSInterpolate]" },
        { "config::Scan::DGSSplit",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][config::Scan::DGSSplit]" },
        { "config::Scan::DGSRefGain",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::DGSRefGain]" },
        { "config::Scan::DGSRefType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::DGSRefType::E, "
            "(enums::Scan::DGSRefType::E)4, &enums::Scan::DGSRefType::strings> "
            ">][param::LeafInput<Enum<enums::Scan::DGSRefType::E, (enums::Scan::DGSRefType::E)4, "
            "&(enums::Scan::DGSRefType::strings)> >][config::Scan::DGSRefType]" },
        { "config::Scan::DGSRefSize",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>"
            "][config::Scan::DGSRefSize]" },
        { "config::Scan::DGSRegLevel",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>"
            "][config::Scan::DGSRegLevel]" },
        { "config::Scan::DGSNbrSubDGS",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> "
            ">][param::LeafInput<BaseType<unsigned int> >][config::Scan::DGSNbrSubDGS]" },
        { "config::Scan::DGSUnits",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::ScanDGSUnits::E, "
            "(enums::ScanDGSUnits::E)3, &enums::ScanDGSUnits::strings> "
            ">][param::LeafInput<Enum<enums::ScanDGSUnits::E, (enums::ScanDGSUnits::E)3, "
            "&(enums::ScanDGSUnits::strings)> >][config::Scan::DGSUnits]" },
        { "config::Scan::DGSToleranceList",
            "[QObject][Param][param::ParamList][param::ParamListT<config::Scan::DGSToleranceItem>][param::"
            "IndexedParamListT<config::Scan::DGSToleranceItem>][config::Scan::DGSToleranceList]" },
        { "config::Scan::DGSToleranceItem", "[QObject][Param][config::Scan::DGSToleranceItem]" },
        { "config::Scan::DGSToleranceItem::Tol",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::RelativePercent>][param::LeafInput<"
            "datatype::RelativePercent>][config::Scan::DGSToleranceItem::Tol]" },
        { "config::Scan::DGSCalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> "
            ">][config::CalibrationStatus][config::Scan::DGSCalStatus]" },
        { "config::Scan::DGSTbAtt",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::GainPerLength>][param::LeafInput<datatype::"
            "GainPerLength>][config::Scan::DGSTbAtt]" },
        { "config::Scan::DGSTbVel",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Velocity>][param::LeafInput<datatype::"
            "Velocity>][config::Scan::DGSTbVel]" },
        { "config::Scan::DGSProbeSensitivity",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Double>][param::LeafInput<datatype::Double>"
            "][config::Scan::DGSProbeSensitivity]" },
        { "config::Scan::DGSDvk",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]["
            "config::Scan::DGSDvk]" },
        { "config::Scan::DGSNfl",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>"
            "][config::Scan::DGSNfl]" },
        { "config::Scan::DGSPed",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::"
            "Length>][config::Scan::DGSPed]" },
        { "config::Scan::ADDTCalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> "
            ">][config::CalibrationStatus][config::Scan::ADDTCalStatus]" },
        { "config::Scan::ADDTDepthReference",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::"
            "TravelLength>][config::Scan::ADDTDepthReference]" },
        { "config::Scan::ADDTKFactor",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Double>][param::LeafInput<datatype::Double>"
            "][config::Scan::ADDTKFactor]" },
        { "config::Scan::ADDTDepthCalculated",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafRTInput<datatype:"
            ":TravelLength>][config::Scan::ADDTDepthCalculated]" },
        { "DACRefCorrect",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][DACRefCorrect]" },
        { "DGSRefCorrect",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> "
            ">][DGSRefCorrect]" },
        { "ChannelPower",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Power>][param::LeafOutput<datatype::Power>]"
            "[ChannelPower]" },
        { "ScanPower",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Power>][param::LeafOutput<datatype::Power>]"
            "[ChannelPower][ScanPower]" },
        { "ClipperPowerDissipation",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Power>][param::LeafOutput<datatype::Power>]"
            "[ChannelPower][ClipperPowerDissipation]" },
        { "ScanDutyCycle",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Percent>][param::LeafOutput<datatype::"
            "Percent>][ScanDutyCycle]" },
        { "config::CalibrationStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> >][config::CalibrationStatus]" },
        { "config::TCGCurveList", "[QObject][Param][config::CurveList<TcgCurve>][config::TCGCurveList]" },
        { "config::DACCurveList", "[QObject][Param][config::CurveList<DacCurve>][config::DACCurveList]" },
        { "config::DGSCurveList", "[QObject][Param][config::CurveList<DGSCurve>][config::DGSCurveList]" },
        { "config::FiltersSelections",
            "[QObject][Param][param::ParamList][param::ParamListT<param::ParamList::ItemSelection>][device::"
            "FeaturesSelections][config::FiltersSelections]" },
        { "config::FilterSettingSelection",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> "
            ">][param::ParamList::ItemSelection][param::ParamListT<device::UT::FilterSetting>::ItemSelection]["
            "config::FilterSettingSelection]" },
        { "config::FilterSettingSelection::AutoSelected",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<QString> >][param::LeafOutput<BaseType<QString> "
            ">][config::FilterSettingSelection::AutoSelected]" },
        { "config::wizard::tcg::common::Params", "[QObject][Param][config::wizard::tcg::common::Params]" },
        { "config::wizard::velocity::common::Params",
            "[QObject][Param][config::wizard::velocity::common::Params]" },
        { "config::SScan::Focalisation",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::Scan::Focalisation::E, "
            "(enums::Scan::Focalisation::E)4, &enums::Scan::Focalisation::strings> "
            ">][param::LeafInput<Enum<enums::Scan::Focalisation::E, (enums::Scan::Focalisation::E)4, "
            "&(enums::Scan::Focalisation::strings)> >][config::SScan::Focalisation]" },
        { "config::SScan::AngularResolution",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]["
            "config::SScan::AngularResolution]" },
        { "config::SScan::SkewAngle",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]["
            "config::SScan::SkewAngle]" },
        { "config::SScan::StartAngle",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]["
            "config::SScan::StartAngle]" },
        { "config::SScan::StopAngleUser",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]["
            "config::SScan::StopAngleUser]" },
        { "config::SScan::StopAngleAdj",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafOutput<datatype::Angle>]"
            "[config::SScan::StopAngleAdj]" },
        { "config::SScan::TiltAngle",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]["
            "config::SScan::TiltAngle]" },
        { "config::SScan::CalibrationZoneAngleStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafOutput<datatype::Angle>]"
            "[config::SScan::CalibrationZoneAngleStart]" },
        { "config::SScan::CalibrationZoneAngleRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafOutput<datatype::Angle>]"
            "[config::SScan::CalibrationZoneAngleRange]" },
        { "config::ScanPA::FocalDistance",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>"
            "][config::ScanPA::FocalDistance]" },
        { "config::wizard::tcg::common::Params::WizardType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::wizard::TcgWizardType::E, (enums::wizard::TcgWizardType::E)3, "
            "&enums::wizard::TcgWizardType::strings> >][param::LeafInput<Enum<enums::wizard::TcgWizardType::E, (enums::wizard::TcgWizardType::E)3, "
            "&(enums::wizard::TcgWizardType::strings)> >][config::wizard::tcg::common::Params::WizardType]" },
        { "config::wizard::tcg::common::Params::CalibrationType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&enums::wizard::ReferenceType::strings> >][param::LeafInput<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&(enums::wizard::ReferenceType::strings)> >][config::wizard::tcg::common::Params::CalibrationType]" },
        { "config::wizard::tcg::common::Params::Active",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >]"
            "[config::wizard::tcg::common::Params::Active]" },
        { "config::wizard::tcg::common::Params::CalGain",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>][param::LeafInput<datatype::Gain>]"
            "[config::wizard::tcg::common::Params::CalGain]" },
        { "config::wizard::tcg::common::Params::Hidden",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >]"
            "[config::wizard::tcg::common::Params::Hidden]" },
        { "config::wizard::tcg::common::Params::Interpolate",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >]"
            "[config::wizard::tcg::common::Params::Interpolate]" },
        { "config::wizard::tcg::common::Params::RefTolerance",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::Amplitude>]"
            "[config::wizard::tcg::common::Params::RefTolerance]" },
        { "config::wizard::tcg::common::Params::ConstantGainSlope",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::GainPerTravelLength>][param::LeafInput<datatype::GainPerTravelLength>]"
            "[config::wizard::tcg::common::Params::ConstantGainSlope]" },
        { "config::wizard::tcg::common::Params::CalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> >][config::CalibrationStatus][config::wizard::tcg::common::Params::CalStatus]" },
        { "config::wizard::tcg::common::Params::ReflectorFirstDepth",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::wizard::tcg::common::Params::ReflectorFirstDepth]" },
        { "config::wizard::tcg::common::Params::ReflectorInterval",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::wizard::tcg::common::Params::ReflectorInterval]" },
        { "config::wizard::tcg::common::Params::ReflectorZoneThickness",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::wizard::tcg::common::Params::ReflectorZoneThickness]" },
        { "config::wizard::velocity::common::Params::CalibrationType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&enums::wizard::ReferenceType::strings> >][param::LeafInput<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&(enums::wizard::ReferenceType::strings)> >][config::wizard::velocity::common::Params::CalibrationType]" },
        { "config::wizard::velocity::common::Params::ReflectorOne",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::wizard::velocity::common::Params::ReflectorOne]" },
        { "config::wizard::velocity::common::Params::ReflectorTwo",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::wizard::velocity::common::Params::ReflectorTwo]" },
        { "config::wizard::velocity::common::Params::GateOneStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::TravelLength>]"
            "[config::wizard::velocity::common::Params::GateOneStart]" },
        { "config::wizard::velocity::common::Params::GateOneRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::TravelLength>]"
            "[config::wizard::velocity::common::Params::GateOneRange]" },
        { "config::wizard::velocity::common::Params::GatesAmplitude",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::Amplitude>]"
            "[config::wizard::velocity::common::Params::GatesAmplitude]" },
        { "config::wizard::velocity::common::Params::GateTwoStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::TravelLength>]"
            "[config::wizard::velocity::common::Params::GateTwoStart]" },
        { "config::wizard::velocity::common::Params::GateTwoRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::TravelLength>][param::LeafInput<datatype::TravelLength>]"
            "[config::wizard::velocity::common::Params::GateTwoRange]" },
        { "config::wizard::velocity::common::Params::CalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> >][config::CalibrationStatus][config::wizard::velocity::common::Params::CalStatus]" },
        { "config::wizard::velocity::linear::Params", "[QObject][Param][config::wizard::velocity::linear::Params]" },
        { "config::wizard::velocity::sectorial::Params",
            "[QObject][Param][config::wizard::velocity::sectorial::Params]" },
        { "config::wizard::velocity::linear::BeamExtractor",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::IntegerIndex>][param::LeafInput<datatype::IntegerIndex>]"
            "[config::wizard::velocity::linear::BeamExtractor]" },
        { "config::wizard::velocity::sectorial::BeamExtractor",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>]"
            "[config::wizard::velocity::sectorial::BeamExtractor]" },
        { "config::TOFD::StartTime",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][config::TOFD::StartTime]" },
        { "config::TOFD::StopTime",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][config::TOFD::StopTime]" },
        { "config::TOFD::RangeTime",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][config::TOFD::RangeTime]" },
        { "config::TOFD::LateralWavePosition",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][param::LeafInputAdj<datatype::Lapse>][config::TOFD::LateralWavePosition]" },
        { "config::TOFD::ProbeCenterSpacing",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>][config::TOFD::ProbeCenterSpacing]" },
        { "config::TOFD::BeamIntersectionDepth",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>][config::TOFD::BeamIntersectionDepth]" },
        { "config::TOFD::BeamIntersectionDepthPct",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Percent>][param::LeafOutput<datatype::Percent>][config::TOFD::BeamIntersectionDepthPct]" },
        { "config::TOFD::ProbeCenter3d",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Point3d>][param::LeafOutput<datatype::Point3d>][config::TOFD::ProbeCenter3d]" },
        { "config::TOFD::TheoreticalTimeLateralWave",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][config::TOFD::TheoreticalTimeLateralWave]" },
        { "config::TOFD::TheoreticalTimeBackwall",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][config::TOFD::TheoreticalTimeBackwall]" },
        { "config::TOFD::ActivateStraightening",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::TOFD::ActivateStraightening]" },
        { "config::TOFD::LateralWaveIFTTolerance",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafOutput<datatype::Lapse>][param::LeafInputAdj<datatype::Lapse>][config::TOFD::LateralWaveIFTTolerance]" },
        { "config::TOFD::LateralWaveIFTPeakPolarity",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::LWPeakPolarity::E, (enums::LWPeakPolarity::E)2, &enums::LWPeakPolarity::strings> >][param::LeafInput<Enum<enums::LWPeakPolarity::E, (enums::LWPeakPolarity::E)2, &(enums::LWPeakPolarity::strings)> >][config::TOFD::LateralWaveIFTPeakPolarity]" },
        { "config::TOFD::ShowStraighteningIndicators",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::TOFD::ShowStraighteningIndicators]" },
        { "config::TOFD::LwRemovalActive",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::TOFD::LwRemovalActive]" },
        { "config::TOFD::LWRemovalIndicators",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::TOFD::LWRemovalIndicators]" },
        { "config::TOFD::LWRemovalThreshold",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Percent>][param::LeafInput<datatype::Percent>][config::TOFD::LWRemovalThreshold]" },
        { "config::TOFD::LwRemovalZoneStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafInput<datatype::Lapse>][config::TOFD::LwRemovalZoneStart]" },
        { "config::TOFD::LwRemovalZoneRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Lapse>][param::LeafInput<datatype::Lapse>][config::TOFD::LwRemovalZoneRange]" },
        { "config::LScan::TandemModeToggle",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::LScan::TandemModeToggle]" },
        { "config::LScan::TandemAutoFindAngle",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::LScan::TandemAutoFindAngle]" },
        { "config::LScan::FocalDistanceTx",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>][config::LScan::FocalDistanceTx]" },
        { "config::LScan::Angle",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Angle>][param::LeafInput<datatype::Angle>][config::LScan::Angle]" },
        { "config::LScan::DoubleResolution",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<bool> >][param::LeafInput<BaseType<bool> >][config::LScan::DoubleResolution]" },
        { "config::ScanPA::SensitivityCalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> >][config::CalibrationStatus]"
            "[config::ScanPA::SensitivityCalStatus]" },
        { "config::ScanPA::WedgeDelayCalStatus",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::CalibrationStatus::E, "
            "(enums::CalibrationStatus::E)4, &enums::CalibrationStatus::strings> "
            ">][param::LeafInput<Enum<enums::CalibrationStatus::E, (enums::CalibrationStatus::E)4, "
            "&(enums::CalibrationStatus::strings)> >][config::CalibrationStatus]"
            "[config::ScanPA::WedgeDelayCalStatus]" },
        { "config::ScanPA::SensitivityReferenceType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::wizard::ReferenceType::E, "
            "(enums::wizard::ReferenceType::E)3, &enums::wizard::ReferenceType::strings> "
            ">][param::LeafInput<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&(enums::wizard::ReferenceType::strings)> >][config::ScanPA::SensitivityReferenceType]" },
        { "config::ScanPA::SensitivityAmplitudeTolerance",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafInput<datatype::Amplitude>]"
            "[config::ScanPA::SensitivityAmplitudeTolerance]" },
        { "config::ScanPA::SensitivityAmpToleranceAdjLow",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafOutput<datatype::Amplitude>]"
            "[config::ScanPA::SensitivityAmpToleranceAdjLow]" },
        { "config::ScanPA::SensitivityAmpToleranceAdjHi",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Amplitude>][param::LeafOutput<datatype::Amplitude>]"
            "[config::ScanPA::SensitivityAmpToleranceAdjHi]" },
        { "config::ScanPA::ACCurveParam",
            "[QObject][Param][param::ParamT<QList<config::AngularCalibrationCurve::Point> >]"
            "[param::Input<QList<config::AngularCalibrationCurve::Point> >][config::ScanPA::ACCurveParam]" },
        { "config::ScanPA::SensitivityCurve",
            "[QObject][Param][param::ParamT<QList<config::AngularCalibrationCurve::Point> >]"
            "[param::Input<QList<config::AngularCalibrationCurve::Point> >][config::ScanPA::ACCurveParam][config::ScanPA::SensitivityCurve]" },
        { "config::ScanPA::WedgeDelayCurve",
            "[QObject][Param][param::ParamT<QList<config::AngularCalibrationCurve::Point> >]"
            "[param::Input<QList<config::AngularCalibrationCurve::Point> >][config::ScanPA::ACCurveParam][config::ScanPA::WedgeDelayCurve]" },
        { "config::ScanPA::SensitivityCorrection",
            "[QObject][Param][param::OutputBase][param::Output<QList<datatype::Gain> >]"
            "[config::ScanPA::SensitivityCorrection]" },
        { "config::ScanPA::WedgeDelayCorrection",
            "[QObject][Param][param::OutputBase][param::Output<QList<datatype::Lapse> >]"
            "[config::ScanPA::WedgeDelayCorrection]" },
        { "config::ScanPA::WedgeDelayReferenceType",
            "[QObject][Param][param::Leaf][param::LeafT<Enum<enums::wizard::ReferenceType::E, "
            "(enums::wizard::ReferenceType::E)3, &enums::wizard::ReferenceType::strings> "
            ">][param::LeafInput<Enum<enums::wizard::ReferenceType::E, (enums::wizard::ReferenceType::E)3, "
            "&(enums::wizard::ReferenceType::strings)> >][config::ScanPA::WedgeDelayReferenceType]" },
        { "config::ScanPA::WedgeDelayReference",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::ScanPA::WedgeDelayReference]" },
        { "config::ScanPA::WedgeDelayTolerance",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafInput<datatype::Length>]"
            "[config::ScanPA::WedgeDelayTolerance]" },
        { "config::ScanPA::WedgeDelayToleranceAdjLow",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
            "[config::ScanPA::WedgeDelayToleranceAdjLow]" },
        { "config::ScanPA::WedgeDelayToleranceAdjHi",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
            "[config::ScanPA::WedgeDelayToleranceAdjHi]" },
        { "config::ScanPA::CalibrationZoneLimit",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
            "[config::ScanPA::CalibrationZoneLimit]" },
        { "config::ScanPA::CalibrationZoneUserStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
            "[param::LeafInputAdj<datatype::Length>][config::ScanPA::CalibrationZoneUserStart]" },
        { "config::ScanPA::CalibrationZoneUserRange",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Length>][param::LeafOutput<datatype::Length>]"
            "[param::LeafInputAdj<datatype::Length>][config::ScanPA::CalibrationZoneUserRange]" },
        { "config::ScanPA::CalibrationZoneBeamStart",
            "[QObject][Param][param::Leaf][param::LeafT<datatype::Index>][param::LeafRTInput<datatype::Index>]"
            "[config::ScanPA::CalibrationZoneBeamStart]" },
        { "config::ScanPA::CalibrationZoneBeamRange",
            "[QObject][Param][param::Leaf][param::LeafT<BaseType<unsigned int> >][param::LeafOutput<BaseType<unsigned int> "
            ">][param::LeafInputAdj<BaseType<unsigned int> >][config::ScanPA::CalibrationZoneBeamRange]" },
        { "config::ScanPA::CalibrationZonePoints",
            "[QObject][Param][param::OutputBase][param::Output<QPolygonF>][config::ScanPA::CalibrationZonePoints]" },
    };
    // The loop takes its length from the first array and also reads the second one, so a shorter
    // table would be read beyond its end. An entry added to just one of them is reported here
    // instead of as a long row of shifted differences.
    ASSERT_EQ(sizeof expected / sizeof *expected, sizeof all / sizeof *all);
    for (size_t i = 0; i < sizeof all / sizeof *all; ++i) {
        // Name and tag are checked separately: a renamed class fails in both, a changed base just
        // in the tag.
        EXPECT_EQ(all[i].name, QLatin1String(expected[i][0]));
        EXPECT_EQ(all[i].tag, QLatin1String(expected[i][1]));
    }
    // Each object answers its class's strings.
    Transaction guard(true);
    // So far the strings came from the classes. These two questions go to objects inside a scan,
    // through a pointer to const, and have to give the same texts.
    const Scan* s = scan(0);
    EXPECT_EQ(s->dac().dacRefGain()->classTag(),
        QStringLiteral("[QObject][Param][param::Leaf][param::LeafT<datatype::Gain>]"
                       "[param::LeafInput<datatype::Gain>][config::Scan::DACRefGain]"));
    // A leaf two levels down: the tolerance list, its first item and the level in it. Its name
    // carries the enclosing classes, which keeps it apart from the Tol of the DAC list.
    EXPECT_EQ(
        s->dgs().dgsTolerance()->at(0u)->tol()->className(), QStringLiteral("config::Scan::DGSToleranceItem::Tol"));
}
