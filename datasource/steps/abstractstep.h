/*
 * Adds a typed settings record to the common step base, so that concrete steps differ in their
 * settings type but share the connection rules. A further settings type needs both an extern line
 * here and its instantiation in the source file.
 */
#pragma once

#include "datasource/steps/abstractstepqobject.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/steps/transformersettings.h"

namespace zel {
namespace datasource {

// A step with its settings record, held by value and replaced whole.
template <typename Settings>
class AbstractStep : public AbstractStepQObject
{
public:
    explicit AbstractStep(QObject* parent = nullptr)
        : AbstractStepQObject(parent)
    {
    }
    AbstractStep(QObject* parent, const Settings& settings)
        : AbstractStepQObject(parent)
        , mSettings(settings)
    {
    }

    // Points at the member itself: it stays valid as long as the step, and its contents change
    // with the next setSettings().
    virtual const Settings* settings() const { return &mSettings; }
    virtual void setSettings(const Settings& settings) { mSettings = settings; }

protected:
    Settings mSettings;
};

// Instantiated once, in abstractstep.cpp.
extern template class AbstractStep<ReaderSettings>;
extern template class AbstractStep<ExtractorSettings>;
extern template class AbstractStep<TransformerSettings>;
extern template class AbstractStep<CumulatorSettings>;

} // namespace datasource
} // namespace zel
