// The inspection group of a configuration: which unit and storage it uses,
// its voltages and acquisition budget, its measurement bar, outputs and
// annotation thresholds, its feature selections, and their vocabulary.
#include "filefixture.h"

#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/configuserstate.h"
#include "config/geometry/probe.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/paut.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/generalrulesgroup.h"
#include "config/inspection/highscanpower.h"
#include "config/inspection/inspectionannotation.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/inspectiondevfeatsel.h"
#include "config/inspection/inspectionencodertrigger.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/inspection/inspectiongpio.h"
#include "config/inspection/inspectionidentity.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/inspection/inspectionmaxpulsewidth.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/inspection/inspectionrecordingdeviceready.h"
#include "config/inspection/inspectionvoltage.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/storage.h"
#include "device/utfeature.h"
#include "device/utpower.h"
#include "device/utpowermaxvoltagealgo.h"
#include "device/utpowermaxvoltagealgolist.h"
#include "device/utsubcircuit.h"
#include "paramsys/paramdoc.h"
#include "paramsys/watcher.h"
#include "session/session.h"
#include "ylib/logger.h"

#include <QDomDocument>

#include <cfloat>
#include <vector>
#include <cmath>
#include <limits>

using namespace filetest;
using config::Inspection;

namespace {

using UnitType = enums::Device::Type::E;

// Runs the leaf's own check and returns the text it writes into its reference argument. The number
// the check returns goes out through the optional pointer, so callers that want just the text can
// omit it. In the expectations below, 2 stands for an accepted value and 0 for a refused one.
QString reasonOf(const param::Param* p, int* verdict = nullptr)
{
    QString reason(QLatin1String(""));
    const int v = p->checkValue(reason);
    if (verdict)
        *verdict = v;
    return reason;
}

// Shared fixture. The helpers that change something open their own Transaction, so a test can call
// them before opening its guard and read a settled state afterwards. They also nest:
// AUnitHeldByAnotherFileIsNotOffered calls unit() while its own guard is open.
class InspectionTest : public FileFixture
{
protected:
    // Adds a unit to the shared list and gives it the two properties that unit selection looks at:
    // the hardware id, compared with the product's profiles, and the type. With Emulator as the
    // default type, a test that names no type leaves the preference for hardware out of play.
    device::UT* unit(const QString& name, const QString& hwId, UnitType type = enums::Device::Type::Emulator)
    {
        Transaction guard;
        auto* u = static_cast<device::UT*>(units()->addNamedChild(name));
        u->hwId()->setValue(hwId);
        u->deviceType()->setValue(type);
        return u;
    }
    File* file(const QString& name = QStringLiteral("insp.utcfg")) { return newFile(name); }
    static Inspection* insp(File* f) { return f->config()->inspection(); }
    static void setProduct(File* f, const QString& id)
    {
        Transaction guard;
        f->config()->productId()->setValue(id);
    }
    // Gives back the name of the selected unit as a plain string, so the result stays usable after
    // the guard has closed. Call it after the helper that made the change has returned, to read
    // the selection as it settled.
    static QString device(File* f)
    {
        Transaction guard(true);
        return insp(f)->device()->value().value();
    }
    // The session's count is a running total that creating a file may already have moved. Tests
    // therefore take it before and after a step and compare the difference, not the number itself.
    static int syncCount(File* f) { return static_cast<session::Session*>(f->session())->syncRequestCount(); }
    // Only mono-element probes: the configuration becomes "UT"; with
    // `keepArray` the phased-array probe stays and it is "PA/UT".
    static void addMonoProbe(File* f, bool keepArray)
    {
        // The mono probe is added before the array probe goes, so the list is not empty in
        // between. Calling this first with keepArray true and later with false is allowed: the
        // second call removes the array probe and leaves two mono probes.
        Transaction guard;
        config::ProbeList* probes = f->config()->probes();
        // Fetched before the new probe is added. This assumes that the array probe still sits
        // first, which holds for a new configuration and after earlier calls with keepArray true,
        // but not after a call that has already removed it.
        param::Param* array = probes->at(0);
        probes->addChild(config::ProbeMono::staticClassName());
        if (!keepArray)
            probes->removeChild(array);
    }
    static device::UT::Feature* addFeature(param::ParamList* features, const QString& name,
                                           const QStringList& settings, bool isVolatile = false)
    {
        // The feature is built with the given list as its parent, and each setting with the
        // feature's settings as its parent. Nothing here deletes them. A setting is a bare Param
        // whose object name is its whole content, such as "_50_OHM", and that name is what a
        // selection item later offers.
        Transaction guard;
        auto* f = new device::UT::Feature(features, name);
        for (const QString& s : settings)
            new param::Param(f->settings(), s);
        f->isVolatile()->setValue(isVolatile);
        return f;
    }
};

// --- the group ---

TEST_F(InspectionTest, ChildrenComeInDocumentOrderWithSixMeasurementSlotsOnAFile)
{
    // The whole list of names is compared, order included, so adding, renaming or moving a child
    // of the group makes this fail. Whoever changes the group has to update the expected list in
    // the same position.
    File* f = file();
    Transaction guard;
    const QStringList expected{
        "device", "recordingDevice", "recordingDeviceReady", "jobCustomerName", "site", "operatorName",
        "operatorQualification", "procedureRef", "couplantName", "probeQty", "scanQty", "maxPulseWidthPA",
        "maxPulseWidthUT", "deviceFeaturesSelections", "voltagePA", "voltageMono", "gateAlarmState",
        "encodedAxisReference", "bondingRatioReference", "annotationMinDepth", "annotationMaxDepth",
        "annotationDefectAmplDef", "annotationMinAmpl", "annotationMaxAmpl", "annotationAmplAbsolute",
        "annotationdbAtt", "annotationDbInverted", "lockSetup", "shortMenu", "maxFrameRate", "dataRes", "frameSize",
        "frameQty", "frameAcqDuration", "maxEffectiveFrameRate", "frameDutyCycle", "measurementBarItem",
        "encodingSpeedPhysicMax", "encodedFileSize", "encoderTrigger", "gpioConfigPreset", "gpioOutput"};
    QStringList names;
    for (const param::Param* child : insp(f)->children())
        names << child->objectName();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(insp(f)->type(), param::Param::GROUP);

    // The count is asserted before the loop, because at(i) needs an existing slot. Indexes start
    // at 0 and names at 1: slot 0 is called "Measure1" and shows "Measurement 1", slot 5 is
    // "Measure6".
    Inspection::MeasurementBarList* bar = insp(f)->measurementBarItem();
    ASSERT_EQ(bar->count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar->at(unsigned(i))->objectName(), QStringLiteral("Measure%1").arg(i + 1));
        EXPECT_EQ(bar->at(unsigned(i))->select()->uiNameShort(), QStringLiteral("Measurement %1").arg(i + 1));
        EXPECT_EQ(bar->at(unsigned(i))->select()->uiNameLong(), QStringLiteral("Measurement %1 select").arg(i + 1));
        EXPECT_EQ(bar->at(unsigned(i))->select()->helpString(),
                  QStringLiteral("Select which measurement you want at position %1 in the measurement bar.").arg(i + 1));
    }
    const param::ParamDoc doc(insp(f), param::ParamDoc::normal);
    EXPECT_EQ(doc.toByteArray(-1).contains("ver=\"2\""), true);

    // A configuration built without a parent belongs to no file. Its measurement bar stays empty,
    // while its two outputs exist all the same, so code that walks the bar must cope with a count
    // of 0.
    config::Config alone(nullptr, QStringLiteral("alone"));
    EXPECT_EQ(alone.inspection()->measurementBarItem()->count(), 0);
    EXPECT_EQ(alone.inspection()->gpioOutput()->count(), 2);
}

// --- unit selection ---

TEST_F(InspectionTest, DefaultUnitFollowsHardwareThenProductProfilesThenTheFirstUnit)
{
    // Each case lists the units in the order they are added, since "first unit" depends on that
    // order. An empty expected name means that no unit is selected.
    struct U { const char* name; const char* hwId; UnitType type; };
    struct Case { const char* what; std::vector<U> units; const char* product; const char* expected; };
    // The product is set after the file is made: the selection follows it.
    const auto E = enums::Device::Type::Emulator;
    const auto H = enums::Device::Type::Hardware;
    // The profiles of insp_profiles come in the order beta, alpha, so in the second case e2 (beta)
    // wins although e1 (alpha) was added first. In the first case the hardware unit wins with an
    // id that is in no profile. insp_bare falls back to the single profile mirel1664.
    const Case cases[] = {
        {"hardware wins whatever the product", {{"e1", "alpha", E}, {"h1", "zzz", H}}, "insp_profiles", "h1"},
        {"profiles in profile order", {{"e1", "alpha", E}, {"e2", "beta", E}}, "insp_profiles", "e2"},
        {"no profile matches: first unit", {{"e1", "x", E}, {"e2", "y", E}}, "insp_profiles", "e1"},
        {"no profiles: mirel1664", {{"e1", "alpha", E}, {"e2", "mirel1664", E}}, "insp_bare", "e2"},
        {"no units: empty", {}, "insp_profiles", ""},
    };
    int n = 0;
    // Every round clears the units of the round before, adds its own, then creates a file and sets
    // its product. The units come before the file, so the file meets the complete list when it
    // picks its default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Transaction guard;
            units()->clear();
        }
        // Unit names differ from round to round: the first case uses c1_e1 and c1_h1, the second
        // c2_e1 and c2_e2. A selection carried over from an earlier round could therefore not
        // match the expected name.
        const QString prefix = QStringLiteral("c%1_").arg(++n);
        for (const U& u : c.units)
            unit(prefix + QString::fromLatin1(u.name), QString::fromLatin1(u.hwId), u.type);
        File* f = addFile(QStringLiteral("f%1.utcfg").arg(n));
        setProduct(f, QString::fromLatin1(c.product));
        // The prefix is added only when a name is expected. Without this test the last case, which
        // has no units, would look for "c5_" instead of an empty selection.
        const QString expected = *c.expected ? prefix + QString::fromLatin1(c.expected) : QString();
        Transaction guard;
        // Nothing was selected by hand, so the default and the current value have to agree.
        // Checking both shows that the file really follows the default and does not just compute
        // it.
        EXPECT_EQ(insp(f)->device()->defaultValue().value(), expected);
        EXPECT_EQ(insp(f)->device()->value().value(), expected);
        files()->removeChild(f);
    }
}

// Two reads in a row must give the same list, and a read after the product id changes must give
// the new one, even inside the same open transaction. A list kept between reads has to be dropped
// when the product changes, or the third read would still return beta and alpha.
TEST_F(InspectionTest, ProductProfilesAreReadOnceUntilTheProductMapChanges)
{
    File* f = file();
    setProduct(f, QStringLiteral("insp_profiles"));
    Transaction guard;
    EXPECT_EQ(insp(f)->device()->productProfiles(), (QStringList{"beta", "alpha"}));
    EXPECT_EQ(insp(f)->device()->productProfiles(), (QStringList{"beta", "alpha"}));
    f->config()->productId()->setValue(QStringLiteral("insp_bare"));
    EXPECT_EQ(insp(f)->device()->productProfiles(), QStringList{"mirel1664"});
}

