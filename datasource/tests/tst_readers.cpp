/*
 * Runs recorded frames from a temporary storage file through readers, single steps and whole
 * pipelines. The fixture writes two frames with known peaks, closes the file and opens it again
 * read-only; the tests then cancel runs, close or cut the file in mid-run, or store frames that
 * cannot be walked. The later tests chain reader, extractor, transformers and cumulator in a step
 * list and check what reaches the receiver. The last one builds and runs such chains on a separate
 * thread, with the test thread waiting for each call to finish.
 */
#include "datasourcetest.h"

#include "datasource/cumulators/funnelcumulator.h"
#include "datasource/cumulators/positionbasedcumulator.h"
#include "datasource/cumulators/singlecumulator.h"
#include "datasource/cumulators/staticcumulator.h"
#include "datasource/extractors/beamextractor.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/readers/utdatafilereader.h"
#include "datasource/readers/vorlreader.h"
#include "datasource/slice/samplecodes.h"
#include "datasource/steps/steplist.h"
#include "datasource/transformers/absolutesignaltransformer.h"
#include "datasource/transformers/lwremovertransformer.h"
#include "datasource/transformers/softgaintransformer.h"
#include "dorvutils/storage.h"
#include "ylib/messagebox.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <future>
#include <memory>
#include <unistd.h>

using namespace zel::datasource;

namespace {
// Two scans per frame: a sectorial block of 8 beams x 64 samples and a
// TOFD-like block of 1 beam x 100 samples; frame f has its peak on beam f
// at sample 20 + f and sits at scan position 1000 x f.
QByteArray recordedFrame(quint32 f)
{
    dstest::Block sectorial;
    sectorial.beams = 8;
    sectorial.samples = 64;
    // The echo at sample 10 is tested first and is the same in each frame, so only the 8000 tells
    // frames apart: frame 1 has it on beam 1 at sample 21. The rest of a beam is flat at ten times
    // its number.
    sectorial.fill = [f](quint32 beam, quint32 j) -> qint16 {
        if (j == 10)
            return 3000; // the interface echo of every beam
        return beam == f && j == 20 + f ? 8000 : qint16(beam * 10);
    };
    dstest::Block tofd;
    tofd.beams = 1;
    tofd.samples = 100;
    tofd.fill = [f](quint32, quint32 j) { return qint16(j < 20 ? 500 + f : 100); };
    return dstest::frame({ sectorial, tofd }, qint32(1000 * f), 250);
}

class RecordedFile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.filePath("two-frames.utdata");
        zel::Storage writer(mPath, zel::Storage::ReadWriteTruncate);
        for (quint32 f = 0; f < 2; ++f)
            writer.setFrame(f, recordedFrame(f));
        writer.close(true);
        mStorage.open(mPath, zel::Storage::ReadOnly);
        ASSERT_TRUE(mStorage.isOpen());
    }

    ReaderSettings idsOf(const QList<quint32>& ids)
    {
        // The settings carry a pointer to the fixture's storage, not a storage of their own, so
        // closing mStorage reaches readers that were set up earlier.
        ReaderSettings s;
        s.storage = &mStorage;
        s.frameIds = ids;
        return s;
    }

    // Members are destroyed in reverse order, so the storage lets go of its file before the
    // directory is removed.
    QTemporaryDir mDir;
    QString mPath;
    zel::Storage mStorage;
};
} // namespace

TEST_F(RecordedFile, ACancelRequestEndsTheRunBeforeTheNextFrame)
{
    dstest::Receiver receiver;
    UtDataFileReader reader(nullptr, idsOf({ 0, 1, 0, 1 }));
    std::atomic<bool> cancel { false };
    reader.setCancelFlag(&cancel);
    // The receiver raises the flag on the first frame, as a closing view does.
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)),
        Qt::DirectConnection);
    QObject::connect(&reader, qOverload<const zel::vorl::FrameData&>(&UtDataFileReader::output), &receiver,
        [&](const zel::vorl::FrameData&) { cancel = true; }, Qt::DirectConnection);
    reader.run();
    EXPECT_EQ(receiver.frames.size(), 1);
    // The reader does not lower the flag itself. The second run hands on one frame, on which the
    // lambda raises the flag again, so the total goes from 1 to 2 and not to 5.
    cancel = false;
    reader.run();
    EXPECT_EQ(receiver.frames.size(), 2);
}

