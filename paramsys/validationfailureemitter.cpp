#include "paramsys/validationfailureemitter.h"

namespace zel {
namespace param {
namespace transactionPrivate {

ValidationFailureEmitter& ValidationFailureEmitter::instance()
{
    static ValidationFailureEmitter* emitter = new ValidationFailureEmitter; // lives for the process
    return *emitter;
}

namespace {
// Made while the library loads, so that it belongs to the main thread.
[[maybe_unused]] const bool gCreated = (ValidationFailureEmitter::instance(), true);
} // namespace

} // namespace transactionPrivate
} // namespace param
} // namespace zel
