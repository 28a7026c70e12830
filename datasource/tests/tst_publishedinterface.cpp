// The published interface of the data-source pipeline: a step's signals,
// slots and virtual operations in the order that peers and the step classes
// rely on. A clean-up that removes or reorders one of them fails here.
#include "datasource/steps/abstractstepqobject.h"

#include "testsupport/publishedinterface.h"

#include <gtest/gtest.h>

using zel::datasource::AbstractStepQObject;
using namespace zel::test;

namespace {

using zel::datasource::Slice;
using zel::datasource::SliceList;
using zel::vorl::FrameData;

} // namespace

TEST(PublishedInterface, StepSignalsAndSlotsStandInTheirOrder)
{
    // These are normalised signatures, as moc stores them: a const Slice& parameter is written as
    // plain Slice. Connections made by string are looked up by this text, so a changed parameter
    // type breaks them at run time and not when compiling. Moc lists signals ahead of slots, which
    // puts the output overloads before the input ones.
    expectMethods(AbstractStepQObject::staticMetaObject,
                        {"output(zel::datasource::Slice)", "output(zel::datasource::SliceList)",
                         "output(zel::vorl::FrameData)", "sliceProcessed(int)", "input(zel::datasource::Slice)",
                         "input(zel::datasource::SliceList)", "input(zel::vorl::FrameData)"}, Extent::Leading, Clones::Listed);
}

TEST(PublishedInterface, StepVirtualsStandInTheirOrder)
{
    // Virtual functions take their table slots in declaration order, so a new one in the middle
    // moves those after it, and code built against the earlier header would call the wrong
    // function. The overloads share names, hence the parameter list and constness spelled out for
    // each entry.
    expectVirtualOrder("AbstractStepQObject",
                       {ZEL_VIRTUAL(AbstractStepQObject, bool, connectInput, (QObject*, const char*)),
                        ZEL_VIRTUAL(AbstractStepQObject, bool, connectInput, (AbstractStepQObject*)),
                        ZEL_VIRTUAL(AbstractStepQObject, const char*, inputSignature, (), const),
                        ZEL_VIRTUAL(AbstractStepQObject, int, inputType, (), const),
                        ZEL_VIRTUAL(AbstractStepQObject, bool, connectOutput, (QObject*, const char*)),
                        ZEL_VIRTUAL(AbstractStepQObject, bool, connectOutput, (AbstractStepQObject*)),
                        ZEL_VIRTUAL(AbstractStepQObject, const char*, outputSignature, (), const),
                        ZEL_VIRTUAL(AbstractStepQObject, int, outputType, (), const),
                        ZEL_VIRTUAL(AbstractStepQObject, void, input, (const Slice&)),
                        ZEL_VIRTUAL(AbstractStepQObject, void, input, (const SliceList&)),
                        ZEL_VIRTUAL(AbstractStepQObject, void, input, (const FrameData&))});
}
