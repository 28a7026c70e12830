/*
 * Checks how processing steps are created, chained and configured. The first test builds steps
 * through their creators and compares the kinds they report: 1 for a slice, 2 for a slice list, 3
 * for a frame, 0 for a type that is none of these. The next two wire a StepList between a sender
 * and a receiver: setInput and setOutput name the ends, and connectSteps makes the connections, so
 * it has to run again after an end changes. The last two cover settings: their delivery to a step
 * living on another thread, and the rule that makes an iftGate valid.
 */
#include "datasourcetest.h"

#include "datasource/cumulators/funnelcumulator.h"
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/cumulators/timebasedcumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/extractors/timeandspaceenvelopezoneextractor.h"
#include "datasource/extractors/timeenvelopezoneextractor.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/readers/vorlreader.h"
#include "datasource/steps/steplist.h"
#include "datasource/transformers/absolutesignaltransformer.h"
#include "datasource/transformers/lwremovertransformer.h"
#include "datasource/transformers/softgaintransformer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace zel::datasource;

TEST(Steps, KindCodesAndCreatorsOfEveryStep)
{
    struct Case
    {
        const StepCreator* creator;
        const char* className;
        int input;
        int output;
        // Extractors and cumulators number their types separately, so 0 belongs to both
        // ScanExtractor and TimeBasedCumulator.
        int type; // -1: no type id
    };
    const Case cases[] = {
        { UtDataFileReader::creator(), "zel::datasource::UtDataFileReader", 3, 3, -1 },
        { VORLReader::creator(), "zel::datasource::VORLReader", 3, 3, -1 },
        { ScanExtractor::creator(), "zel::datasource::ScanExtractor", 3, 1, 0 },
        { BeamExtractor::creator(), "zel::datasource::BeamExtractor", 3, 1, 1 },
        { DepthThresholdBeamExtractor::creator(), "zel::datasource::DepthThresholdBeamExtractor", 3, 1, 2 },
        { SpaceEnvelopeZoneExtractor::creator(), "zel::datasource::SpaceEnvelopeZoneExtractor", 3, 1, 3 },
        { SpaceGatedZoneEnvelopeExtractor::creator(), "zel::datasource::SpaceGatedZoneEnvelopeExtractor", 3, 1, 4 },
        { TimeEnvelopeZoneExtractor::creator(), "zel::datasource::TimeEnvelopeZoneExtractor", 3, 2, 5 },
        { TimeAndSpaceEnvelopeZoneExtractor::creator(), "zel::datasource::TimeAndSpaceEnvelopeZoneExtractor", 3, 1, 6 },
        { SoftGainTransformer::creator(), "zel::datasource::SoftGainTransformer", 1, 1, -1 },
        { LWRemoverTransformer::creator(), "zel::datasource::LWRemoverTransformer", 1, 1, -1 },
        { AbsoluteSignalTransformer::creator(), "zel::datasource::AbsoluteSignalTransformer", 1, 1, -1 },
        { TimeBasedCumulator::creator(), "zel::datasource::TimeBasedCumulator", 1, 2, 0 },
        { PositionBasedCumulator::creator(), "zel::datasource::PositionBasedCumulator", 1, 2, 1 },
        { SingleCumulator::creator(), "zel::datasource::SingleCumulator", 1, 1, 2 },
        { StaticCumulator::creator(), "zel::datasource::StaticCumulator", 1, 2, 3 },
        { FunnelCumulator::creator(), "zel::datasource::FunnelCumulator", 1, 2, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Created with nullptr, the step is owned by the unique_ptr alone and is deleted at the
        // end of each pass.
        std::unique_ptr<AbstractStepQObject> step(c.creator->create(nullptr));
        ASSERT_TRUE(step);
        EXPECT_STREQ(step->metaObject()->className(), c.className);
        EXPECT_EQ(step->inputType(), c.input);
        EXPECT_EQ(step->outputType(), c.output);
        // The family of the creator decides whose type() is compared; a creator of neither family
        // has to carry -1 in the table.
        if (auto* e = dynamic_cast<const ExtractorStepCreator*>(c.creator))
            EXPECT_EQ(int(e->type()), c.type);
        else if (auto* k = dynamic_cast<const CumulatorStepCreator*>(c.creator))
            EXPECT_EQ(int(k->type()), c.type);
        else
            EXPECT_EQ(c.type, -1);
    }
    // The leading digit is the code Qt's SLOT (1) and SIGNAL (2) macros put before a signature;
    // the kind follows from the argument type.
    EXPECT_EQ(AbstractStepQObject::inputKindOf("1input(zel::datasource::SliceList)"), 2);
    EXPECT_EQ(AbstractStepQObject::outputKindOf("2output(int)"), 0);
}

TEST(Steps, AThreeStepListReachesTheReceiverBeforeInputReturns)
{
    dstest::Receiver receiver;
    // A QPointer turns null when its object is destroyed, so the steps can be checked after the
    // list is gone without touching freed memory.
    QPointer<AbstractStepQObject> steps[3];
    {
        StepList list;
        list.append(steps[0] = new BeamExtractor);
        list.append(steps[1] = new SoftGainTransformer);
        list.append(steps[2] = new SingleCumulator);
        ASSERT_TRUE(list.setOutput(&receiver, "1renderSlice(const zel::datasource::Slice&)"));
        list.connectSteps();
        const QByteArray bytes = dstest::frameOf(1, { 5, 6, 7 }, 1, 2);
        list.first()->input(dstest::view(bytes));
        // No event loop runs in this test, so a queued connection anywhere in the chain would
        // leave the receiver empty here.
        ASSERT_EQ(receiver.slices.size(), 1);
        EXPECT_EQ(dstest::samplesOf(receiver.slices[0]), QVector<qint16>({ 5, 6, 7 }));

        // A slot the receiver lacks: false, and connectSteps connects no output.
        EXPECT_FALSE(list.setOutput(&receiver, "1renderNothing(const zel::datasource::Slice&)"));
        // This call must also drop the output connection made by the first one; otherwise the next
        // frame would raise the count to 2.
        list.connectSteps();
        list.first()->input(dstest::view(bytes));
        EXPECT_EQ(receiver.slices.size(), 1);
    }
    for (const auto& step : steps)
        EXPECT_TRUE(step.isNull()); // deleting the list deleted its steps
}

TEST(Steps, InputSenderIsRememberedAndReconnected)
{
    dstest::Receiver receiver;
    ScanExtractor source; // any object with a frame output
    StepList list;
    list.append(new BeamExtractor);
    list.append(new SingleCumulator);
    EXPECT_FALSE(list.setInput(&source, "2output(const zel::vorl::Nothing&)"));
    // The list begins with a BeamExtractor, whose input kind is 3, so a slice signal is refused
    // just like an unknown one.
    EXPECT_FALSE(list.setInput(&source, "2output(const zel::datasource::Slice&)"));
    ASSERT_TRUE(list.setOutput(&receiver, "1renderSlice(const zel::datasource::Slice&)"));
    UtDataFileReader frames;
    ASSERT_TRUE(list.setInput(&frames, "2output(const zel::vorl::FrameData&)"));
    list.connectSteps();
    list.connectSteps(); // twice: still one connection each
    const QByteArray bytes = dstest::frameOf(1, { 1, 2 });
    // The reader serves only as a sender: emitting its signal by hand needs no data file. A
    // doubled connection would show up as a second slice.
    emit frames.output(dstest::view(bytes));
    EXPECT_EQ(receiver.slices.size(), 1);
}

namespace {
// A Q_OBJECT class defined in a source file needs the moc output included at the end of that file,
// or the signal has no body to link against.
class SettingsSender : public QObject
{
    Q_OBJECT
signals:
    void cumulatorSettings(const zel::datasource::CumulatorSettings& settings);
};
} // namespace

TEST(Steps, SettingsReachAStepOnAnotherThreadByQueuedCall)
{
    QThread viewThread;
    viewThread.start();
    auto* step = new StaticCumulator;
    // moveToThread needs an object without a parent and has to be called from the thread the
    // object lives on now.
    step->moveToThread(&viewThread);
    SettingsSender sender;
    QSemaphore applied;
    QThread* appliedOn = nullptr;
    // With step as the context object and a queued connection, the lambda runs in the event loop
    // of viewThread, not inside the emit.
    QObject::connect(&sender, &SettingsSender::cumulatorSettings, step,
        [&, step](const CumulatorSettings& s) {
            step->setSettings(s);
            appliedOn = QThread::currentThread();
            applied.release();
        },
        Qt::QueuedConnection);
    CumulatorSettings settings;
    settings.sliceQty = 17;
    emit sender.cumulatorSettings(settings);
    // Acquiring what the lambda released also orders its writes before the reads below, so
    // appliedOn needs no lock. The wait is limited to 5 seconds.
    ASSERT_TRUE(applied.tryAcquire(1, 5000));
    EXPECT_EQ(step->settings()->sliceQty, 17);
    EXPECT_EQ(appliedOn, &viewThread);
    // The step is deleted on its own thread, and this has to happen before quit(), because the
    // call needs a running event loop. The blocking call returns only once the step is gone.
    QMetaObject::invokeMethod(step, [step] { delete step; }, Qt::BlockingQueuedConnection);
    viewThread.quit();
    viewThread.wait();
}

TEST(Steps, ExtractorSettingsValidity)
{
    struct Case
    {
        bool enabled;
        quint32 first, last, reference;
        bool valid;
    };
    // An enabled gate needs first not above last, and a reference that is 0 or lies within first
    // to last, both ends included. With 10 to 50, a reference of 60 fails, while 0 passes although
    // it is below 10. A disabled gate is not checked at all.
    const Case cases[] = {
        { true, 100, 50, 0, false },
        { true, 10, 50, 60, false },
        { true, 10, 50, 0, true },
        { true, 10, 50, 10, true },
        { true, 10, 50, 50, true },
        { false, 100, 50, 60, true },
    };
    for (const Case& c : cases) {
        ExtractorSettings s;
        s.iftGate.enabled = c.enabled;
        s.iftGate.first = c.first;
        s.iftGate.last = c.last;
        s.iftGate.reference = c.reference;
        EXPECT_EQ(s.isValid(), c.valid) << c.first << " " << c.last << " " << c.reference;
    }
    const ExtractorSettings defaults;
    EXPECT_FALSE(defaults.iftGate.enabled);
    EXPECT_EQ(defaults.iftGate.mode, 1u);
    EXPECT_TRUE(defaults.secondGate.enabled);
    EXPECT_FALSE(defaults.firstGate.enabled);
}

#include "tst_steps.moc"