TEST_F(RecordedFile, ReaderEmitsOneFramePerIdAndNullForMissingOnes)
{
    dstest::Receiver receiver;
    // Id 99 is not in the file. It still yields an output, a null frame, so a receiver can match
    // outputs to ids by their order.
    UtDataFileReader reader(nullptr, idsOf({ 0, 1, 99 }));
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)),
        Qt::DirectConnection);
    reader.run();
    ASSERT_EQ(receiver.frames.size(), 3);
    EXPECT_EQ(receiver.frameBytes[0], recordedFrame(0));
    EXPECT_EQ(receiver.frameBytes[1], recordedFrame(1));
    EXPECT_TRUE(receiver.frames[2].isNull());

    receiver.frames.clear();
    reader.setSettings(idsOf({}));
    reader.run();
    VORLReader live(nullptr, idsOf({ 0, 1 }));
    QObject::connect(&live, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)));
    live.run();
    // A closed storage is treated differently from an unknown id: the run emits nothing at all,
    // not even a null frame. The list stays empty through the run without ids, the live reader and
    // this one.
    mStorage.close(false);
    reader.setSettings(idsOf({ 0 }));
    reader.run();
    EXPECT_TRUE(receiver.frames.isEmpty());
}

// The count of frames read grows by the frames taken from the file: not by
// ids the file lacks, not by those a cancelled or emptied run never reached.
TEST_F(RecordedFile, TheFramesReadCountOnlyFramesTakenFromTheFile)
{
    UtDataFileReader reader;
    std::atomic<bool> cancel { false };
    reader.setCancelFlag(&cancel);
    const struct
    {
        QList<quint32> ids;
        bool cancelled;
        quint64 read;
    } cases[] = {
        { { 0, 1 }, false, 2 },
        { { 0, 1, 99, 1 }, false, 3 },
        { { 99 }, false, 0 },
        { {}, false, 0 },
        { { 0, 1 }, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        cancel = c.cancelled;
        reader.setSettings(idsOf(c.ids));
        // The counter is static and shared by all readers of the process, so only the difference
        // over a run means anything. Repeated ids count each time: 0, 1, 99, 1 adds 3.
        const quint64 before = UtDataFileReader::framesRead();
        reader.run();
        EXPECT_EQ(UtDataFileReader::framesRead() - before, c.read);
    }
    // Readers on other threads add up.
    cancel = false;
    const quint64 before = UtDataFileReader::framesRead();
    std::vector<std::future<void>> runs;
    for (int i = 0; i < 4; ++i)
        runs.push_back(std::async(std::launch::async, [this] {
            UtDataFileReader own(nullptr, idsOf({ 0, 1, 0 }));
            own.run();
        }));
    // Waiting for each thread comes before the total is read, and get passes on an exception
    // thrown in a run. Four readers with three ids each add 12.
    for (auto& run : runs)
        run.get();
    EXPECT_EQ(UtDataFileReader::framesRead() - before, 12u);
}

TEST_F(RecordedFile, StoredFramesThatCannotBeWalkedComeOutNull)
{
    mStorage.close(false);
    zel::Storage writer(mPath, zel::Storage::ReadWrite);
    QByteArray nine = recordedFrame(0);
    // The block count at byte 4 becomes 9, which the block search refuses. The frame is present in
    // the storage, so the null output comes from checking its content and not from a failed
    // lookup.
    dstest::poke32(nine, 4, 9);
    writer.setFrame(0, nine);
    QByteArray cut = recordedFrame(1);
    dstest::poke32(cut, 16, 2047); // beams beyond the bytes
    writer.setFrame(1, cut);
    dstest::Receiver receiver;
    UtDataFileReader reader;
    ReaderSettings s;
    s.storage = &writer;
    s.frameIds = { 0, 1 };
    reader.setSettings(s);
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)));
    reader.run();
    ASSERT_EQ(receiver.frames.size(), 2);
    EXPECT_TRUE(receiver.frames[0].isNull());
    EXPECT_TRUE(receiver.frames[1].isNull());
}

