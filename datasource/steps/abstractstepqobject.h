#pragma once

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "vorl/framedata.h"

#include <QObject>

namespace zel {
namespace datasource {

// The signals, slots and connection rules every pipeline step shares. Steps
// are chained by direct connections on one thread, so one input call runs
// the whole chain, the final receiver included, before it returns. Steps
// never throw and report nothing: a frame or slice without result gives a
// null slice or no emission.
class Q_DECL_EXPORT AbstractStepQObject : public QObject
{
    Q_OBJECT

public:
    explicit AbstractStepQObject(QObject* parent = nullptr);
    ~AbstractStepQObject() override;

    // Connection texts of the three kinds ("1" slot, "2" signal).
    static const char* const SliceInput;
    static const char* const SliceListInput;
    static const char* const FrameInput;
    static const char* const SliceOutput;
    static const char* const SliceListOutput;
    static const char* const FrameOutput;

    virtual bool connectInput(QObject* sender, const char* signal);
    virtual bool connectInput(AbstractStepQObject* previous);
    virtual const char* inputSignature() const = 0;
    virtual int inputType() const;
    virtual bool connectOutput(QObject* receiver, const char* slot);
    virtual bool connectOutput(AbstractStepQObject* next);
    virtual const char* outputSignature() const = 0;
    virtual int outputType() const;

    // The kind code of a connection text: 1 slice, 2 slice list, 3 frame,
    // 0 other; texts are compared normalized (Qt drops "const &").
    static int inputKindOf(const char* signature);
    static int outputKindOf(const char* signature);

signals:
    void output(const zel::datasource::Slice& slice);
    void output(const zel::datasource::SliceList& slices);
    void output(const zel::vorl::FrameData& frame);
    void sliceProcessed(int nbrSlice);

public slots:
    virtual void input(const zel::datasource::Slice& slice);
    virtual void input(const zel::datasource::SliceList& slices);
    virtual void input(const zel::vorl::FrameData& frame);
};

} // namespace datasource
} // namespace zel
