#pragma once

#include "datasource/steps/abstractstep.h"

#include <QByteArray>

#include <memory>

namespace zel {
namespace datasource {

// The record a live frame's bytes live in, lent to a cumulator for one
// input: a borrowed slice within [begin, begin + size) is kept by holding
// keeper (which keeps the bytes valid and unchanged) instead of by a copy.
struct FrameLender
{
    std::shared_ptr<const void> keeper;
    const char* begin = nullptr;
    quint64 size = 0;

    // Whether the slice borrows its samples from the lent bytes.
    bool lends(const Slice& slice) const;
    // The lender of the whole of a byte array, kept by `bytes`.
    static FrameLender of(const std::shared_ptr<const QByteArray>& bytes)
    {
        FrameLender lender;
        lender.keeper = bytes;
        lender.begin = bytes->constData();
        lender.size = quint64(bytes->size());
        return lender;
    }
};

// Gives every slice of the list that holds a frame other than the one kept
// by `current` (null: any frame) its own samples; true when one changed.
Q_DECL_EXPORT bool ownSamplesOfOtherFrames(SliceList& list, const void* current);
// Whether a slice of the list borrows from the frame lent by `from`.
Q_DECL_EXPORT bool holdsLentFrame(const SliceList& list, const FrameLender& from);
// Moves every slice of the list that borrows from the frame lent by `from`
// onto the same bytes in `to` (a copy of that frame); true when one moved.
Q_DECL_EXPORT bool moveLentSamples(SliceList& list, const FrameLender& from, const FrameLender& to);

// The last step of a pipeline: collects slices and decides what the view
// receives. Its state can be re-emitted without new input, so that a view
// redraws from what was cumulated.
class Q_DECL_EXPORT Cumulator : public AbstractStep<CumulatorSettings>
{
    Q_OBJECT

public:
    explicit Cumulator(QObject* parent = nullptr);
    Cumulator(QObject* parent, const CumulatorSettings& settings);
    ~Cumulator() override;

    const char* inputSignature() const override { return SliceInput; }

    // Empties the collected slices and the received counter; the list's
    // received and expected counts stay.
    virtual void reset();
    bool isEmpty() const { return mSlices.slices.isEmpty(); }
    // The whole list (output kind 2) or its first slice (kind 1); nothing
    // when empty.
    void emitState();

    const SliceList& slices() const { return mSlices; }

    // The frame the next inputs borrow from, until another (or none) is
    // lent: a cumulator that keeps one slice may keep the frame instead of
    // a copy of it.
    void lendFrame(const FrameLender& lender) { mLender = lender; }
    // Gives every slice it keeps its own samples unless it holds the frame
    // kept by `current` (null: any frame), so that it keeps no older frame
    // (the frame's owner waits for it, or no newer frame comes to replace
    // it).
    void releaseFramesBut(const void* current);
    // Whether a slice it keeps borrows from the frame lent by `from`, and
    // moves such slices onto the same bytes in `to`.
    bool holdsFrame(const FrameLender& from) const { return holdsLentFrame(mSlices, from); }
    void moveFrame(const FrameLender& from, const FrameLender& to) { moveLentSamples(mSlices, from, to); }

protected:
    // Appends an owned, unshared copy of the slice.
    void appendDetached(const Slice& slice);

    SliceList mSlices;
    quint32 mReceived = 0;
    FrameLender mLender;
};

} // namespace datasource
} // namespace zel
