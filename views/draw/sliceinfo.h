#pragma once

#include "datasource/slice/depthstats.h"

#include <QVector>
#include <QtGlobal>

namespace zel::datasource {
class Slice;
}

// The header of the one slice a render pass draws, copied per call: its
// size, positions and the per-sample vectors the extractor wrote. Copying
// shares the vectors' bodies.
struct Q_DECL_EXPORT SliceInfo
{
    quint32 sampleQty = 0;
    qint32 scanPosition = 0;
    qint32 indexPosition = 0;
    QVector<qint32> peakIndices;
    QVector<qint32> firstGateIndices;
    QVector<qint32> secondGateIndices;
    zel::datasource::DepthStats depthStats;

    void assign(const zel::datasource::Slice& slice);
};
