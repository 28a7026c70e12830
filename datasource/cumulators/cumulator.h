#pragma once

#include "datasource/steps/abstractstep.h"

namespace zel {
namespace datasource {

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
    quint32 receivedCount() const { return mReceived; }

protected:
    // Appends an owned, unshared copy of the slice.
    void appendDetached(const Slice& slice);

    SliceList mSlices;
    quint32 mReceived = 0;
};

} // namespace datasource
} // namespace zel
