// The published interface of the session: members that views and documents
// reach by name, slots reached by meta-object index, virtual operations in
// the order subclasses rely on. The session's own slot and signal order is
// checked beside its model (tst_model.cpp).
#include "session/csv/annotationtablecsvdoc.h"
#include "session/csv/datacsvdoc.h"
#include "session/cursors/axisimpl.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/encoderpos.h"
#include "session/frames/frame.h"
#include "session/recording/recorder.h"
#include "session/recording/source.h"
#include "session/session.h"
#include "session/views/view.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using namespace zel::session;
using namespace zel::test;

namespace {

using IndexAxisLeaf = CursorPos::LeafLinkableAxis<zel::datatype::IntegerIndex>;
using zel::cursor::AxisImpl;

} // namespace

// A member that is renamed, loses its const or gets another return type or argument list no longer
// matches its entry, since each entry spells out the whole declaration. The number beside a group
// is the count of its entries, so a pin added or dropped changes both.
TEST(PublishedInterface, SessionMembersKeepTheirNamesAndSignatures)
{
    // The connect members take a receiver and a const char*, the type that Qt's SLOT() macro
    // yields. Callers that pass such strings would no longer compile if these took member function
    // pointers instead.
    EXPECT_EQ(pinned(ZEL_PIN(Session, double, constantPrfPeriod, (), const),
                     ZEL_PIN(Session, bool, connectNewFrame, (QObject*, const char*)),
                     ZEL_PIN(Session, bool, connectFrameReceiver, (QObject*, const char*)),
                     ZEL_PIN(Session, bool, disconnectFrameReceiver, (QObject*, const char*)),
                     ZEL_PIN(Session, void, reconfigureDevice, ())),
              5);
    // setActual and setActualPositions have the same signature, so only the name tells them apart,
    // and each name needs its own entry.
    EXPECT_EQ(pinned(ZEL_PIN(Frame, bool, hasSuccessor, (), const), ZEL_PIN(Frame, bool, hasNewerFrame, (), const),
                     ZEL_PIN(EncoderPos, void, setActual, (const double&, const double&)),
                     ZEL_PIN(EncoderPos, void, setActualPositions, (const double&, const double&))),
              4);
    // Eleven cached getters, the scan comparison and the axis rule make 13. checkIfSameScan goes
    // through the static form because the address of a static member is a plain function pointer,
    // not a pointer to member.
    EXPECT_EQ(pinned(ZEL_PIN(CursorPos, int, cachedFocalLaw, (), const), ZEL_PIN(CursorPos, int, cachedSample, (), const),
                     ZEL_PIN(CursorPos, double, cachedAmplitude, (), const),
                     ZEL_PIN(CursorPos, double, cachedIndexEncoder, (), const),
                     ZEL_PIN(CursorPos, double, cachedScanEncoder, (), const),
                     ZEL_PIN(CursorPos, double, cachedX, (), const), ZEL_PIN(CursorPos, double, cachedY, (), const),
                     ZEL_PIN(CursorPos, double, cachedZ, (), const),
                     ZEL_PIN(CursorPos, double, cachedMetalPath, (), const),
                     ZEL_PIN(CursorPos, double, cachedAngle, (), const),
                     ZEL_PIN(CursorPos, bool, cachedInScanArea, (), const),
                     ZEL_PIN_STATIC(CursorPos, bool, checkIfSameScan, (const CursorPos*, const CursorPos*)),
                     ZEL_PIN(IndexAxisLeaf, bool, linksAcrossScans, (), const)),
              13);
    // annotationNames is pinned as returning a const reference; returning the list by value would
    // be a different signature and fail here.
    EXPECT_EQ(pinned(ZEL_PIN(DataCSVDoc, bool, versionAccepted, (), const),
                     ZEL_PIN(AnnotationTableCSVDoc, const QStringList&, annotationNames, (), const),
                     ZEL_PIN(Recorder, bool, isIdle, (), const), ZEL_PIN(Recorder, void, stopRecording, ())),
              4);
}

