/*
 * Compiles the step template once for each settings record the header declares extern.
 */
#include "datasource/steps/abstractstep.h"

namespace zel {
namespace datasource {

template class AbstractStep<ReaderSettings>;
template class AbstractStep<ExtractorSettings>;
template class AbstractStep<TransformerSettings>;
template class AbstractStep<CumulatorSettings>;

} // namespace datasource
} // namespace zel
