#pragma once

#include <QtGlobal>

namespace zel {
namespace datasource {

// The value of largest magnitude in a stripe and its flat index.
struct BucketStripeMax
{
    qint16 value = 0;
    qint32 index = 0;
};

} // namespace datasource
} // namespace zel
