#pragma once

#include "datasource/slice/depthstats.h"

#include <QPair>
#include <QSharedData>
#include <QVector>
#include <QtGlobal>

namespace zel {
namespace datasource {

// The shared body of a Slice: one run of samples, owned or pointing into a
// frame record, with the frame's encoder positions and per-sample origins.
// Copying it (the detach of a shared slice) always gives an owned buffer.
class Q_DECL_EXPORT SliceData : public QSharedData
{
public:
    SliceData() = default;
    SliceData(const SliceData& other);
    // The same positions and vectors with a new owned buffer of the same
    // count whose samples are left for the caller to write.
    enum UninitializedSamples { Uninitialized };
    SliceData(const SliceData& other, UninitializedSamples);
    SliceData& operator=(const SliceData&) = delete;
    ~SliceData();

    // A new owned buffer of count zero samples.
    void allocate(quint32 count);
    // Replaces a borrowed buffer by an owned copy; an owned one stays.
    void ownSamples();

    qint16* samples = nullptr;
    quint32 sampleQty = 0;
    qint32 byteSize = 0;
    bool ownsSamples = false;
    qint32 scanPosition = 0;
    qint32 indexPosition = 0;
    QVector<qint32> peakIndices;
    QVector<QPair<qint32, qint32>> peakPositions;
    QVector<qint32> firstGateIndices;
    QVector<qint32> secondGateIndices;
    QVector<qint32> auxIndices;
    DepthStats depthStats;
};

} // namespace datasource
} // namespace zel
