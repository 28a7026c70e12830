#include "datasource/slice/bucketstripe.h"

namespace zel {
namespace datasource {

BucketStripe::~BucketStripe() = default;

} // namespace datasource
} // namespace zel
