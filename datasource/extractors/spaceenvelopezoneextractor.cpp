#include "datasource/extractors/spaceenvelopezoneextractor.h"

#include "datasource/slice/samplecodes.h"
#include "datasource/slice/samplesearch.h"
#include "datasource/extractors/stripemaximum.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>

namespace zel {
namespace datasource {

SpaceEnvelopeZoneExtractor::SpaceEnvelopeZoneExtractor(QObject* parent)
    : Extractor(parent)
{
}

SpaceEnvelopeZoneExtractor::SpaceEnvelopeZoneExtractor(QObject* parent, const ExtractorSettings& settings)
    : Extractor(parent, settings)
{
    findRuns();
}

void SpaceEnvelopeZoneExtractor::setSettings(const ExtractorSettings& settings)
{
    Extractor::setSettings(settings);
    findRuns();
}

void SpaceEnvelopeZoneExtractor::findRuns()
{
    mRuns.clear();
    mRuns.reserve(mSettings.stripes.size());
    for (const BucketStripe& stripe : qAsConst(mSettings.stripes))
        mRuns.append(stripeRunOf(stripe));
}

SpaceEnvelopeZoneExtractor::~SpaceEnvelopeZoneExtractor() = default;

const ExtractorStepCreator* SpaceEnvelopeZoneExtractor::creator()
{
    static const ExtractorStepCreatorT<SpaceEnvelopeZoneExtractor, SpaceEnvelopeZoneExtractorType> instance;
    return &instance;
}

namespace {
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#else
inline void __tsan_acquire(void*) {}
inline void __tsan_release(void*) {}
#endif

// The pool's half of the stripes. Qt hands the task to its thread inside
// its own (uninstrumented) queue, so the hand-off is announced to the
// thread checker here; completion travels through a standard future.
// Whoever claims the half first reduces it: a view thread done with its own
// half before the pool has started the task does the other half as well,
// rather than wait for a busy pool; the task then finds it claimed.
class StripeTask : public QRunnable
{
public:
    using Work = std::function<void()>;
    explicit StripeTask(Work work)
        : mShared(std::make_shared<Shared>())
        , mWork(std::move(work))
    {
        setAutoDelete(true);
    }
    std::future<void> finished() { return mShared->done.get_future(); }
    // The claim of the calling thread, after its own half.
    std::shared_ptr<std::atomic<bool>> claim() { return { mShared, &mShared->claimed }; }
    void run() override
    {
        __tsan_acquire(this);
        try {
            if (!mShared->claimed.exchange(true))
                mWork();
        } catch (...) {
            // Nothing thrown may leave a worker; the half stays as sized.
        }
        mShared->done.set_value();
    }

private:
    struct Shared
    {
        std::atomic<bool> claimed { false };
        std::promise<void> done;
    };
    std::shared_ptr<Shared> mShared;
    Work mWork;
};
} // namespace

void SpaceEnvelopeZoneExtractor::reduceStripes(const SliceThreadData& part, const qint16* scan,
    quint32 scanSamples, const QVector<qint32>& interfaces, const QList<BucketStripe>& stripes, qint16* values,
    qint32* peakIndices, const QVector<StripeRun>* runs)
{
    const QVector<qint32>* tracked = interfaces.isEmpty() ? nullptr : &interfaces;
    const bool useRuns = !tracked && runs && runs->size() == stripes.size();
    for (qint32 i = part.firstStripe; i < part.endStripe; ++i) {
        const BucketStripeMax m = useRuns && runs->at(i).contiguous
            ? runMaximum(runs->at(i), scan, scanSamples)
            : stripeMaximum(stripes.at(i), scan, scanSamples, quint32(part.samplesPerBeam), tracked);
        values[i] = m.value;
        peakIndices[i] = m.index;
    }
}

void SpaceEnvelopeZoneExtractor::input(const vorl::FrameData& frame)
{
    vorl::FrameScan block;
    if (!locate(frame, &block) || mSettings.stripes.isEmpty()) {
        emit output(Slice());
        return;
    }
    const quint32 L = block.header.samplesOut();
    const quint32 scanSamples = block.header.beamQty * L;
    const qint16* scan = beamSamples(block, 0);
    const QVector<qint32> interfaces = detectInterface(block);
    const qint32 m = mSettings.stripes.size();
    Slice out(quint32(m), block.header.scanAxisPosition, block.header.indexAxisPosition);
    // Both buffers are sized and detached here, before the split: the
    // workers write through these pointers only, never through a setter.
    qint16* values = out.data();
    qint32* peaks = out.peakIndicesData();
    SliceThreadData first { 0, m / 2, qint32(block.header.beamQty), qint32(L) };
    SliceThreadData second { m / 2, m, qint32(block.header.beamQty), qint32(L) };
    const QList<BucketStripe>& stripes = mSettings.stripes;
    const QVector<StripeRun>* runs = &mRuns;
    std::future<void> pooled;
    std::shared_ptr<std::atomic<bool>> claimed;
    auto firstHalf = [=, &interfaces, &stripes] {
        reduceStripes(first, scan, scanSamples, interfaces, stripes, values, peaks, runs);
    };
    if (first.endStripe > first.firstStripe) {
        // The task's work is used only before it is claimed, while this
        // thread waits: the references it holds are still valid then.
        auto* task = new StripeTask(firstHalf);
        pooled = task->finished();
        claimed = task->claim();
        __tsan_release(task);
        QThreadPool::globalInstance()->start(task);
    }
    reduceStripes(second, scan, scanSamples, interfaces, stripes, values, peaks, runs);
    if (claimed && !claimed->exchange(true))
        firstHalf();
    else if (pooled.valid())
        pooled.wait();
    emit output(out);
}

} // namespace datasource
} // namespace zel