TEST_F(InspectionTest, AUnitHeldByAnotherFileIsNotOffered)
{
    device::UT* held = unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
    unit(QStringLiteral("e2"), QStringLiteral("mirel1664"));
    File* mine = file(QStringLiteral("mine.utcfg"));
    Transaction guard;
    // The holder is compared by name. Any name other than this file's own makes the unit
    // unavailable, both when the unit object is tested and when its name is tested as a value.
    // Once the holder is the file's object name, the unit is valid again.
    held->holder()->setValue(QStringLiteral("someone_else"));
    EXPECT_FALSE(insp(mine)->device()->isItemValid(held));
    EXPECT_FALSE(insp(mine)->device()->isValidValue(QStringLiteral("e1")));
    held->holder()->setValue(mine->objectName());
    EXPECT_TRUE(insp(mine)->device()->isItemValid(held));
    // A unit of no product profile is offered only when it is offline.
    device::UT* foreign = unit(QStringLiteral("e3"), QStringLiteral("other"));
    // The same unit is tested twice with just its type changed in between. Its hardware id "other"
    // matches no profile, so the second result comes from the Offline type alone.
    EXPECT_FALSE(insp(mine)->device()->isItemValid(foreign));
    foreign->deviceType()->setValue(enums::Device::Type::Offline);
    EXPECT_TRUE(insp(mine)->device()->isItemValid(foreign));
}

// With insp_bare neither unit matches a profile, so the default is the first unit, a. With
// insp_profiles the default is b, through beta. The test switches between the two products and
// watches which file follows.
TEST_F(InspectionTest, AProductChangeResetsTheUnitOfALiveFileOnly)
{
    unit(QStringLiteral("a"), QStringLiteral("alpha"));
    unit(QStringLiteral("b"), QStringLiteral("beta"));
    File* live = file(QStringLiteral("live.utcfg"));
    File* analysed = file(QStringLiteral("analysed.utcfg"));
    setProduct(live, QStringLiteral("insp_bare"));
    {
        Transaction guard;
        // The flag is set before the unit is chosen, and it is the one difference between the two
        // files. Both then hold b by explicit choice, which for the live file is not its default
        // under insp_bare.
        analysed->config()->analysis()->setValue(true);
        insp(live)->device()->setValue(QStringLiteral("b"));
        insp(analysed)->device()->setValue(QStringLiteral("b"));
    }
    setProduct(live, QStringLiteral("insp_profiles"));
    setProduct(analysed, QStringLiteral("insp_profiles"));
    EXPECT_EQ(device(live), QStringLiteral("b")); // beta is the first profile
    setProduct(live, QStringLiteral("insp_bare"));
    setProduct(analysed, QStringLiteral("insp_bare"));
    // Back on insp_bare the live file loses b and returns to the first unit, while the file under
    // analysis keeps b through the same change of product. That is what protects the unit name of
    // a file opened for analysis.
    EXPECT_EQ(device(live), QStringLiteral("a"));
    EXPECT_EQ(device(analysed), QStringLiteral("b"));
    {
        Transaction guard;
        // The analysed file's hold on b ends when the unit itself is gone: with b removed, the
        // selection falls back to a, the one unit left. The removal has its own transaction, which
        // is closed before the selection is read.
        units()->removeChild((*units())[QStringLiteral("b")]);
    }
    EXPECT_EQ(device(analysed), QStringLiteral("a"));
}

// The two roles of a document differ here. A normal document leaves out the values of the unit and
// the storage, since both belong to the machine, while a replacement document carries them so that
// it can restore the exact state.
TEST_F(InspectionTest, NormalDocumentsLeaveUnitAndStorageToTheMachine)
{
    unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
    File* f = file();
    Transaction guard;
    // Writes the group in the given role and parses the bytes again, so the checks look at the
    // document as it would be stored. The search covers all descendants with that tag name, not
    // just direct children of the group.
    const auto elements = [&](param::ParamDoc::RoleE role, const QString& name) {
        QDomDocument dom;
        dom.setContent(param::ParamDoc(insp(f), role).toByteArray(-1));
        return dom.elementsByTagName(name);
    };
    // A valueless element is dropped from a normal document altogether.
    const QDomNodeList normalDevice = elements(param::ParamDoc::normal, QStringLiteral("device"));
    // The loop accepts both outcomes: with no such element it does nothing, and with one it
    // demands that the element has no leafValue attribute.
    for (int n = 0; n < normalDevice.size(); ++n)
        EXPECT_FALSE(normalDevice.at(n).toElement().hasAttribute(QStringLiteral("leafValue")));
    EXPECT_EQ(elements(param::ParamDoc::normal, QStringLiteral("recordingDevice")).size(), 0);
    const QDomNodeList replacedDevice = elements(param::ParamDoc::replacement, QStringLiteral("device"));
    ASSERT_EQ(replacedDevice.size(), 1);
    EXPECT_EQ(replacedDevice.at(0).toElement().attribute(QStringLiteral("leafValue")), QStringLiteral("e1"));
    EXPECT_EQ(elements(param::ParamDoc::replacement, QStringLiteral("recordingDevice")).size(), 1);

    // A new configuration loading the normal document keeps its defaults.
    File* other = file(QStringLiteral("other.utcfg"));
    // The target file has already chosen its own unit and storage. Loading a document without
    // these values must leave them as they are, not blank them, hence e1 and "Internal" below.
    param::ParamDoc(insp(f), param::ParamDoc::normal).restore(insp(other));
    EXPECT_EQ(insp(other)->device()->value().value(), QStringLiteral("e1"));
    EXPECT_EQ(insp(other)->recordingDevice()->value().value(), QStringLiteral("Internal"));
}

// --- storage and readiness ---

TEST_F(InspectionTest, ALargeWritableMediumIsPreferredToInternal)
{
    // The rows vary one condition at a time. The size limit is exclusive: 104857601 selects usb
    // and 104857600 does not. In the last two rows the size is ample, so being unmounted or
    // read-only is what rules the medium out.
    struct Case { double size; bool mounted; bool readOnly; const char* expected; };
    const Case cases[] = {
        {104857601.0, true, false, "usb"},
        {104857600.0, true, false, "Internal"},
        {1e12, false, false, "Internal"},
        {1e12, true, true, "Internal"},
    };
    File* f = file();
    {
        Transaction guard;
        // The baseline, read before any other medium exists, in a transaction that closes before
        // the loop starts.
        EXPECT_EQ(insp(f)->recordingDevice()->value().value(), QStringLiteral("Internal"));
    }
    device::Device::StorageList* storages = device::List::local()->storage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Transaction guard;
        // The medium is created in the first round and reused afterwards. Since each round sets
        // mounted, read-only and size again, no row depends on what an earlier one left behind.
        if (!storages->hasChild(QStringLiteral("usb")))
            new device::Storage(storages, QStringLiteral("usb"));
        auto* usb = static_cast<device::Storage*>((*storages)[QStringLiteral("usb")]);
        usb->isMounted()->setValue(c.mounted);
        usb->isReadOnly()->setValue(c.readOnly);
        usb->size()->setValue(c.size);
        // The default is read, as the preference for a large medium is a rule about the default. A
        // storage chosen by hand would not show it.
        EXPECT_EQ(insp(f)->recordingDevice()->defaultValue().value(), QString::fromLatin1(c.expected));
    }
}

TEST_F(InspectionTest, RecordingIsRefusedWhileTheStorageIsLow)
{
    File* f = file();
    auto* internal = static_cast<device::Storage*>((*device::List::local()->storage())[QStringLiteral("Internal")]);
    Transaction guard;
    // Too little space makes the device not ready, but that alone is no error: while no change of
    // state is requested, the check gives no reason. The reason appears below, once Record is
    // requested in the same transaction.
    internal->available()->setValue(1000.0);
    Inspection::RecordingDeviceReady* ready = insp(f)->recordingDeviceReady();
    EXPECT_FALSE(ready->value().value());
    EXPECT_EQ(reasonOf(ready), QString()); // no state change pending
    f->config()->userState()->setValue(enums::UserState::Record);
    // Starts at the value that means accepted, so the expected 0 has to come from the check.
    int verdict = 2;
    EXPECT_EQ(reasonOf(ready, &verdict), QStringLiteral("The recording device doesn't have enough free space to continue."));
    EXPECT_EQ(verdict, 0);
    // The invalid readiness makes the whole transaction fail, and the cancel takes the requested
    // state with it. The state therefore reads Stop again, although Record had been set a few
    // lines earlier.
    EXPECT_FALSE(Transaction::validateAndCommitOrCancel());
    EXPECT_EQ(f->config()->userState()->value().value(), enums::UserState::Stop);

    // The same guard goes on after the cancel. With ample space the readiness turns true by
    // itself, with no further action on the leaf.
    internal->available()->setValue(1e12);
    EXPECT_TRUE(ready->value().value());
}

