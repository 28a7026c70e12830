#pragma once

#include "datasource/steps/abstractstep.h"

#include <atomic>

namespace zel {
namespace datasource {

// The first step of an analysis pipeline: run() emits frames one after the
// other, each going through the whole chain before the next is read.
class Q_DECL_EXPORT Reader : public AbstractStep<ReaderSettings>
{
    Q_OBJECT

public:
    explicit Reader(QObject* parent = nullptr);
    Reader(QObject* parent, const ReaderSettings& settings);
    ~Reader() override;

    const char* inputSignature() const override { return FrameInput; }
    const char* outputSignature() const override { return FrameOutput; }

    virtual void run() = 0;

    // A flag, owned by the caller and set from any thread, that ends a run
    // before its next frame: a view that closes waits for one frame, not
    // for the whole file.
    void setCancelFlag(const std::atomic<bool>* flag) { mCancel = flag; }
    bool isCancelRequested() const { return mCancel && mCancel->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* mCancel = nullptr;
};

} // namespace datasource
} // namespace zel