TEST_F(RecordedFile, ClosingTheStorageDuringARunEndsItQuietly)
{
    dstest::Receiver receiver;
    UtDataFileReader reader(nullptr, idsOf({ 0, 1, 0, 1 }));
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)));
    // This slot is connected after the receiver's, so the receiver has frame 0 before the storage
    // closes. The three ids left produce neither null frames nor an exception; the run just stops.
    QObject::connect(
        &reader, QOverload<const zel::vorl::FrameData&>::of(&AbstractStepQObject::output), [this] { mStorage.close(false); });
    EXPECT_NO_THROW(reader.run());
    EXPECT_EQ(receiver.frames.size(), 1);
}

// Another process cuts the open file short: the reader hands on the frames
// still whole, tells the user once why the others are not shown, and ends its
// run without an exception, also at every later run.
TEST_F(RecordedFile, AFileCutShortWhileOpenIsReportedAndTheRunEnds)
{
    QList<zel::gui::MessageBox::Recorded> messages;
    // The recorder holds a reference to the local list, so it is taken out again below before the
    // list goes out of scope.
    zel::gui::MessageBox::setMessageRecorder(
        [&messages](const zel::gui::MessageBox::Recorded& m) { messages.append(m); });
    // The cut leaves frame 0 whole and takes away frame 1, as the byte comparison in the loop
    // confirms.
    const qint64 cutAt = 32 + recordedFrame(0).size();
    ASSERT_EQ(::truncate(QFile::encodeName(mPath).constData(), off_t(cutAt)), 0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        dstest::Receiver receiver;
        // Id 0 is asked for again after the lost frame, yet only one frame arrives: the run ends
        // at the first loss instead of skipping it. Each pass has a new reader and there is still
        // one message in total, so the memory of having told the user does not live in the reader.
        UtDataFileReader reader(nullptr, idsOf({ 0, 1, 0 }));
        QObject::connect(
            &reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)));
        EXPECT_NO_THROW(reader.run());
        ASSERT_EQ(receiver.frameBytes.size(), 1);
        EXPECT_EQ(receiver.frameBytes[0], recordedFrame(0));
    }
    zel::gui::MessageBox::setMessageRecorder({});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains(
        QStringLiteral("the file was cut short at %1 bytes while it was open: the frames past that are gone")
            .arg(cutAt)))
        << qPrintable(messages[0].text);
    EXPECT_TRUE(mStorage.isOpen());
}

TEST_F(RecordedFile, AFrameKeepsItsBytesWhileTheChainUsesIt)
{
    // The first slot closes the container before the receiver reads the
    // frame: the frame handed on stays whole all the same, and the run ends.
    UtDataFileReader reader(nullptr, idsOf({ 1, 0 }));
    QObject::connect(&reader, QOverload<const zel::vorl::FrameData&>::of(&AbstractStepQObject::output),
        [this] { mStorage.close(false); });
    dstest::Receiver receiver;
    // Slots run in the order they were connected, so the receiver copies the bytes only after the
    // lambda has closed the storage.
    QObject::connect(&reader, SIGNAL(output(zel::vorl::FrameData)), &receiver, SLOT(renderFrame(zel::vorl::FrameData)));
    EXPECT_NO_THROW(reader.run());
    ASSERT_EQ(receiver.frameBytes.size(), 1);
    EXPECT_EQ(receiver.frameBytes[0], recordedFrame(1));
}

