#pragma once

#include "datasource/steps/abstractstep.h"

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
};

} // namespace datasource
} // namespace zel
