#pragma once

#include "datasource/slice/bucketstripemax.h"

#include <QVector>
#include <QtGlobal>

#include <initializer_list>

namespace zel {
namespace datasource {

// One zone of a scan: flat sample indices (beam x samples per beam +
// sample) into a slice that holds the whole scan. The zone extractors
// reduce each stripe to one value.
class Q_DECL_EXPORT BucketStripe
{
public:
    BucketStripe() = default;
    BucketStripe(std::initializer_list<qint32> indices)
        : indices(indices)
    {
    }
    explicit BucketStripe(const QVector<qint32>& indices)
        : indices(indices)
    {
    }
    BucketStripe(const BucketStripe&) = default;
    BucketStripe& operator=(const BucketStripe&) = default;
    virtual ~BucketStripe();

    int size() const { return indices.size(); }
    bool isEmpty() const { return indices.isEmpty(); }
    qint32 at(int i) const { return indices.at(i); }

    QVector<qint32> indices;
};

} // namespace datasource
} // namespace zel