// A cumulator lent the file's frames keeps the frame it shows rather than a
// copy of its slice, and the slice stays readable after the file closes.
TEST_F(RecordedFile, ALentCumulatorKeepsTheFileFrameInsteadOfACopy)
{
    for (const bool lend : { false, true }) {
        SCOPED_TRACE(lend);
        // The first pass closes the storage to test the kept slice, so the second has to open it
        // again.
        if (!mStorage.isOpen())
            mStorage.open(mPath, zel::Storage::ReadOnly);
        dstest::Receiver receiver;
        StepList list;
        // Frame 0 is read last, so it is the one that stays in the cumulator, which keeps a single
        // slice. The checks below therefore look for the peak of 8000 at sample 20 of beam 0.
        auto* reader = new UtDataFileReader(nullptr, idsOf({ 1, 0 }));
        list.append(reader);
        ExtractorSettings e;
        e.sampleCount = 8 * 64;
        list.append(new ScanExtractor(nullptr, e));
        auto* cumulator = new SingleCumulator;
        list.append(cumulator);
        if (lend)
            reader->lendFramesTo(cumulator);
        // The leading 1 is what Qt's SLOT macro puts before a signature; without it the text is
        // not recognised as a slot.
        ASSERT_TRUE(list.setOutput(&receiver, "1renderSlice(const zel::datasource::Slice&)"));
        list.connectSteps();
        list.runAnalysis();
        ASSERT_EQ(cumulator->slices().slices.size(), 1);
        const Slice kept = cumulator->slices().slices[0];
        // Without lending, the kept slice owns a copy of its samples; with lending it borrows them
        // and names a lender. Either way its samples are read only after the storage has been
        // closed.
        EXPECT_EQ(kept.ownsSamples(), !lend);
        EXPECT_EQ(kept.lender() != nullptr, lend);
        mStorage.close(false);
        ASSERT_EQ(receiver.slices.size(), 2);
        for (const Slice& slice : { kept, receiver.slices[1] }) {
            ASSERT_EQ(slice.sampleQty(), 512u);
            EXPECT_EQ(slice[10], 3000); // frame 0: the interface echo
            EXPECT_EQ(slice[20], 8000); // its peak on beam 0
            EXPECT_EQ(slice[64 + 30], 10);
        }
    }
}

TEST_F(RecordedFile, AnAnalysisRunStartsWithEmptyTransformersAndCumulator)
{
    dstest::Receiver receiver;
    StepList list;
    list.append(new UtDataFileReader(nullptr, idsOf({ 0, 1 })));
    ExtractorSettings e;
    e.scanIndex = 1;
    list.append(new BeamExtractor(nullptr, e));
    TransformerSettings t;
    t.lwRemovalActive = true;
    // A batch of three never fills in a run of two frames. Two runs bring four frames, so a list
    // would come out if the first run's frames were carried over.
    t.lwBatchSize = 3;
    list.append(new LWRemoverTransformer(nullptr, t));
    CumulatorSettings c;
    c.sliceQty = 1;
    list.append(new StaticCumulator(nullptr, c));
    ASSERT_TRUE(list.setOutput(&receiver, "1renderSliceList(const zel::datasource::SliceList&)"));
    list.connectSteps();
    list.runAnalysis();
    list.runAnalysis(); // without the reset, frame 0 of this run would complete the last run's batch
    EXPECT_TRUE(receiver.lists.isEmpty());
    // The transformer still holds this run's two frames. Steps are emptied when a run starts, not
    // when it ends.
    EXPECT_FALSE(static_cast<Transformer*>(list.at(2))->isEmpty());
    static_cast<Reader*>(list.at(0))->setSettings(idsOf({ 0, 1, 0 }));
    list.runAnalysis();
    ASSERT_EQ(receiver.lists.size(), 1);
    EXPECT_EQ(receiver.lists[0].slices[0][0], 500);
}

namespace {
// The view thread: builds the pipeline there, runs it by queued call and
// waits for the run to finish.
class ViewThread
{
public:
    ViewThread() { mThread.start(); }
    // The list and the receiver were created on the view thread and are destroyed there, since Qt
    // objects belong to the thread they live on. This has to come before quit: once the event loop
    // has ended, a queued call would not run and the wait would not return.
    ~ViewThread()
    {
        onThread([this] {
            mList.reset();
            mReceiver.reset();
        });
        mThread.quit();
        mThread.wait();
    }

    void onThread(const std::function<void()>& work)
    {
        // The context object lives on the view thread, so the call is queued to its event loop
        // instead of running here. The caller blocks until the work is done, which is why the
        // lambdas may capture locals by reference and why the context may be destroyed on return.
        QObject context;
        context.moveToThread(&mThread);
        // A standard promise, not a Qt semaphore: ThreadSanitizer sees the
        // hand-back through it.
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        QMetaObject::invokeMethod(&context, [&] {
            work();
            done.set_value();
        });
        finished.wait();
    }