TEST_F(InspectionTest, ARefusedRecordingNamesAReadOnlyFolderAsTheCause)
{
    File* f = file();
    auto* internal = static_cast<device::Storage*>((*device::List::local()->storage())[QStringLiteral("Internal")]);
    // The space is 0 in both rows, so low space would explain either refusal. The read-only flag
    // takes precedence when the reason is chosen, because freeing space would not help there.
    struct Case { bool readOnly; const char* reason; };
    const Case cases[] = {
        {false, "The recording device doesn't have enough free space to continue."},
        {true, "The recording folder %1 is read-only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        // Each round sets the space, the flag and the state itself, since the round before ended
        // with a cancelled transaction and left nothing to build on.
        Transaction guard;
        internal->available()->setValue(0.0);
        internal->isReadOnly()->setValue(c.readOnly);
        f->config()->userState()->setValue(enums::UserState::Record);
        int verdict = 2;
        // The folder is inserted with the platform's own separators, as the message shows it. The
        // first reason has no place marker, so arg() leaves that text unchanged and one expression
        // serves both rows.
        EXPECT_EQ(reasonOf(insp(f)->recordingDeviceReady(), &verdict),
            QString::fromLatin1(c.reason).arg(QDir::toNativeSeparators(internal->mountPoint()->value().value())));
        EXPECT_EQ(verdict, 0);
        EXPECT_FALSE(Transaction::validateAndCommitOrCancel());
    }
    // The Internal storage belongs to the local device, not to the file of this test. It is put
    // back to writable with ample space, so that the low-space state does not stay on it.
    Transaction guard;
    internal->isReadOnly()->setValue(false);
    internal->available()->setValue(1e12);
}

TEST_F(InspectionTest, WithoutAStorageTheReadinessIsFalseAndAnalysisAcceptsAnyName)
{
    File* f = file();
    Transaction guard;
    // Analysis is switched on before the storage name is set. In that mode a name that matches no
    // storage is accepted with verdict 2, because the recording medium need not be present.
    // Readiness still looks the storage up, finds none and reads false.
    f->config()->analysis()->setValue(true);
    insp(f)->recordingDevice()->setValue(QStringLiteral("gone"));
    EXPECT_FALSE(insp(f)->recordingDeviceReady()->value().value());
    int verdict = 0;
    reasonOf(insp(f)->recordingDevice(), &verdict);
    EXPECT_EQ(verdict, 2);
}

// --- voltages ---

class Voltages : public InspectionTest
{
protected:
    // Gives the unit's phased-array and conventional front ends the same limits: -200 to 200 in
    // steps of 10. The voltage expectations in this group rest on these numbers. The base SetUp
    // runs first, as unit() needs the list it works on.
    void SetUp() override
    {
        InspectionTest::SetUp();
        mUnit = unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
        Transaction guard;
        for (device::UT::SubCircuit* circuit : {mUnit->pa(), mUnit->ut()}) {
            circuit->voltageMin()->setValue(-200.0);
            circuit->voltageMax()->setValue(200.0);
            circuit->voltageStep()->setValue(10.0);
        }
    }
    // Filled in SetUp and owned by the unit list, not by the fixture. Removing the unit in a test
    // would leave this pointer dangling.
    device::UT* mUnit = nullptr;
};

// Setting a voltage has two effects to check: the stored number and the number of
// resynchronisation requests. The rows run in order on one leaf, so each starts from the value the
// previous row stored.
TEST_F(Voltages, SetValuesRoundToTheStepAndAskForOneResynchronisation)
{
    File* f = file();
    Inspection::VoltagePA* pa = insp(f)->voltagePA();
    struct Case { double set; double stored; bool changed; int requests; };
    // Values go to the nearest step and halves go away from zero: 95 / 10 = 9.5 becomes 10 and
    // gives 100, 94 gives 90, and -95 gives -100. The last row sets the -100 already stored, so
    // nothing changes and no request is made.
    const Case cases[] = {
        {95.0, 100.0, true, 1}, {94.0, 90.0, true, 1}, {-95.0, -100.0, true, 1}, {-100.0, -100.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const int before = syncCount(f);
        Transaction guard;
        EXPECT_EQ(pa->setValue(datatype::ElectricPotential(c.set)), c.changed);
        EXPECT_EQ(pa->value().value(), c.stored);
        EXPECT_EQ(syncCount(f) - before, c.requests);
    }
    {
        Transaction guard;
        // The lock is set in a transaction of its own, so that it is in force before the next
        // attempt to change the value.
        pa->setLockState(param::Param::LOCKED);
    }
    Transaction guard;
    ASSERT_TRUE(pa->isLocked());
    const int before = syncCount(f);
    // A locked leaf refuses the new value and keeps -100, yet one request is still counted. This
    // differs from setting an unchanged value on an unlocked leaf, which asks for nothing.
    EXPECT_FALSE(pa->setValue(datatype::ElectricPotential(150.0)));
    EXPECT_EQ(pa->value().value(), -100.0);
    EXPECT_EQ(syncCount(f) - before, 1);
}

TEST_F(Voltages, AZeroStepKeepsTheValueAndPrecisionFollowsTheStep)
{
    File* f = file();
    Transaction guard;
    // Rounding to a step divides by it, so a step of 0 needs its own path. The value must pass
    // through as typed: 97.3 stays 97.3 and does not turn into NaN or infinity.
    mUnit->pa()->voltageStep()->setValue(0.0);
    Inspection::VoltagePA* pa = insp(f)->voltagePA();
    EXPECT_TRUE(pa->setValue(datatype::ElectricPotential(97.3)));
    EXPECT_DOUBLE_EQ(pa->value().value(), 97.3);
    EXPECT_TRUE(std::isfinite(pa->value().value()));

    struct Case { double step; int decimals; };
    // The precision is the smallest number of decimals that shows the step exactly: 0.5 needs 1,
    // 0.25 needs 2 and 10 needs none. It stops at 10, so 1e-12 does not ask for 12, and a step of
    // 0 gives 0 instead of searching on.
    const Case cases[] = {{10.0, 0}, {1.0, 0}, {0.5, 1}, {0.3, 1}, {0.25, 2}, {0.1, 1}, {1e-12, 10}, {0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(Inspection::Voltage::precisionOfStep(c.step), c.decimals);
    }
}

// The maximum voltage depends on three things together: the algorithm stored in the front end's
// power settings, the pulse width of the probe, and the feature setting selected in the
// inspection. The test sets up the first two and then changes the third to show the effect.
TEST_F(Voltages, AMatchingAlgorithmLowersTheMaximum)
{
    device::UT::Feature* damping =
        addFeature(mUnit->features(), QStringLiteral("damping"), {QStringLiteral("_50_OHM"), QStringLiteral("_400_OHM")});
    Q_UNUSED(damping);
    {
        Transaction guard;
        // The algorithm is found by its name, which joins the feature and the chosen setting:
        // "damping" and "_400_OHM" give "damping_400_OHM". Renaming either one breaks the match,
        // and the front end's plain maximum applies again.
        auto* algo = static_cast<device::UT::Power::MaxVoltageAlgo*>(
            mUnit->pa()->power()->maxVoltageAlgos()->addNamedChild(QStringLiteral("damping_400_OHM")));
        // 0.12 × (pulse width in ns)^1: 100 ns gives 12 V, 10 V on the step.
        algo->setValue(QStringLiteral("0.12,1"));
    }
    File* f = file();
    Transaction guard;
    auto* pulse = static_cast<config::Probe*>(f->config()->probes()->at(0))->pulseWidth();
    // The pulse width is stored in microseconds, so 0.1 is the 100 ns used in the calculation
    // above.
    pulse->setValue(datatype::Lapse(0.1));
    Inspection::VoltagePA* pa = insp(f)->voltagePA();
    // No matching setting is selected yet, so the algorithm does not apply and the limit stays at
    // the front end's 200.
    EXPECT_EQ(pa->max().value(), 200.0);
    auto* choice = static_cast<param::ParamList::ItemSelection*>((*insp(f)->deviceFeaturesSelections())[QStringLiteral("damping")]);
    choice->setValue(QStringLiteral("_400_OHM"));
    // After the selection the limit falls to 10, with the pulse width unchanged. The minimum and
    // the step do not take part in the algorithm and keep the front end's values.
    EXPECT_EQ(pa->max().value(), 10.0);
    EXPECT_EQ(pa->min().value(), -200.0);
    EXPECT_EQ(pa->step().value(), 10.0);
}

TEST_F(Voltages, AVoltageOfTheOtherTechniqueIsIgnored)
{
    File* f = file();
    Transaction guard;
    // The new configuration holds one phased-array probe: "PA".
    insp(f)->voltageMono()->setValue(datatype::ElectricPotential(1000.0));
    // Both voltages now stand at 1000, far beyond the limit of 200, so the technique alone decides
    // between the two verdicts. Setting such a value is possible; it is the check that refuses it.
    insp(f)->voltagePA()->setValue(datatype::ElectricPotential(1000.0));
    // Each verdict starts at the opposite of what is expected, so neither expectation can pass on
    // its initial value.
    int mono = 0;
    int pa = 2;
    reasonOf(insp(f)->voltageMono(), &mono);
    reasonOf(insp(f)->voltagePA(), &pa);
    EXPECT_EQ(mono, 2);
    EXPECT_EQ(pa, 0);
    EXPECT_FALSE(insp(f)->voltageMono()->isApplicable());
    EXPECT_TRUE(insp(f)->voltagePA()->isApplicable());
}

// No unit is added here, so there is no front end to supply limits. The bounds fall back to the
// largest finite doubles instead of 0, which would refuse every other voltage, and the step falls
// back to 1.
TEST_F(InspectionTest, WithoutAUnitVoltagesAreUnboundedAndTheMonoVoltageStartsAtZero)
{
    File* f = file();
    Transaction guard;
    EXPECT_EQ(insp(f)->voltageMono()->value().value(), 0.0);
    EXPECT_EQ(insp(f)->voltageMono()->defaultValue().value(), 0.0);
    EXPECT_EQ(insp(f)->voltagePA()->value().value(), 50.0);
    EXPECT_EQ(insp(f)->voltagePA()->min().value(), -DBL_MAX);
    EXPECT_EQ(insp(f)->voltagePA()->max().value(), DBL_MAX);
    EXPECT_EQ(insp(f)->voltagePA()->step().value(), 1.0);
    EXPECT_EQ(insp(f)->frameSize()->max().value(), DBL_MAX);
}

// The unit and its minimum of 20 exist before the file is created, so the new configuration can
// start from them. Without a unit the same leaf starts at 0, as the test above shows.
TEST_F(InspectionTest, TheMonoVoltageStartsAtTheUnitsMinimum)
{
    device::UT* u = unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
    {
        Transaction guard;
        u->ut()->voltageMin()->setValue(20.0);
    }
    File* f = file();
    Transaction guard;
    EXPECT_EQ(insp(f)->voltageMono()->value().value(), 20.0);
    EXPECT_EQ(insp(f)->voltageMono()->defaultValue().value(), 20.0);
}

// --- acquisition budget ---

class Budget : public InspectionTest
{
protected:
    // The array probe is kept, so the configuration can hold both sectorial and conventional
    // scans. No unit is added, which means that the tests of this group run without device limits.
    void SetUp() override
    {
        InspectionTest::SetUp();
        mFile = file();
        // Conventional scans fire one beam each, so a scan's frame time is
        // its PRF period.
        addMonoProbe(mFile, true);
    }
    config::Scan* scan(unsigned i) const { return mFile->config()->scans()->at(i); }
    // `count` conventional scans that share `duration` µs per frame.
    void setScans(int count, double duration)
    {
        // Replaces all scans, so pointers obtained from scan() before the call are no longer
        // valid. A duration of 0 leaves each scan at its default PRF, which also avoids a division
        // by zero in the frequency.
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        // Each call with a null pointer takes one scan off the list, and the loop relies on that
        // to end.
        while (scans->count() > 0)
            scans->removeChild(nullptr);
        for (int i = 0; i < count; ++i) {
            auto* added = static_cast<config::Scan*>(
                scans->addNamedChild(QStringLiteral("S%1").arg(i), QStringLiteral("config::Conventional")));
            // The frame duration is split evenly. Two scans sharing 30000 µs get 15000 µs each, so
            // each PRF is set to 1000000 / 15000, about 66.7 Hz.
            if (duration > 0)
                added->sampling().prf()->setValue(datatype::Frequency(1000000.0 / (duration / count)));
        }
    }
    void setEncoded(bool encoded)
    {
        // Switches between encoding on the scan axis and running on time. The frame rate ceiling,
        // the file size and the encoding speed depend on this setting, so tests call it before
        // they read any of them.
        Transaction guard;
        mFile->config()->encoders()->setup()->setValue(
            encoded ? enums::Encoder::Setup::ScanAxisOnly : enums::Encoder::Setup::TimeBased);
    }
    Inspection* inspection() const { return insp(mFile); }
    File* mFile = nullptr;
};

TEST_F(Budget, FrameSizeAddsTheDataOfEveryScan)
{
    // Two scans with equal default settings must hold equal amounts of data, so the frame is
    // exactly twice the first. Changing just the second one afterwards shows that the sum uses
    // each scan's own size, not the first one times the count.
    setScans(2, 0.0);
    Transaction guard;
    const double first = scan(0)->sampling().dataSize()->value().value();
    EXPECT_GT(first, 256.0 + 16.0);
    EXPECT_EQ(scan(1)->sampling().dataSize()->value().value(), first);
    EXPECT_EQ(inspection()->frameSize()->value().value(), 2 * first);
    // A longer window holds more samples in the second scan only.
    scan(1)->paths().rangePath()->setValue(datatype::TravelLength(120.0));
    const double second = scan(1)->sampling().dataSize()->value().value();
    EXPECT_GT(second, first);
    EXPECT_EQ(inspection()->frameSize()->value().value(), first + second);
}

TEST_F(Budget, TheFrameRateIsTheLowerOfCeilingAndScans)
{
    struct Case
    {
        double ceiling;
        double duration;
        bool encoded;
        double rate;
    };
    // Without encoding the lower rate wins: 30000 µs allows 33.3 Hz, so the ceiling of 20 holds,
    // while 60000 µs allows 16.7 Hz and wins. With encoding the ceiling is ignored and the 33.3 Hz
    // stand. In the last row the negative ceiling is ignored too, leaving 1000000 / 50000 = 20 Hz
    // from the scans.
    const Case cases[] = {
        { 20.0, 30000.0, false, 20.0 },
        { 20.0, 60000.0, false, 1000000.0 / 60000.0 },
        { 20.0, 30000.0, true, 1000000.0 / 30000.0 },
        { 20.0, 0.0, true, 0.0 }, // nothing bounds an encoded rate: 0, not infinity
        { 0.0, 0.0, false, 0.0 }, // a ceiling committed unvalidated counts as none
        { -5.0, 50000.0, false, 20.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.ceiling << " Hz, " << c.duration << " us, encoded " << c.encoded);
        // A duration of 0 is made by having no scans at all. An empty scan list is thus the case
        // in which no scan bounds the rate.
        setScans(c.duration > 0 ? 2 : 0, c.duration);
        setEncoded(c.encoded);
        Transaction guard;
        inspection()->maxFrameRate()->setValue(datatype::Frequency(c.ceiling));
        // The tolerance scales with the expected number. For an expected 0 it is 0 as well, so
        // those rows demand an exact match.
        EXPECT_NEAR(inspection()->frameAcqDuration()->value().value(), c.duration, 1e-9 * c.duration);
        EXPECT_NEAR(inspection()->maxEffectiveFrameRate()->value().value(), c.rate, 1e-9 * c.rate);
        // Both values are derived from the frame rate or the frame time, which can be 0 here. They
        // must stay finite, so the calculation has to treat the missing rate as a case of its own
        // and not divide by it.
        EXPECT_TRUE(std::isfinite(inspection()->frameDutyCycle()->value().value()));
        EXPECT_TRUE(std::isfinite(inspection()->encodingSpeedPhysicMax()->value().value()));
    }
}

TEST_F(Budget, DutyCycleIsTheActiveShareOfTheFramePeriod)
{
    setScans(1, 0.0);
    Transaction guard;
    config::Part* part = mFile->config()->part();
    part->longWaveVelocity()->setValue(datatype::Velocity(5.0));
    scan(0)->paths().rangePath()->setValue(datatype::TravelLength(50.0));
    // Confirms that the range ends at 50, since the stop path is what the echo time is computed
    // from. At velocity 5 that is 10 µs one way and 20 µs there and back, and 20 / 50000 gives
    // 0.04 %.
    EXPECT_EQ(scan(0)->paths().stopPath()->value().value(), 50.0);
    // One shot listening 2 x 10 µs in a 50000 µs period.
    EXPECT_DOUBLE_EQ(inspection()->frameDutyCycle()->value().value(), 0.04);
    // A velocity the part refuses at validation still reads safely until
    // then, and the share is invalid for that velocity's reason.
    part->longWaveVelocity()->setValue(datatype::Velocity(0.0));
    // A velocity of 0 would make the echo time infinite. The share reads 0 in that case, and its
    // check repeats the reason given for the velocity, so the user is led to the input to correct.
    EXPECT_EQ(scan(0)->paths().velocity()->value().value(), 0.0);
    EXPECT_EQ(inspection()->frameDutyCycle()->value().value(), 0.0);
    EXPECT_EQ(reasonOf(inspection()->frameDutyCycle()), reasonOf(part->longWaveVelocity()));
}

// Computes the listening share independently from the scans' own settings and compares it with the
// leaf, then checks that the scan power rule switches at 40 %. The cases combine one and four
// shots with and without extra conventional scans.
TEST_F(Budget, TheDutyCycleCountsTheRoundTripOfEveryShotAndHighPowerWarnsAbove40Percent)
{
    struct Case
    {
        int conventional; // scans beside a sectorial one of 31 beams
        unsigned shots;
        bool overFortyPercent;
    };
    const Case cases[] = { { 0, 1, false }, { 0, 4, true }, { 2, 1, false }, { 2, 4, true } };
    // The rules group is found by its name in the file and cast without a check, so the name and
    // the class have to match.
    auto* rules = static_cast<config::GeneralRulesGroup*>((*mFile)[QStringLiteral("GeneralRulesGroup")]);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conventional << " conventional scans, " << c.shots << " shots");
        Transaction guard;
        config::ScanList* scans = mFile->config()->scans();
        while (scans->count() > 0)
            scans->removeChild(nullptr);
        auto* sectorial = static_cast<config::SScan*>(
            scans->addNamedChild(QStringLiteral("fan"), config::SScan::staticClassName()));
        sectorial->startAngle()->setValue(datatype::Angle(35.0));
        sectorial->stopAngleUser()->setValue(datatype::Angle(50.0));
        for (int i = 0; i < c.conventional; ++i)
            scans->addNamedChild(QStringLiteral("C%1").arg(i), QStringLiteral("config::Conventional"));
        // At 20 Hz a frame lasts at least 50000 µs, which is the lower bound of the divisor in the
        // share below.
        inspection()->maxFrameRate()->setValue(datatype::Frequency(20.0));
        // The listening share as the scans' own duty cycles count it: each
        // shot waits for the echo from the stop path and back.
        double listening = 0.0;
        double frameTime = 0.0;
        for (int i = 0; i < int(scans->count()); ++i) {
            config::Scan* s = scans->at(unsigned(i));
            s->sampling().prf()->setValue(datatype::Frequency(5000.0));
            s->paths().startPath()->setValue(datatype::TravelLength(0.0));
            s->paths().rangePath()->setValue(datatype::TravelLength(600.0));
            // Averaging is selected before the number of shots is set, and the assertion that
            // follows confirms that the number was kept. The expected share below is calculated
            // with the shots from the table, so a changed number would make it meaningless.
            s->sampling().signalReprocessing()->setValue(
                enums::Scan::SignalReprocessing::Value(enums::Scan::SignalReprocessing::Averaging));
            s->sampling().signalReprocessingQty()->setValue(c.shots);
            ASSERT_EQ(s->sampling().signalReprocessingQty()->value().value(), c.shots);
            const double beams = s->elements().beamQty()->value().value();
            // The echo travels to the stop path at 600 and back, hence the factor 2. At a velocity
            // of 6, for example, this is 200 µs: 31 beams with one shot listen 6200 µs, 12.4 % of
            // 50000, and with four shots 24800 µs, 49.6 %.
            const double roundTrip = 2.0 * 600.0 / s->paths().velocity()->value().value();
            listening += beams * c.shots * roundTrip;
            // A shot takes at least its PRF period of 200 µs, and longer if the echo needs longer.
            // Using the period alone would make the frame time too short for slow or deep paths.
            frameTime += beams * c.shots * std::max(1000000.0 / 5000.0, roundTrip);
        }
        EXPECT_EQ(sectorial->elements().beamQty()->value().value(), 31u);
        // The divisor is the longer of the 50000 µs given by the ceiling and the time the scans
        // need. Without the first term, a short sequence of shots would seem to listen nearly all
        // the time.
        const double share = listening / std::max(50000.0, frameTime) * 100.0;
        EXPECT_NEAR(inspection()->frameDutyCycle()->value().value(), share, 1e-9 * share);
        // The averaged scans do listen more than 40 % of the frame and warn.
        EXPECT_EQ(share > 40.0, c.overFortyPercent) << share;
        // The rule's value is true when there is nothing to warn of, and exactly 40 % still counts
        // as that.
        EXPECT_EQ(rules->scanPowerRule()->value().value(), share <= 40.0);
    }
}

// Puts zero, NaN and infinity into one input at a time. Whatever the input, the outputs must read
// as finite numbers, and an output that cannot be computed must be invalid for the same reason as
// the input behind it.
TEST_F(Budget, AnInputThatLeavesTheBudgetUndefinedMakesItInvalidWithThatInputsReason)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    enum Input { Velocity, Prf, Range };
    struct Case
    {
        Input input;
        double value;
        bool frameTimeUndefined;
        bool dutyCycleUndefined;
    };
    // The two flags differ because the duty cycle needs the echo time itself, while the frame time
    // can fall back on the PRF period. A NaN velocity or range therefore spoils the share alone. A
    // zero velocity or an infinite range makes the echo endless and spoils both. An infinite
    // velocity makes the echo time 0, which is still defined.
    const Case cases[] = {
        { Velocity, 0.0, true, true },
        { Velocity, nan, false, true },
        { Velocity, inf, false, false },
        { Prf, 0.0, true, true },
        { Prf, nan, true, true },
        { Prf, inf, false, false },
        { Range, 0.0, false, false },
        { Range, inf, true, true },
        { Range, nan, false, true },
    };
    auto* rules = static_cast<config::GeneralRulesGroup*>((*mFile)[QStringLiteral("GeneralRulesGroup")]);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input << " at " << c.value);
        // New scans in each round discard the PRF and the range that an earlier round spoiled.
        setScans(1, 0.0);
        // With encoding on, the frame rate ceiling does not apply. An undefined frame time thus
        // reaches the rate directly and is not hidden behind the ceiling.
        setEncoded(true);
        Transaction guard;
        EXPECT_EQ(mFile->config()->userState()->value().value(), enums::UserState::Stop);
        // The velocity belongs to the part, which setScans() does not replace. It is set to an
        // ordinary value first, so that a bad velocity from an earlier round cannot disturb the
        // PRF and range rows.
        mFile->config()->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        param::Leaf* input = nullptr;
        if (c.input == Velocity) {
            mFile->config()->part()->longWaveVelocity()->setValue(datatype::Velocity(c.value));
            input = mFile->config()->part()->longWaveVelocity();
        } else if (c.input == Prf) {
            scan(0)->sampling().prf()->setValue(datatype::Frequency(c.value));
            input = scan(0)->sampling().prf();
        } else {
            scan(0)->paths().rangePath()->setValue(datatype::TravelLength(c.value));
            input = scan(0)->paths().rangePath();
        }
        // NaN compares unequal to itself, so the rows with NaN are let through by the second
        // condition. For the others this makes sure that the input really holds the odd value
        // before the outputs are judged.
        ASSERT_EQ(input->variantValue().toDouble() == c.value || std::isnan(c.value), true);
        const QString why = reasonOf(input);
        const param::Leaf* outputs[] = { inspection()->frameSize(), inspection()->frameAcqDuration(),
            inspection()->maxEffectiveFrameRate(), inspection()->frameDutyCycle(), inspection()->encodedFileSize(),
            inspection()->encodingSpeedPhysicMax() };
        // Finiteness is demanded of all six outputs, valid or not. The reason is compared just for
        // those that are invalid, since which ones these are depends on the row and is checked
        // after the loop.
        for (const param::Leaf* output : outputs) {
            SCOPED_TRACE(output->objectName().toStdString());
            EXPECT_TRUE(std::isfinite(output->variantValue().toDouble()));
            int verdict = 2;
            const QString reason = reasonOf(output, &verdict);
            if (verdict == 0) {
                EXPECT_EQ(reason, why);
            }
        }
        // The frame time, the rate and the encoding speed stand or fall together, because the last
        // two are derived from the first. The duty cycle has its own flag.
        EXPECT_EQ(inspection()->frameAcqDuration()->isValid(), !c.frameTimeUndefined);
        EXPECT_EQ(inspection()->maxEffectiveFrameRate()->isValid(), !c.frameTimeUndefined);
        EXPECT_EQ(inspection()->encodingSpeedPhysicMax()->isValid(), !c.frameTimeUndefined);
        EXPECT_EQ(inspection()->frameDutyCycle()->isValid(), !c.dutyCycleUndefined);
        // Nothing to warn of in a share that does not exist.
        if (c.dutyCycleUndefined) {
            EXPECT_TRUE(rules->scanPowerRule()->value().value());
        }
    }
}

