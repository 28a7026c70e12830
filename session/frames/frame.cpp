#include "session/frames/frame.h"

#include <QVector>

namespace zel::session {

namespace {

// The shared empty frame lives for the whole run: its count never reaches 0.
FrameData* emptyRecord()
{
    static FrameData* const empty = [] {
        auto* d = new FrameData(0, vorl::FrameData(), nullptr);
        d->count.store(1);
        return d;
    }();
    return empty;
}

const int gFrameMetaType = qRegisterMetaType<Frame>("zel::session::Frame");

} // namespace

FrameData::FrameData(quint64 frameId, const vorl::FrameData& frameData, std::shared_ptr<FrameLink> owner)
    : id(frameId)
    , data(frameData)
    , link(std::move(owner))
{
    if (link)
        link->liveFrames.fetch_add(1, std::memory_order_acq_rel);
}

std::shared_ptr<const QByteArray> FrameData::settledCopy() const
{
    std::lock_guard<std::mutex> lock(mSettledMutex);
    std::shared_ptr<const QByteArray> copy = mSettled.lock();
    if (!copy) {
        copy = std::make_shared<const QByteArray>(data.data(), int(data.size()));
        mSettled = copy;
    }
    return copy;
}

FrameData::~FrameData() = default;

Frame::Frame()
    : d(emptyRecord())
{
    d->count.fetch_add(1, std::memory_order_relaxed);
}

// A frame is made on the scan thread and copied on the view threads out of
// Qt's event queue: the count's acquire-release steps make the record's
// contents visible with the copy on their own, whatever the queue does.
Frame::Frame(FrameData* data)
    : d(data ? data : emptyRecord())
{
    d->count.fetch_add(1, std::memory_order_acq_rel);
}

Frame::Frame(const Frame& other)
    : d(other.d)
{
    d->count.fetch_add(1, std::memory_order_acq_rel);
}

Frame& Frame::operator=(const Frame& other)
{
    if (other.d != d) {
        other.d->count.fetch_add(1, std::memory_order_acq_rel);
        release(d);
        d = other.d;
    }
    return *this;
}

Frame::~Frame()
{
    release(d);
}

void Frame::setNext(const Frame& next) const
{
    next.d->count.fetch_add(1, std::memory_order_relaxed);
    FrameData* old = d->next.exchange(next.d, std::memory_order_acq_rel);
    if (old)
        release(old);
}

vorl::Device* Frame::device() const
{
    if (!d->link)
        return nullptr;
    std::lock_guard<std::mutex> lock(d->link->mutex);
    return d->link->owner ? d->link->owner->frameDevice() : nullptr;
}

void Frame::release(FrameData* d)
{
    // Iterative: a long chain of released frames must not recurse.
    while (d && d->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        FrameData* next = d->next.exchange(nullptr, std::memory_order_acq_rel);
        if (d->link) {
            // The frame leaves the count of held frames before the owner
            // hears of it: told, the owner may shoot the next frame at once,
            // and a count read between the two would hold one frame too many.
            d->link->liveFrames.fetch_sub(1, std::memory_order_acq_rel);
            std::lock_guard<std::mutex> lock(d->link->mutex);
            if (d->link->owner)
                d->link->owner->frameReleased(d->id);
        }
        delete d;
        d = next;
    }
}

FrameEvent::FrameEvent(const Frame& f, const QByteArray& slotName, QObject* target)
    : QEvent(FrameEventType)
    , frame(f)
    , slot(slotName)
    , receiver(target)
{
}

FrameEvent::~FrameEvent() = default;

quint32 frameLength(const vorl::FrameData& data)
{
    QVector<vorl::FrameScan> scans;
    if (data.isNull() || !data.scans(&scans) || scans.isEmpty())
        return 0;
    quint64 length = 0;
    for (const vorl::FrameScan& scan : scans)
        length += scan.size;
    return length <= data.size() ? quint32(length) : 0;
}

bool isValidFrame(const vorl::FrameData& data)
{
    if (data.isNull() || data.size() < vorl::ScanHeader::Size)
        return false;
    return data.data()[48] != 0;
}

} // namespace zel::session