TEST(PublishedInterface, RecordingSlotsStandInTheirOrder)
{
    // The strings are Qt's normalized signatures, without spaces, const references or argument
    // names. moc numbers methods in the order of their declaration, so a slot declared between two
    // of these moves the index of those after it.
    expectSlots(Recorder::staticMetaObject,
                         {"beginNewRecording()", "storeFrame(zel::session::Frame)", "prepareDeleteLater()"}, Extent::Leading, Clones::Listed);
    expectSlots(Source::staticMetaObject,
                         {"initSourceForAcquisition()", "processNewFrame(zel::session::Frame)"}, Extent::Leading, Clones::Listed);
}

TEST(PublishedInterface, SessionVirtualsStandInTheirOrder)
{
    // With the usual C++ ABI, virtual functions take their table entries in the order of
    // declaration. A new operation put between two of these would shift the later ones for
    // subclasses already built.
    expectVirtualOrder("cursor::AxisImpl",
                       {ZEL_VIRTUAL(AxisImpl, void, link, (const CursorPos&, CursorPos&), const),
                        ZEL_VIRTUAL(AxisImpl, void, moveBy, (CursorPos&, double), const),
                        ZEL_VIRTUAL(AxisImpl, double, value, (const CursorPos&), const),
                        ZEL_VIRTUAL(AxisImpl, void, setValue, (CursorPos&, double), const),
                        ZEL_VIRTUAL(AxisImpl, zel::param::Leaf*, leafOf, (CursorPos&), const),
                        ZEL_VIRTUAL(AxisImpl, zel::param::Leaf*, userLeafOf, (CursorPos&), const),
                        ZEL_VIRTUAL(AxisImpl, double, step, (const CursorPos&), const)});
    // After the output leaf's operations: the axis, then the cross-scan rule.
    expectVirtualOrder("CursorPos::LeafLinkableAxis",
                       {ZEL_VIRTUAL(IndexAxisLeaf, zel::datatype::IntegerIndex, rounded,
                                    (const zel::datatype::IntegerIndex&), const),
                        ZEL_VIRTUAL(IndexAxisLeaf, int, axisKind, (), const),
                        ZEL_VIRTUAL(IndexAxisLeaf, bool, isCrossScanLinkable, (), const)});
    expectVirtualOrder("View", {ZEL_VIRTUAL(View, unsigned, xmlVersion, (), const),
                                ZEL_VIRTUAL(View, zel::enums::ViewType::Value, classEnum, (), const),
                                ZEL_VIRTUAL(View, bool, isUpstreamOf, (const View*), const)});
}

TEST(SessionMetaObject, SignalsAndSlotsStandInTheirPublishedOrder)
{
    // Callers reach these by index, the two empty voltage slots included.
    const QMetaObject& meta = Session::staticMetaObject;
    // moc puts signals before slots, whatever their order in the class. A method with a default
    // argument gets a second, shorter entry right after the full one, the pattern seen in
    // syncState(bool) and syncState(), and that entry takes an index too.
    expectMethods(meta, {
        "acquisitionStarting()", "newFrame(zel::session::Frame)", "stopRequested()", "error(QString,QString)",
        "constantPrfChanged(double)", "waitingForVoltage(bool)", "syncState(bool)", "syncState()",
        "asyncEmitStopRequested()", "verifyStorage()", "prepareAndSendNewFrame()", "handleSrfExpired()",
        "handleSetVoltageCompletion(QDBusPendingCallWatcher*)", "handleUtVoltageChanged(int)",
        "handlePaVoltageChanged(int)", "checkHvSupplyState(uint)", "toggleHoldTorture()", "holdTorture()",
        "injectEncoderPower()",
    }, Extent::Leading, Clones::Listed);
    // indexOfSlot counts the inherited methods as well, so methodOffset is taken off to get the
    // place within Session. Counting acquisitionStarting() as 0 and both syncState entries,
    // toggleHoldTorture() comes to 16.
    EXPECT_EQ(meta.indexOfSlot("toggleHoldTorture()") - meta.methodOffset(), 16);
}