TEST_F(Budget, EncodedSizeAndSpeedFollowTheGrid)
{
    setScans(1, 30000.0);
    setEncoded(true);
    Transaction guard;
    const double size = scan(0)->sampling().dataSize()->value().value();
    config::EncodersConfig* encoders = mFile->config()->encoders();
    // Changing the step changes both results: the number of grid positions that go into the file
    // size, and the distance covered per frame that goes into the speed. It is set before either
    // of them is read.
    encoders->scanAxis()->step()->setValue(datatype::Length(2.0));
    EXPECT_TRUE(inspection()->encodedFileSize()->isShown());
    EXPECT_TRUE(inspection()->encodingSpeedPhysicMax()->isShown());
    EXPECT_DOUBLE_EQ(inspection()->encodedFileSize()->value().value(),
        double(encoders->frameQty()->value().value()) * size);
    // The speed is the frame rate times the step, stored per microsecond, hence the second
    // division by 1000000. Here that is 33.3 frames a second times 2, or 66.7 a second, stored as
    // about 0.0000667.
    EXPECT_NEAR(inspection()->encodingSpeedPhysicMax()->value().value(),
        (1000000.0 / 30000.0) * 2.0 / 1000000.0, 1e-15);
    // The inspection's own frame count mirrors the one of the encoders and is not edited here,
    // which is why it is applicable but disabled in the interface.
    EXPECT_EQ(inspection()->frameQty()->value().value(), encoders->frameQty()->value().value());
    EXPECT_TRUE(inspection()->frameQty()->isApplicable(inspection()->frameQty()));
    EXPECT_FALSE(inspection()->frameQty()->isUiEnabled());
    // On time-based operation there is no grid. The file size is hidden, and the frame count reads
    // 0 instead of keeping the last encoded number.
    encoders->setup()->setValue(enums::Encoder::Setup::TimeBased);
    EXPECT_FALSE(inspection()->encodedFileSize()->isShown());
    EXPECT_EQ(inspection()->frameQty()->value().value(), 0u);
}

