/*
 * Connects pipeline steps by signature text and classifies such texts by the kind of data they
 * carry. Each step names its own input and output through virtual signatures, and the connect
 * methods join those to a neighbour with direct connections, so an emission runs the receiver
 * before it returns.
 */
#include "datasource/steps/abstractstepqobject.h"

#include "datasource/steps/steptypes.h"

#include <QMetaObject>

namespace zel {
namespace datasource {

// The leading digit is what Qt's SLOT() and SIGNAL() macros put before a signature, needed by the
// string form of connect(). Type names are fully qualified because Qt matches them as text.
const char* const AbstractStepQObject::SliceInput = "1input(const zel::datasource::Slice&)";
const char* const AbstractStepQObject::SliceListInput = "1input(const zel::datasource::SliceList&)";
const char* const AbstractStepQObject::FrameInput = "1input(const zel::vorl::FrameData&)";
const char* const AbstractStepQObject::SliceOutput = "2output(const zel::datasource::Slice&)";
const char* const AbstractStepQObject::SliceListOutput = "2output(const zel::datasource::SliceList&)";
const char* const AbstractStepQObject::FrameOutput = "2output(const zel::vorl::FrameData&)";

namespace {
int kindOf(const char* signature, const char* slice, const char* list, const char* frame)
{
    if (!signature)
        return KIND_OTHER;
    // Both sides are normalized, so spacing and "const &" do not matter. The leading digit still
    // counts: an output text passed to inputKindOf() gives KIND_OTHER.
    const QByteArray text = QMetaObject::normalizedSignature(signature);
    if (text == QMetaObject::normalizedSignature(slice))
        return KIND_SLICE;
    if (text == QMetaObject::normalizedSignature(list))
        return KIND_SLICE_LIST;
    if (text == QMetaObject::normalizedSignature(frame))
        return KIND_FRAME;
    return KIND_OTHER;
}
} // namespace

AbstractStepQObject::AbstractStepQObject(QObject* parent)
    : QObject(parent)
{
}

AbstractStepQObject::~AbstractStepQObject() = default;

int AbstractStepQObject::inputKindOf(const char* signature)
{
    return kindOf(signature, SliceInput, SliceListInput, FrameInput);
}

int AbstractStepQObject::outputKindOf(const char* signature)
{
    return kindOf(signature, SliceOutput, SliceListOutput, FrameOutput);
}

bool AbstractStepQObject::connectInput(QObject* sender, const char* signal)
{
    if (!sender || !signal)
        return false;
    return bool(QObject::connect(sender, signal, this, inputSignature(), Qt::DirectConnection));
}

bool AbstractStepQObject::connectInput(AbstractStepQObject* previous)
{
    if (!previous)
        return false;
    // Neighbours must agree on the kind: a slice list output does not fit a slice input, so
    // connect() fails and the result is false.
    return bool(QObject::connect(previous, previous->outputSignature(), this, inputSignature(), Qt::DirectConnection));
}

int AbstractStepQObject::inputType() const
{
    return inputKindOf(inputSignature());
}

bool AbstractStepQObject::connectOutput(QObject* receiver, const char* slot)
{
    if (!receiver || !slot)
        return false;
    return bool(QObject::connect(this, outputSignature(), receiver, slot, Qt::DirectConnection));
}

bool AbstractStepQObject::connectOutput(AbstractStepQObject* next)
{
    if (!next)
        return false;
    return bool(QObject::connect(this, outputSignature(), next, next->inputSignature(), Qt::DirectConnection));
}

int AbstractStepQObject::outputType() const
{
    return outputKindOf(outputSignature());
}

// Empty defaults let a step override just the overload it consumes; data of another kind is
// dropped without an emission.
void AbstractStepQObject::input(const Slice&) {}
void AbstractStepQObject::input(const SliceList&) {}
void AbstractStepQObject::input(const vorl::FrameData&) {}

} // namespace datasource
} // namespace zel