    void build(const QList<const StepCreator*>& creators, const ReaderSettings& reader,
        const ExtractorSettings& extractor, const TransformerSettings& transformer, const CumulatorSettings& cumulator)
    {
        onThread([&] {
            mReceiver.reset(new dstest::Receiver);
            mList.reset(new StepList);
            mList->append(new UtDataFileReader);
            for (const StepCreator* c : creators)
                mList->append(c->create(nullptr));
            // The last step decides which receiver slot fits: an output type of 2 means slice
            // lists, otherwise single slices.
            const bool lists = mList->last()->outputType() == 2;
            EXPECT_TRUE(mList->setOutput(mReceiver.get(),
                lists ? "1renderSliceList(const zel::datasource::SliceList&)"
                      : "1renderSlice(const zel::datasource::Slice&)"));
            mList->connectSteps();
            static_cast<Reader*>(mList->at(0))->setSettings(reader);
            static_cast<Extractor*>(mList->at(1))->setSettings(extractor);
            // The casts rely on the order in the list: reader at 0, extractor at 1, cumulator last
            // and transformers between them. Each transformer gets the same settings, and a chain
            // without any skips the loop.
            for (int i = 2; i + 1 < mList->size(); ++i)
                static_cast<Transformer*>(mList->at(i))->setSettings(transformer);
            static_cast<Cumulator*>(mList->last())->setSettings(cumulator);
        });
    }

    void run() { onThread([this] { mList->runAnalysis(); }); }

    QThread mThread;
    std::unique_ptr<StepList> mList;
    std::unique_ptr<dstest::Receiver> mReceiver;
};
} // namespace