TEST_F(InspectionTest, AUnitOfOneByteSamplesGivesAnInvalidEightBitResolution)
{
    device::UT* u = unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
    File* f = file();
    Transaction guard;
    EXPECT_EQ(insp(f)->dataRes()->value().value(), enums::DataResolution::Bits16);
    EXPECT_EQ(reasonOf(insp(f)->dataRes()), QString());
    // The resolution follows the unit's bytes per sample: 1 byte gives Bits8. The leaf reports
    // that value truthfully and leaves the refusal to its check, so reading the value alone does
    // not reveal the problem.
    u->bucketSize()->setValue(datatype::DataSize(1.0));
    EXPECT_EQ(insp(f)->dataRes()->value().value(), enums::DataResolution::Bits8);
    int verdict = 2;
    EXPECT_EQ(reasonOf(insp(f)->dataRes(), &verdict),
              QStringLiteral("Data Resolution has to be 16bits signed otherwise some view/datasource code segfaults"));
    EXPECT_EQ(verdict, 0);
}

// --- frame rate, trigger, pulse widths ---

TEST_F(InspectionTest, TheProductFixesTheFrameRateOfItsTechnique)
{
    File* f = file();
    setProduct(f, QStringLiteral("insp_rates"));
    // Keeping the array probe makes the configuration mixed, and the product's limit of 25 applies
    // to that. Since the product fixes the rate, the leaf is not applicable for the user.
    addMonoProbe(f, true);
    {
        Transaction guard;
        EXPECT_EQ(f->config()->paut()->value().value(), enums::PAUT::PAandUT);
        EXPECT_EQ(insp(f)->maxFrameRate()->value().value(), 25.0);
        EXPECT_FALSE(insp(f)->maxFrameRate()->isApplicable());
        EXPECT_EQ(insp(f)->maxFrameRate()->uiNameShort(), QStringLiteral("Max Frame Rate"));
        EXPECT_EQ(insp(f)->maxFrameRate()->uiNameLong(), QStringLiteral("Maximum Frame Rate"));
    }
    // This second call removes the array probe, leaving mono probes alone. That is not enough for
    // the technique to become UT, as the scan still has to change as well.
    addMonoProbe(f, false);
    Transaction guard;
    // The scans count too: the sectorial scan becomes a conventional one.
    f->config()->scans()->at(0)->userType()->setValue(enums::Scan::UserType::MonoPE);
    EXPECT_EQ(f->config()->paut()->value().value(), enums::PAUT::UT);
    EXPECT_EQ(insp(f)->maxFrameRate()->value().value(), 60.0);
    // The same leaf changes its limit to 60 and its names with the technique. Code that shows the
    // label has to read it again after a change of probes or scans.
    EXPECT_EQ(insp(f)->maxFrameRate()->uiNameShort(), QStringLiteral("Target Frame Rate"));
    EXPECT_EQ(insp(f)->maxFrameRate()->uiNameLong(), QStringLiteral("Target Frame Rate"));
}

TEST_F(InspectionTest, WithoutAProductLimitTheTypedFrameRateStays)
{
    File* f = file();
    setProduct(f, QStringLiteral("insp_bare"));
    {
        Transaction guard;
        EXPECT_EQ(insp(f)->maxFrameRate()->value().value(), 20.0);
        EXPECT_TRUE(insp(f)->maxFrameRate()->isApplicable());
        EXPECT_TRUE(insp(f)->maxFrameRate()->isUiEnabled());
        // A typed rate counts as the user's choice. It has to survive both the change of probes
        // and the switch to encoding below, where 33 is expected and not the default of 20.
        insp(f)->maxFrameRate()->setValue(datatype::Frequency(33.0));
    }
    addMonoProbe(f, false);
    Transaction guard;
    f->config()->encoders()->setup()->setValue(enums::Encoder::Setup::ScanAxisOnly);
    EXPECT_EQ(insp(f)->maxFrameRate()->value().value(), 33.0);
    // Encoding disables the field but does not clear it, so the typed rate is there again when
    // encoding is switched off.
    EXPECT_FALSE(insp(f)->maxFrameRate()->isUiEnabled());
}

TEST_F(InspectionTest, TheTriggerIsTheScanAxisCoverage)
{
    File* f = file();
    Transaction guard;
    // Setting the trigger moves the coverage of the scan axis, and reading it back gives the
    // matching name: PRF goes with Span and GridPosition with Spots. Both directions are checked,
    // so a new trigger value would need its counterpart in the coverage.
    Inspection::EncoderTrigger* trigger = insp(f)->encoderTrigger();
    auto* coverage = f->config()->encoders()->scanAxis()->coverage();
    EXPECT_TRUE(trigger->setValue(enums::Encoder::Trigger::PRF));
    EXPECT_EQ(coverage->value().value(), enums::Encoder::Coverage::Span);
    EXPECT_EQ(trigger->value().value(), enums::Encoder::Trigger::PRF);
    EXPECT_TRUE(trigger->setValue(enums::Encoder::Trigger::GridPosition));
    EXPECT_EQ(coverage->value().value(), enums::Encoder::Coverage::Spots);
    EXPECT_EQ(trigger->value().value(), enums::Encoder::Trigger::GridPosition);
}

// Walks through the conditions for triggering at PRF and through the order in which the reasons
// are reported. An empty reason in the table stands for an accepted setting.
TEST_F(InspectionTest, PrfNeedsOneRectifiedConventionalScanOnTheScanAxisAlone)
{
    using Setup = enums::Encoder::Setup::E;
    using Kind = enums::Scan::Type::E;
    using Rect = enums::Scan::SignalRectification::E;
    const QString first = QStringLiteral("\"At PRF\" only works using a single non-averaged rectified UT scan");
    const QString second = QStringLiteral("\"At PRF\" is restricted to single axis encoding (Scan Axis Only).");
    struct Case { Setup setup; int scans; unsigned repeats; Rect rect; Kind kind; QString reason; };
    const auto S = enums::Encoder::Setup::ScanAxisOnly;
    const auto B = enums::Encoder::Setup::ScanAndIndexAxes;
    const auto T = enums::Encoder::Setup::TimeBased;
    const auto Full = enums::Scan::SignalRectification::Full;
    const auto None = enums::Scan::SignalRectification::None;
    const auto Conv = enums::Scan::Type::Conventional;
    // When the rectification and the axes are both unsuitable, the scan's reason comes first, as
    // the eighth row shows. A repeat count of 0 is treated like 1, TOFD passes like a conventional
    // scan, and having no scans is accepted. On time-based operation none of the conditions apply.
    const Case cases[] = {
        {S, 1, 1, Full, Conv, QString()},
        {S, 1, 0, Full, enums::Scan::Type::TOFD, QString()},
        {S, 2, 1, Full, Conv, first},
        {S, 1, 2, Full, Conv, first},
        {S, 1, 1, None, Conv, first},
        {S, 1, 1, Full, enums::Scan::Type::Sectorial, first},
        {B, 1, 1, Full, Conv, second},
        {B, 1, 1, None, Conv, first},
        {T, 2, 2, None, enums::Scan::Type::Linear, QString()},
        {S, 0, 1, Full, Conv, QString()},
    };
    File* f = file();
    addMonoProbe(f, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.setup) << " " << c.scans << " " << c.repeats << " " << int(c.rect)
                                        << " " << int(c.kind));
        Transaction guard;
        config::ScanList* scans = f->config()->scans();
        // The scans stay from one case to the next, so the two loops first bring the list to the
        // wanted length and the settings below are then written to every scan in it.
        while (scans->count() < c.scans)
            scans->addChild();
        while (scans->count() > c.scans)
            scans->removeChild(nullptr);
        for (int i = 0; i < c.scans; ++i) {
            // Setting the type replaces the scan: the settings go to the new one.
            scans->at(unsigned(i))->scanType()->setValue(c.kind);
            // Fetched again, because the pointer used to set the type may refer to the scan that
            // has just been replaced.
            config::Scan* s = scans->at(unsigned(i));
            s->sampling().signalReprocessingQty()->setValue(c.repeats);
            s->gain().signalRectification()->setValue(c.rect);
        }
        f->config()->encoders()->setup()->setValue(c.setup);
        insp(f)->encoderTrigger()->setValue(enums::Encoder::Trigger::PRF);
        // Starts at -1, which is neither of the two verdicts expected below.
        int verdict = -1;
        EXPECT_EQ(reasonOf(insp(f)->encoderTrigger(), &verdict), c.reason);
        EXPECT_EQ(verdict, c.reason.isEmpty() ? 2 : 0);
    }
}

