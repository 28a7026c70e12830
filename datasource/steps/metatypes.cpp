/*
 * Makes the pipeline's value types known to Qt's meta-type system by name, once during static
 * initialisation and again whenever the function is called.
 */
#include "datasource/steps/metatypes.h"

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "datasource/steps/cumulatorsettings.h"
#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/readersettings.h"
#include "datasource/steps/transformersettings.h"

#include <QMetaType>

namespace zel {
namespace datasource {

void registerMetaTypes()
{
    // A queued call looks an argument type up by its name as text, so the string must match the
    // spelling in the signal's signature.
    qRegisterMetaType<Slice>("zel::datasource::Slice");
    qRegisterMetaType<SliceList>("zel::datasource::SliceList");
    qRegisterMetaType<ReaderSettings>("zel::datasource::ReaderSettings");
    qRegisterMetaType<ExtractorSettings>("zel::datasource::ExtractorSettings");
    qRegisterMetaType<TransformerSettings>("zel::datasource::TransformerSettings");
    qRegisterMetaType<CumulatorSettings>("zel::datasource::CumulatorSettings");
}

namespace {
// The comma expression runs the registration first and then yields true.
const bool registered = (registerMetaTypes(), true);
}

} // namespace datasource
} // namespace zel
