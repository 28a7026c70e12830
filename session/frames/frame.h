#pragma once

#include "vorl/framedata.h"

#include <QByteArray>
#include <QEvent>
#include <QMetaType>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>

// A live frame of a session: a cheap counted handle to one acquired frame
// that every receiver (recorder, source, view threads) keeps as long as it
// needs the bytes. The device may reuse a frame's memory only after every
// handle to it and to every older frame is gone: frames are released in id
// order, and each release moves the device's reader position.

namespace zel::vorl {
class Device;
}

namespace zel::session {

class Session;

// What a frame knows of the session that produced it. The session clears
// it before it goes, so that a frame released later does nothing.
class FrameOwner
{
public:
    virtual ~FrameOwner() = default;
    virtual void frameReleased(quint64 id) = 0;
    virtual vorl::Device* frameDevice() const = 0;
};

struct FrameLink
{
    std::mutex mutex;
    FrameOwner* owner = nullptr; // under mutex
    std::atomic<int> liveFrames { 0 };
};

class FrameData
{
public:
    FrameData(quint64 id, const vorl::FrameData& data, std::shared_ptr<FrameLink> link);
    virtual ~FrameData();
    FrameData(const FrameData&) = delete;
    FrameData& operator=(const FrameData&) = delete;

    std::atomic<int> count { 0 };
    const quint64 id;
    const vorl::FrameData data;
    const std::shared_ptr<FrameLink> link; // null for the shared empty frame
    // The frame produced right after this one (a counted reference).
    std::atomic<FrameData*> next { nullptr };

    // One copy of the bytes for every receiver that lets the frame go but
    // keeps showing it: the first that asks makes it, the others share it
    // for as long as one of them holds it. Thread safe.
    std::shared_ptr<const QByteArray> settledCopy() const;

private:
    mutable std::mutex mSettledMutex;
    mutable std::weak_ptr<const QByteArray> mSettled;
};

class Frame
{
public:
    Frame();
    explicit Frame(FrameData* d);
    Frame(const Frame& other);
    Frame& operator=(const Frame& other);
    ~Frame();

    quint64 id() const { return d->id; }
    const vorl::FrameData& data() const { return d->data; }
    bool isEmpty() const { return d->id == 0; }
    // Whether the session has already produced a newer frame.
    bool hasNewerFrame() const { return d->next.load(std::memory_order_acquire) != nullptr; }
    bool hasSuccessor() const { return hasNewerFrame(); }
    // The frame's bytes as one copy that every receiver shares (see
    // FrameData::settledCopy); it outlives the frame.
    std::shared_ptr<const QByteArray> settledCopy() const { return d->settledCopy(); }
    // The device held by the frame's session; null once that session is gone.
    vorl::Device* device() const;

    // Makes `next` the frame after this one (this frame's record keeps it).
    void setNext(const Frame& next) const;
    FrameData* record() const { return d; }

private:
    static void release(FrameData* d);
    FrameData* d;
};

// A frame for a receiver in the session's own thread (type 5329): the
// session's event filter turns it into a call of the named slot.
class FrameEvent : public QEvent
{
public:
    static constexpr QEvent::Type FrameEventType = QEvent::Type(5329);
    FrameEvent(const Frame& frame, const QByteArray& slot, QObject* receiver);
    ~FrameEvent() override;

    const Frame frame;
    const QByteArray slot;
    const QPointer<QObject> receiver;
};

// The length of the frame's scan parts, walked with the frame codec; 0 for
// a frame whose parts are damaged or do not fit its bytes.
quint32 frameLength(const vorl::FrameData& data);
// The valid flag of the first scan part (0 for a frame too short to hold one).
bool isValidFrame(const vorl::FrameData& data);

} // namespace zel::session

Q_DECLARE_METATYPE(zel::session::Frame)