TEST_F(InspectionTest, PulseWidthLimitsFollowTheProbesOfTheirKind)
{
    File* f = file();
    Transaction guard;
    config::ProbeList* probes = f->config()->probes();
    // A new configuration holds one phased-array probe, so there is nothing yet that could give a
    // pulse width for mono elements, and the limit reads 0.
    EXPECT_EQ(insp(f)->maxPulseWidthUT()->value().value(), 0.0);
    auto* second = static_cast<config::Probe*>(probes->addChild(config::Probe1d::staticClassName()));
    auto* mono = static_cast<config::Probe*>(probes->addChild(config::ProbeMono::staticClassName()));
    // The mono probe gets the largest width, so the phased-array limit would read 200 if it did
    // not filter by kind. With 100 and 50 among the array probes, 100 shows that the largest
    // counts and not the last.
    probes->at(0)->pulseWidth()->setValue(datatype::Lapse(100.0));
    second->pulseWidth()->setValue(datatype::Lapse(50.0));
    mono->pulseWidth()->setValue(datatype::Lapse(200.0));
    EXPECT_EQ(insp(f)->maxPulseWidthPA()->value().value(), 100.0);
    EXPECT_EQ(insp(f)->maxPulseWidthUT()->value().value(), 200.0);
    // Also checks what each limit depends on, and not just its value. The mono width is an input
    // of the UT limit and not of the PA limit, so changing it does not make the PA limit
    // recompute. The second array probe is an input although its width is not the largest, since
    // it could become so.
    EXPECT_TRUE(insp(f)->maxPulseWidthUT()->inputWatcher().dependencySet().contains(mono->pulseWidth()));
    EXPECT_FALSE(insp(f)->maxPulseWidthPA()->inputWatcher().dependencySet().contains(mono->pulseWidth()));
    EXPECT_TRUE(insp(f)->maxPulseWidthPA()->inputWatcher().dependencySet().contains(second->pulseWidth()));
    EXPECT_TRUE(insp(f)->maxPulseWidthPA()->forPhasedArray());
    // With no probes at all, both limits return to 0 instead of keeping their last maximum.
    probes->clear();
    EXPECT_EQ(insp(f)->maxPulseWidthPA()->value().value(), 0.0);
    EXPECT_EQ(insp(f)->maxPulseWidthUT()->value().value(), 0.0);
}

// --- measurement bar ---

QDomElement selectElement(QDomDocument& dom, int version, const QString& value)
{
    // The document creates the element, but the element is not appended to its tree. loadXml()
    // gets the element itself, so no surrounding structure is needed.
    QDomElement e = dom.createElement(QStringLiteral("select"));
    e.setAttribute(QStringLiteral("ver"), version);
    e.setAttribute(QStringLiteral("leafValue"), value);
    return e;
}

TEST_F(InspectionTest, OlderMeasureNamesAreRenamedOnLoad)
{
    struct Case { int version; const char* stored; const char* loaded; };
    // Renaming depends on the stored version and keeps the gate prefix. "gate1Depth" becomes
    // "gate1DepthNonCorr" from version 1 but stays as it is in version 2, where the name is
    // current. A name with no newer form passes through unchanged.
    const Case cases[] = {
        {1, "gate1indicationRating", "gate1awsD"},
        {1, "gate1TrueDepth", "gate1DepthCorr"},
        {1, "gate1Depth", "gate1DepthNonCorr"},
        {1, "gate1Amplitude", "gate1Amplitude"},
        {2, "gate1Depth", "gate1Depth"},
    };
    File* f = file();
    Inspection::MeasurementBarItem::Select* select = insp(f)->measurementBarItem()->at(0u)->select();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QDomDocument dom;
        const QDomElement element = selectElement(dom, c.version, QLatin1String(c.stored));
        Transaction guard;
        select->loadXml(element);
        // The pool has no such measure: the name waits as the requested one.
        EXPECT_EQ(select->requestedName(), QLatin1String(c.loaded));
        // The rename has to work on the loaded name and not on the caller's element, which must
        // still hold the old text afterwards.
        EXPECT_EQ(element.attribute(QStringLiteral("leafValue")), QLatin1String(c.stored));
    }
}

TEST_F(InspectionTest, SlotsOfferThePoolThenNoneAndShowTheMeasureText)
{
    File* f = file();
    Transaction guard;
    Inspection::MeasurementBarItem* slot = insp(f)->measurementBarItem()->at(2u);
    // The pool holds the scans' gains from the start.
    const int published = f->measurementsPool()->count();
    // The list offers the pool's measures in their order and then an entry "None" with an empty
    // value, which clears the slot. With n measures it has n + 1 entries.
    param::Leaf::ChoiceList empty = slot->select()->choices(true);
    ASSERT_EQ(empty.size(), published + 1);
    EXPECT_EQ(empty.last().name, QStringLiteral("None"));
    EXPECT_EQ(empty.last().value.toString(), QString());
    EXPECT_EQ(slot->textValue()->value().value(), QString());
    EXPECT_EQ(slot->textValue()->uiNameShort(), QString());

    // Building the input with the pool as its parent is what publishes it. The choices are asked
    // for again afterwards, since the list obtained before is a copy of the earlier state.
    auto* depth = new param::LeafRTInput<datatype::Length>(f->measurementsPool(), QStringLiteral("gate1Depth"),
                                                           datatype::Length(12.5), true);
    param::Leaf::ChoiceList offered = slot->select()->choices(true);
    ASSERT_EQ(offered.size(), published + 2);
    // The new measure takes the index that "None" had before, and "None" moves to the end again.
    EXPECT_EQ(offered.at(published).value.toString(), QStringLiteral("gate1Depth"));
    EXPECT_EQ(offered.last().name, QStringLiteral("None"));
    EXPECT_TRUE(slot->select()->setValue(QStringLiteral("gate1Depth")));
    EXPECT_EQ(slot->textValue()->value().value(), depth->uiLeaf()->contentsString());
    EXPECT_EQ(slot->textValue()->uiNameShort(), depth->uiNameShort());
    // A measure that is hidden shows "--" in the slot even though it has a new value of 13. The
    // slot's text stays valid, so a hidden measure does not count as an error.
    depth->setShown(false);
    depth->setValue(datatype::Length(13.0));
    EXPECT_EQ(slot->textValue()->value().value(), QStringLiteral("--"));
    EXPECT_TRUE(slot->textValue()->isValid());
    EXPECT_EQ(int(slot->select()->widgetProperties()), 87);
    EXPECT_EQ(int(slot->textValue()->widgetProperties()), 83);
}

TEST_F(InspectionTest, AMeasurementBarElementIsIgnoredOnNoFile)
{
    File* f = file();
    // The document comes from a file whose bar has six slots, so it does hold elements to restore.
    // Loading it into a configuration without a file must not create any slots there.
    const param::ParamDoc doc(insp(f)->measurementBarItem(), param::ParamDoc::normal);
    config::Config alone(nullptr, QStringLiteral("alone"));
    Transaction guard;
    doc.restore(alone.inspection()->measurementBarItem());
    EXPECT_EQ(alone.inspection()->measurementBarItem()->count(), 0);
}

// --- outputs ---

TEST_F(InspectionTest, OutputsFollowThePresetUnlessCustom)
{
    File* f = file();
    Transaction guard;
    Inspection::GPIOOutputList* outputs = insp(f)->gpioOutput();
    // Asserted first, as both outputs are fetched by index below. The pointers to the signals are
    // kept for the whole test, which shows that changing the preset does not replace them.
    ASSERT_EQ(outputs->count(), 2);
    EXPECT_EQ(outputs->at(0u)->objectName(), QStringLiteral("GPIOOutputItem1"));
    Inspection::GPIOOutputItem::GPIOOutputSignal* first = outputs->at(0u)->item();
    Inspection::GPIOOutputItem::GPIOOutputSignal* second = outputs->at(1u)->item();
    EXPECT_EQ(first->value().value(), enums::UserSignal::GateAlarm1);
    EXPECT_EQ(second->value().value(), enums::UserSignal::GateAlarm2);
    EXPECT_EQ(first->uiNameShort(), QStringLiteral("LED 1"));
    EXPECT_EQ(second->helpString(), QStringLiteral("Signal or status used to trigger LED 2."));
    EXPECT_EQ(first->helpFile(), QStringLiteral("help/en/inspection_led_1_2_3.html"));
    // Under a preset the signal is given by the preset and cannot be edited. The labels speak of
    // LEDs here and of outputs once the preset is Custom.
    EXPECT_FALSE(first->isUiEnabled());

    insp(f)->gpioConfigPreset()->setValue(enums::Inspection::IOConfigPreset::Custom);
    // Switching to Custom keeps the signal that the preset had given, so the user starts from a
    // working setting and not from an empty one.
    EXPECT_EQ(first->value().value(), enums::UserSignal::GateAlarm1);
    EXPECT_TRUE(first->isUiEnabled());
    EXPECT_EQ(first->uiNameShort(), QStringLiteral("Output 1"));
    EXPECT_EQ(first->helpString(), QStringLiteral("Signal or status used to trigger GPIO port output 1."));
    EXPECT_EQ(first->helpFile(), QStringLiteral("help/en/inspection_output_1_2_3_4.html"));
    first->setValue(enums::UserSignal::ScanTrig);
    // Leaving Custom discards the signal typed there: ScanTrig gives way to GateAlarm1, the
    // preset's signal for the first output.
    insp(f)->gpioConfigPreset()->setValue(enums::Inspection::IOConfigPreset::Trundler2);
    EXPECT_EQ(first->value().value(), enums::UserSignal::GateAlarm1);

    struct Case { unsigned output; enums::UserSignal::E preset; };
    // The function answers for more outputs than the two in the list. Indexes 0 to 3 have a signal
    // each, with None for 3, and 7 shows that a number beyond them gets RecordState.
    const Case presets[] = {{0, enums::UserSignal::GateAlarm1}, {1, enums::UserSignal::GateAlarm2},
                            {2, enums::UserSignal::RecordState}, {3, enums::UserSignal::None},
                            {7, enums::UserSignal::RecordState}};
    for (const Case& c : presets)
        EXPECT_EQ(Inspection::GPIOOutputItem::GPIOOutputSignal::presetSignal(c.output), c.preset) << c.output;
}

// --- annotation thresholds ---