TEST_F(RecordedFile, EveryChainOfTheViewsRunsOnTheViewThread)
{
    TransformerSettings gain;
    // A gain of 6 dB is a factor of 10^(6/20), about 1.9953. So 8000 becomes 15962, 10 becomes 20
    // and 20 becomes 40 after rounding, all well inside the amplitude limits.
    gain.softGain = 6.0;
    gain.maxAmplitude = SAMPLE_MAX;
    gain.minAmplitude = -SAMPLE_MAX;

    struct Chain
    {
        const char* what;
        QList<const StepCreator*> creators;
        std::function<void(ExtractorSettings&, TransformerSettings&, CumulatorSettings&)> set;
        std::function<void(const dstest::Receiver&)> check;
    };
    const Chain chains[] = {
        { "merged C-scan",
            { SpaceEnvelopeZoneExtractor::creator(), SoftGainTransformer::creator(), PositionBasedCumulator::creator() },
            [](ExtractorSettings& e, TransformerSettings&, CumulatorSettings& c) {
                for (qint32 b = 0; b < 8; ++b) {
                    BucketStripe stripe;
                    // Starting at 15 leaves out the interface echo at sample 10, whose 3000 would
                    // otherwise win on each beam without a peak. One stripe per beam gives one
                    // output sample per beam, so column b is beam b.
                    for (qint32 j = 15; j < 40; ++j)
                        stripe.indices.append(b * 64 + j);
                    e.stripes.append(stripe);
                }
                c.sliceQty = 2;
                c.lastRow = 1;
                // With a scan step of 1.0, frame 0 at position 0 lands in row 0 and frame 1 at
                // position 1000 in row 1.
                c.scanStep = 1.0;
                c.columnQty = 8;
                c.indexStep = 1.0;
                c.indexLength = 1.0;
            },
            [](const dstest::Receiver& r) {
                ASSERT_FALSE(r.lists.isEmpty());
                const SliceList grid = r.lists.last();
                ASSERT_EQ(grid.slices.size(), 2);
                EXPECT_EQ(grid.receivedQty, 2);
                EXPECT_EQ(grid.slices[0][0], 15962); // 8000 + 6 dB, frame 0 beam 0
                EXPECT_EQ(grid.slices[1][1], 15962);
                EXPECT_EQ(grid.slices[1][2], 40); // 20 + 6 dB
            } },
        { "TOFD",
            { BeamExtractor::creator(), SoftGainTransformer::creator(), LWRemoverTransformer::creator(),
                FunnelCumulator::creator() },
            [](ExtractorSettings& e, TransformerSettings& t, CumulatorSettings& c) {
                e.scanIndex = 1;
                t.softGain = 0.0;
                t.lwRemovalActive = true;
                t.lwBatchSize = 2;
                t.ascanRange = 100.0;
                t.ascanSpacing = 1.0;
                // At a spacing of 1 this zone covers the first 20 samples, where the fixture holds
                // 500 + f. Both frames have the same 500 taken off there, while sample 50 lies
                // behind the zone and keeps its 100.
                t.lwRemovalZoneRange = 20.0;
                t.lwRemovalThreshold = 50.0;
                c.sliceQty = 2;
            },
            [](const dstest::Receiver& r) {
                ASSERT_EQ(r.lists.size(), 1);
                ASSERT_EQ(r.lists[0].slices.size(), 2);
                EXPECT_EQ(r.lists[0].slices[0][5], 0); // 500 - 500
                EXPECT_EQ(r.lists[0].slices[1][5], 1); // 501 - 500
                EXPECT_EQ(r.lists[0].slices[1][50], 100);
            } },
        { "thickness B-scan",
            { DepthThresholdBeamExtractor::creator(), SoftGainTransformer::creator(), StaticCumulator::creator() },
            [](ExtractorSettings& e, TransformerSettings&, CumulatorSettings& c) {
                e.beamCount = 8;
                e.firstGate.enabled = true;
                // This window holds the interface echo of 3000 at sample 10. The second one, from
                // 15 to 40, holds the peak of 8000 at 20 + f. Frame 1 has its peak on beam 1, at a
                // depth of 21 - 10 = 11, so the selected beam 0 has none.
                e.firstGate.first = 5;
                e.firstGate.last = 12;
                e.firstGate.threshold = 1000;
                e.secondGate.first = 15;
                e.secondGate.last = 40;
                e.secondGate.threshold = 5000;
                c.sliceQty = 2;
            },
            [](const dstest::Receiver& r) {
                ASSERT_EQ(r.lists.size(), 1);
                ASSERT_EQ(r.lists[0].slices.size(), 2);
                EXPECT_EQ(r.lists[0].slices[0].depthStats().windowLength, 10); // 20 - 10
                EXPECT_EQ(r.lists[0].slices[1].depthStats().missing, true); // beam 0 has no echo in frame 1
                EXPECT_EQ(r.lists[0].slices[1].depthStats().maxDepth, 11);
            } },
        { "calibration curve",
            { SpaceEnvelopeZoneExtractor::creator(), AbsoluteSignalTransformer::creator(),
                SoftGainTransformer::creator(), SingleCumulator::creator() },
            [](ExtractorSettings& e, TransformerSettings&, CumulatorSettings&) {
                // The stripe sets beam 1, sample 21 against beam 0, sample 5, which is always 0.
                // The first wins in both frames, with 10 and then 8000, and its index 85 must come
                // back as the peak index.
                e.stripes.append(BucketStripe({ 64 + 21, 5 }));
            },
            [](const dstest::Receiver& r) {
                ASSERT_EQ(r.slices.size(), 2);
                EXPECT_EQ(r.slices[0][0], 20); // 10 + 6 dB
                EXPECT_EQ(r.slices[1][0], 15962);
                EXPECT_EQ(r.slices[1].peakIndices(), QVector<qint32>({ 64 + 21 }));
            } },
        { "sectorial scan",
            { ScanExtractor::creator(), SoftGainTransformer::creator(), SingleCumulator::creator() },
            [](ExtractorSettings& e, TransformerSettings&, CumulatorSettings&) { e.sampleCount = 8 * 64; },
            [](const dstest::Receiver& r) {
                ASSERT_EQ(r.slices.size(), 2);
                EXPECT_EQ(r.slices[1].sampleQty(), 512u);
                EXPECT_EQ(r.slices[1][64 + 21], 15962);
                EXPECT_EQ(r.slices[1].scanPosition(), 1000);
                EXPECT_EQ(r.slices[1].indexPosition(), 250);
                EXPECT_TRUE(r.slices[1].ownsSamples()); // kept valid after the run
            } },
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.what);
        ExtractorSettings e;
        // Each chain starts from the shared gain and its set function changes only what it needs;
        // the TOFD chain puts the gain back to 0.
        TransformerSettings t = gain;
        CumulatorSettings c;
        chain.set(e, t, c);
        ViewThread view;
        view.build(chain.creators, idsOf({ 0, 1 }), e, t, c);
        view.run();
        ASSERT_TRUE(view.mReceiver);
        EXPECT_EQ(view.mReceiver->lastThread, &view.mThread);
        // The receiver is filled on the view thread but read here, which is in order because run
        // has already waited for the end. A failed ASSERT leaves only the check lambda, so the
        // chains after it still run.
        chain.check(*view.mReceiver);
    }
}