TEST_F(InspectionTest, ThresholdWindowsBoundEachOther)
{
    File* f = file();
    Transaction guard;
    Inspection* i = insp(f);
    struct Case { const char* what; param::Leaf* leaf; double value; int verdict; };
    // Values at the ceiling are accepted and values one above are refused. The minimum amplitude
    // of 201 is refused because its upper bound is the maximum amplitude, not a fixed number of
    // its own.
    const Case cases[] = {
        {"max amplitude at its ceiling", i->annotationMaxAmpl(), 200.0, 2},
        {"max amplitude above it", i->annotationMaxAmpl(), 201.0, 0},
        {"max depth at its ceiling", i->annotationMaxDepth(), 9999.0, 2},
        {"max depth above it", i->annotationMaxDepth(), 10000.0, 0},
        {"min amplitude above max", i->annotationMinAmpl(), 201.0, 0},
        {"min depth below 0", i->annotationMinDepth(), -1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The original value is saved and written back at the end of the round. The limits depend
        // on each other, so a value left out of range would shift the bounds of the next case.
        const QVariant before = c.leaf->variantValue();
        // Storing does not clip the value: the odd number is really held, as the assertion
        // confirms, and it is the check that judges it.
        c.leaf->setVariantValue(c.value);
        ASSERT_EQ(c.leaf->variantValue().toDouble(), c.value);
        int verdict = -1;
        reasonOf(c.leaf, &verdict);
        EXPECT_EQ(verdict, c.verdict);
        c.leaf->setVariantValue(before);
    }
    // Lowering the maximum moves the upper bound of the minimum to 50 at once. The depths are tied
    // the same way: the minimum depth may go up to the maximum depth's 15, and the maximum depth
    // down to 0.
    i->annotationMaxAmpl()->setValue(datatype::Percent(50.0));
    EXPECT_EQ(i->annotationMinAmpl()->max().value(), 50.0);
    EXPECT_EQ(i->annotationMaxDepth()->min().value(), 0.0);
    EXPECT_EQ(i->annotationMaxDepth()->value().value(), 15.0);
    EXPECT_EQ(i->annotationMinDepth()->max().value(), 15.0);
    EXPECT_EQ(i->annotationMaxAmpl()->value().value(), 50.0);
    // The attenuation is stored as a percentage and shown in dB through its interface leaf: 100 ×
    // 10^(-6 / 20) is about 50.12, which is the stored number for -6 dB.
    EXPECT_DOUBLE_EQ(i->annotationdbAtt()->value().value(), 50.11872336272722);
    EXPECT_NEAR(i->annotationdbAtt()->uiLeaf()->variantValue().toDouble(), -6.0, 1e-9);
    EXPECT_EQ(i->annotationdbAtt()->max().value(), 200.0);
    // -inf dB would be 0 %: refused with its reason, the attenuation kept.
    logger::init();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(i->annotationdbAtt()->uiLeaf()->setVariantValue(-std::numeric_limits<double>::infinity()));
    // This ends the capture, so it has to come before the next expectations; otherwise their own
    // failure messages would be swallowed with the log. The text is looked for as a part of the
    // log, and the rest may vary.
    const std::string refusal = testing::internal::GetCapturedStderr();
    EXPECT_NE(refusal.find("refused: the value has no stored form"), std::string::npos) << refusal;
    EXPECT_DOUBLE_EQ(i->annotationdbAtt()->value().value(), 50.11872336272722);
}

// --- migrations and product texts ---

TEST_F(InspectionTest, OldGateAlarmTextsAndGroupsLoad)
{
    File* f = file();
    struct Case { int version; const char* stored; enums::Inspection::AlarmDestination::E loaded; };
    const Case cases[] = {{1, "off", enums::Inspection::AlarmDestination::Off},
                          {1, "Visual", enums::Inspection::AlarmDestination::Visual},
                          {2, "Remote", enums::Inspection::AlarmDestination::Remote}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Transaction guard;
        // Starts from a value that no row expects, so that a load which did nothing would be
        // noticed.
        insp(f)->gateAlarmState()->setValue(enums::Inspection::AlarmDestination::VisualRemote);
        QDomDocument dom;
        QDomElement e = dom.createElement(QStringLiteral("gateAlarmState"));
        e.setAttribute(QStringLiteral("ver"), c.version);
        e.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        // Version 1 documents may hold the text in lower case, as "off", and it must still be
        // recognised. The version is read from the element's own attribute.
        insp(f)->gateAlarmState()->loadXml(e);
        EXPECT_EQ(insp(f)->gateAlarmState()->value().value(), c.loaded);
    }
    Transaction guard;
    EXPECT_FALSE(insp(f)->gateAlarmState()->isUiEnabled());
    // A version-1 group gets empty feature selections of version 1.
    QDomDocument dom;
    QDomElement group = dom.createElement(QStringLiteral("inspection"));
    QDomElement site = dom.createElement(QStringLiteral("site"));
    site.setAttribute(QStringLiteral("leafValue"), QStringLiteral("Dock 4"));
    group.appendChild(site);
    insp(f)->loadXml(group);
    EXPECT_EQ(insp(f)->site()->value().value(), QStringLiteral("Dock 4"));
    // The selections that the migration adds must go into a copy. The caller's element stays as it
    // was, so loading the same element twice would start from the same content.
    EXPECT_TRUE(group.firstChildElement(QStringLiteral("deviceFeaturesSelections")).isNull());
}

TEST_F(InspectionTest, TheScanCountNamesTheProductsMaximum)
{
    File* f = file();
    const QString text = QStringLiteral(
        "Choose the number of simultaneous scans desired. The maximum number of scans is %1.");
    setProduct(f, QStringLiteral("insp_rates"));
    {
        Transaction guard;
        // The number in the help text comes from the product, 7 for insp_rates and 4 for
        // insp_bare. The text has to be rebuilt after the product changes, and arg() leaves the
        // template intact for the second use.
        EXPECT_EQ(insp(f)->scanQty()->helpString(), text.arg(7));
    }
    setProduct(f, QStringLiteral("insp_bare"));
    Transaction guard;
    EXPECT_EQ(insp(f)->scanQty()->helpString(), text.arg(4));
    EXPECT_EQ(insp(f)->scanQty()->min().value(), 1u);
    EXPECT_EQ(insp(f)->probeQty()->defaultValue().value(), 1u);
    EXPECT_EQ(insp(f)->operatorQualification()->choices(true).names().size(), 13);
    EXPECT_EQ(insp(f)->operatorQualification()->choices(true).names().at(4), QStringLiteral("ACCP Level II"));
}

// --- feature selections ---

class FeatureSelections : public InspectionTest
{
protected:
    // Puts one feature on each of the three feature lists: damping on the conventional front end,
    // filter on the phased-array one and encoder on the unit itself. The unit is complete before
    // the file is created, so the selections can be built from it.
    void SetUp() override
    {
        InspectionTest::SetUp();
        mUnit = unit(QStringLiteral("e1"), QStringLiteral("mirel1664"));
        addFeature(mUnit->ut()->features(), QStringLiteral("damping"), {QStringLiteral("_50_OHM"), QStringLiteral("_400_OHM")});
        addFeature(mUnit->pa()->features(), QStringLiteral("filter"), {QStringLiteral("low"), QStringLiteral("high")});
        addFeature(mUnit->features(), QStringLiteral("encoder"), {QStringLiteral("SE"), QStringLiteral("DF")});
        mFile = file();
    }
    QStringList items() const
    {
        Transaction guard(true);
        QStringList names;
        // Children marked for removal are still in the list for a while. They are skipped, so the
        // result holds the selections in force and not those just dropped by a change of
        // technique.
        for (const param::Param* child : insp(mFile)->deviceFeaturesSelections()->children())
            if (!child->isOnDeathRow())
                names << child->objectName();
        return names;
    }
    device::UT* mUnit = nullptr;
    File* mFile = nullptr;
};

TEST_F(FeatureSelections, OnlyDampingOfTheFrontEndsInUseIsOffered)
{
    EXPECT_EQ(items(), QStringList()); // "PA": the damping sits on the conventional front end
    addMonoProbe(mFile, true);
    // The conventional front end is now in use, so its damping appears. The filter stays out
    // although the phased-array front end is in use as well, and so does the unit's encoder
    // feature.
    EXPECT_EQ(items(), QStringList{"damping"});
    addMonoProbe(mFile, false);
    EXPECT_EQ(items(), QStringList{"damping"});
    Transaction guard;
    auto* item = dynamic_cast<config::InspectionFeatSettingSel*>(
        (*insp(mFile)->deviceFeaturesSelections())[QStringLiteral("damping")]);
    // The cast also proves the class of the item. The test stops here if the item is absent or of
    // another class, because the lines below use the pointer.
    ASSERT_TRUE(item);
    QStringList settings;
    for (const param::Leaf::Choice& choice : item->choices(true))
        settings << choice.value.toString();
    // The choices are the names of the feature's settings, in the order they were added to the
    // unit.
    EXPECT_EQ(settings, (QStringList{"_50_OHM", "_400_OHM"}));
    EXPECT_EQ(int(item->widgetProperties()), int(param::Param::WP_PLAYMODE_ENABLED));
}

TEST_F(FeatureSelections, ANewSettingResynchronisesOnceAndVolatileOnesStayOutOfDocuments)
{
    // The damping selection exists only while the conventional front end is in use, so the probe
    // is changed before the item is looked up.
    addMonoProbe(mFile, false);
    Transaction guard;
    auto* item = static_cast<param::ParamList::ItemSelection*>(
        (*insp(mFile)->deviceFeaturesSelections())[QStringLiteral("damping")]);
    const int before = syncCount(mFile);
    EXPECT_TRUE(item->setValue(QStringLiteral("_400_OHM")));
    EXPECT_EQ(syncCount(mFile) - before, 1);
    // Setting the same value again reports no change and must not cause a second request, since
    // each request makes the session do work.
    EXPECT_FALSE(item->setValue(QStringLiteral("_400_OHM")));
    EXPECT_EQ(syncCount(mFile) - before, 1);
    EXPECT_TRUE(param::ParamDoc(insp(mFile), param::ParamDoc::normal).toByteArray(-1).contains("_400_OHM"));
    // Marking the feature volatile on the unit is enough to keep the selection out of the
    // document. The item still holds "_400_OHM" at this moment, and the element is absent all the
    // same.
    static_cast<device::UT::Feature*>((*mUnit->ut()->features())[QStringLiteral("damping")])->isVolatile()->setValue(true);
    EXPECT_FALSE(param::ParamDoc(insp(mFile), param::ParamDoc::normal).toByteArray(-1).contains("<damping"));
}

// --- identity and vocabulary ---

TEST_F(InspectionTest, ClassNamesAreTheStoredOnes)
{
    File* f = file();
    Transaction guard;
    Inspection* i = insp(f);
    struct Case { const param::Param* param; const char* name; };
    // These names are stored identities and not always the C++ names: the feature selections
    // answer as "InspectionDevFeatSel", without a namespace. Renaming a class must therefore leave
    // its string alone.
    const Case cases[] = {
        {i, "config::Inspection"},
        {i->device(), "config::Inspection::Device"},
        {i->recordingDevice(), "config::Inspection::RecordingDevice"},
        {i->jobCustomerName(), "config::Inspection::JobCustomerName"},
        {i->maxPulseWidthPA(), "config::Inspection::MaxPulseWidth"},
        {i->deviceFeaturesSelections(), "InspectionDevFeatSel"},
        {i->voltagePA(), "config::Inspection::VoltagePA"},
        {i->maxFrameRate(), "config::Inspection::MaxFrameRate"},
        {i->frameQty(), "config::Inspection::FrameQty"},
        {i->measurementBarItem(), "config::Inspection::MeasurementBarList"},
        {i->measurementBarItem()->at(0u), "config::Inspection::MeasurementBarItem"},
        {i->measurementBarItem()->at(0u)->select(), "config::Inspection::MeasurementBarItem::Select"},
        {i->measurementBarItem()->at(0u)->textValue(), "config::Inspection::MeasurementBarItem::TextValue"},
        {i->gpioOutput()->at(0u), "config::Inspection::GPIOOutputItem"},
        {i->gpioOutput()->at(0u)->item(), "config::Inspection::GPIOOutputItem::GPIOOutputSignal"},
        {i->encoderTrigger(), "config::Inspection::EncoderTrigger"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.param->className(), QLatin1String(c.name));
    // Compares addresses and not texts: the function returns a reference to one lasting string, so
    // callers may keep the reference.
    EXPECT_EQ(&Inspection::GPIOOutputItem::GPIOOutputSignal::staticClassName(),
              &Inspection::GPIOOutputItem::GPIOOutputSignal::staticClassName());
    EXPECT_EQ(config::InspectionFeatSettingSel::staticClassName(), QStringLiteral("InspectionFeatSettingSel"));
    // A class tag is the tag of the base class followed by the own name in square brackets. The
    // tag thus tells the line of descent, and a changed base class changes it.
    EXPECT_EQ(i->encodedFileSize()->classTag(),
              param::LeafOutput<datatype::DataSize>::staticClassTag() + QStringLiteral("[config::Inspection::EncodedFileSize]"));
    EXPECT_EQ(i->voltagePA()->classTag(),
              Inspection::Voltage::staticClassTag() + QStringLiteral("[config::Inspection::VoltagePA]"));
    // The duty cycle declares no identity: it answers as the percent output.
    EXPECT_EQ(i->frameDutyCycle()->className(), param::LeafOutput<datatype::Percent>::staticClassName());
    EXPECT_EQ(i->frameDutyCycle()->className(), QStringLiteral("param::LeafOutput<datatype::Percent>"));
    EXPECT_EQ(i->frameDutyCycle()->classTag(), param::LeafOutput<datatype::Percent>::staticClassTag());
    EXPECT_EQ(i->deviceFeaturesSelections()->classTag(),
              device::FeaturesSelections::staticClassTag() + QStringLiteral("[InspectionDevFeatSel]"));
}

// One row of a vocabulary table. The optional columns let a row skip what is tested elsewhere or
// is not fixed, so one helper serves all the tables.
struct Words
{
    // Not owned: it points into the file under test, so a table may not outlive that file.
    const param::Param* param;
    const char* shortName;
    const char* longName;
    const char* helpPage; // null: not checked (the dictionary's)
    int flags;            // -1: the stored flags
    // Null skips the check of the help text.
    const char* description;
};

void checkWords(const Words& w)
{
    // Names the leaf in any failure, since the comparison lines below are the same for every row.
    SCOPED_TRACE(w.param->objectName().toStdString());
    EXPECT_EQ(w.param->uiNameShort(), QString::fromUtf8(w.shortName));
    EXPECT_EQ(w.param->uiNameLong(), QString::fromUtf8(w.longName));
    if (w.helpPage) {
        EXPECT_EQ(w.param->helpFile(), QLatin1String(w.helpPage));
    }
    if (w.flags >= 0) {
        EXPECT_EQ(int(w.param->widgetProperties()), w.flags);
    }
    if (w.description) {
        EXPECT_EQ(w.param->helpString(), QString::fromUtf8(w.description));
    }
}

TEST_F(InspectionTest, IdentityAndSetUpVocabulary)
{
    File* f = file();
    Transaction guard;
    Inspection* i = insp(f);
    const char* ids = "help/en/inspection_identifiers.html";
    // The help text of the scan quantity is left out because it contains the product's maximum;
    // TheScanCountNamesTheProductsMaximum checks it.
    const Words table[] = {
        {i->jobCustomerName(), "Job/Customer", "Job/Customer", ids, 94,
         "Describes the type of job, or the customer name. Printed in the report."},
        {i->site(), "Site", "Site", ids, 94, "Describes the site/location of the job. Printed in the report."},
        {i->operatorName(), "Operator", "Operator", ids, 94, "Name of the operator/inspector. Printed in the report."},
        {i->operatorQualification(), "Qualification", "Qualification", ids, 94,
         "Qualification(s) of the operator/inspector. Printed in the report."},
        {i->procedureRef(), "Procedure Ref", "Procedure Reference", ids, 94,
         "Custom Procedure Reference identifier. Printed in the report."},
        {i->couplantName(), "Couplant", "Couplant", ids, 94,
         "Couplant brand and type used for this inspection. Printed in the report."},
        {i->lockSetup(), "Lock Setup", "Lock Setup", "help/en/inspection_lock_setup.html", 31,
         "If set, locks the entire inspection configuration, except for measurement tools."},
        {i->shortMenu(), "Short Menu", "Short Menu", "help/en/inspection_short_menu.html", 94,
         "If set, shows most frequently used menu parameters."},
        {i->recordingDevice(), "Rec. Device", "Recording Device", "help/en/inspection_rec_device.html", -1,
         "Select the device to use for recording."},
        {i->recordingDeviceReady(), "Rec. Dev. Ready", "Recording Device Ready", nullptr, -1,
         "Is the currently selected device ready for recording?"},
        {i->dataRes(), "Data Res", "Data Resolution", "help/en/inspection_data_res.html", -1,
         "8 bit (256) or 16 bit (65536)."},
        {i->probeQty(), "Probe Qty", "Probe Qty", "help/en/inspection_probe_qty.html", 2,
         "Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&-catch or "
         "tandem setup, choose 2."},
        {i->scanQty(), "Scan Qty", "Scan Qty", "help/en/inspection_scanqty.html", 2, nullptr},
    };
    for (const Words& w : table)
        checkWords(w);
    EXPECT_EQ(i->xmlVersion(), 2u);
    // Fixed flags stay whatever a document stored.
    i->site()->setWidgetProperties(param::Param::WP_NONE);
    // The leaf refuses the call above without a message. Its flags are part of its definition, so
    // an old document that stored others cannot change how the field behaves.
    EXPECT_EQ(int(i->site()->widgetProperties()), 94);
}

TEST_F(InspectionTest, AcquisitionVocabulary)
{
    File* f = file();
    Transaction guard;
    Inspection* i = insp(f);
    // The file is a new one with an array probe, so the frame rate shows its "Max" names. With
    // mono elements alone and a matching scan it would show "Target Frame Rate".
    const Words table[] = {
        {i->maxFrameRate(), "Max Frame Rate", "Maximum Frame Rate", "help/en/inspection_max_frame_rate.html", 6,
         "Frame rate limit, in images per second. (Does not apply when encoded)"},
        {i->encoderTrigger(), "Trigger at", "Trigger at", "help/en/encoder_scan_index_trigger_at.html", 2,
         "Trigger scan continuously or according to the encoder position."},
        {i->encodingSpeedPhysicMax(), "Max Phys. Enc. Speed", "Max Physical Encoding Speed",
         "help/en/encoder_max_enc_speed.html", -1,
         "Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle."},
        {i->encodedFileSize(), "Data File Size", "Data File Size", "help/en/encoder_data_file_size.html", -1,
         "The resulting file size."},
        {i->voltagePA(), "Voltage Phased Ar.", "Voltage Phased Array", "help/en/inspection_voltage_pa_mono.html", 38,
         "Adjusts the voltage of square-wave pulsing for phased-array scans."},
        {i->voltageMono(), "Voltage Mono", "Voltage Mono", "help/en/inspection_voltage_pa_mono.html", 38,
         "Adjusts the voltage of square-wave pulsing for mono element scans."},
    };
    for (const Words& w : table)
        checkWords(w);
    const Inspection::MaxFrameRate* rate = i->maxFrameRate();
    EXPECT_EQ(rate->defaultValue().value(), 20.0);
    EXPECT_EQ(rate->min().value(), 1.0);
    EXPECT_EQ(rate->max().value(), 100000.0);
    EXPECT_EQ(rate->step().value(), 1.0);
    EXPECT_EQ(rate->precision(), 1);
    // The frame rate is shown as it is stored and so acts as its own interface leaf. The dB
    // attenuation differs: its interface leaf converts the value.
    EXPECT_EQ(rate->uiLeaf(), rate);
}

TEST_F(InspectionTest, AnnotationAlarmAndMeasurementBarVocabulary)
{
    File* f = file();
    Transaction guard;
    Inspection* i = insp(f);
    // The row for the measurement bar uses index 4, which is slot 5 in the texts. Null entries
    // mark texts and help pages that are not checked in this table.
    const Words table[] = {
        {i->annotationMinAmpl(), "Min Amplitude", "Minimum Amplitude", nullptr, 118,
         "Choose the annotation's Minimum amplitude."},
        {i->annotationMaxAmpl(), "Max Amplitude", "Maximum Amplitude", nullptr, 118,
         "Choose the annotation's Maximum amplitude."},
        {i->annotationMinDepth(), "Min Depth", "Minimum Depth", nullptr, 118, "Choose the annotation's Minimum depth."},
        {i->annotationMaxDepth(), "Max Depth", "Maximum Depth", nullptr, 118, "Choose the annotation's Maximum depth."},
        {i->annotationDefectAmplDef(), "Defect Detect Mode", "Defect Detection Mode", nullptr, 87, nullptr},
        {i->annotationAmplAbsolute(), "Absolute Logic", "Absolute Logic", nullptr, -1,
         "Process all amplitudes as absolute (positive)."},
        {i->annotationdbAtt(), "dB attenuation", "dB attenuation", nullptr, 87, "Choose the dB attenuation."},
        {i->annotationDbInverted(), "Invert logic", "Invert logic", nullptr, -1, "Invert dB defect detection logic."},
        {i->bondingRatioReference(), "Bonding Ratio Ref.", "Bonding Ratio Reference", nullptr, 87,
         "Choose the reference of the bonding ratio."},
        {i->encodedAxisReference(), "Encoded Axis Ref.", "Encoded Axis Reference",
         "help/en/inspection_encoded_axis_ref.html", 87, "Choose the reference of the encoded axis."},
        {i->gateAlarmState(), "Alarms", "Alarms", "help/en/inspection_alarm.html", 5, "Type of alarm indicator."},
        {i->gpioConfigPreset(), "I/O Connector", "I/O Connector", "help/en/inspection_io_connector.html", 94,
         "Select I/O connector behaviour."},
        {i->measurementBarItem()->at(4u)->select(), "Measurement 5", "Measurement 5 select",
         "help/en/inspection_select_measures.html", 87,
         "Select which measurement you want at position 5 in the measurement bar."},
    };
    for (const Words& w : table)
        checkWords(w);
    EXPECT_EQ(i->gateAlarmState()->xmlVersion(), 2u);
    EXPECT_EQ(i->measurementBarItem()->at(0u)->select()->xmlVersion(), 2u);
    EXPECT_EQ(i->bondingRatioReference()->defaultValue().value(), 50.0);
    EXPECT_EQ(i->bondingRatioReference()->min().value(), 0.0);
    EXPECT_EQ(i->annotationMinAmpl()->step().value(), 1.0);
    EXPECT_EQ(i->annotationMinAmpl()->precision(), 1);
    EXPECT_EQ(i->annotationMinDepth()->precision(), 2);
}

} // namespace
