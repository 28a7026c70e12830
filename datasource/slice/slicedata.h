#pragma once

#include "datasource/slice/depthstats.h"

#include <QPair>
#include <QSharedData>
#include <QVector>
#include <QtGlobal>

#include <memory>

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
    // The same borrowed samples, positions and vectors, kept valid by
    // lender (the record they live in) rather than by a copy.
    SliceData(const SliceData& other, std::shared_ptr<const void> lender);
    // The same positions and vectors over other borrowed samples, equal to
    // the other's, kept valid by lender.
    SliceData(const SliceData& other, const qint16* samples, std::shared_ptr<const void> lender);
    SliceData& operator=(const SliceData&) = delete;
    ~SliceData();

    // A new owned buffer of count zero samples.
    void allocate(quint32 count);
    // Takes the other's count, positions and vectors, keeping this body's
    // buffer (which must hold the other's count) and its samples.
    void takeShapeOf(const SliceData& other);
    // Replaces a borrowed buffer by an owned copy (and lets the lender
    // go); an owned one stays.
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
    // What keeps borrowed samples valid and unchanged; null when they are
    // owned, or when whoever lent them keeps them.
    std::shared_ptr<const void> lender;

private:
    // Every copy: the other's positions and vectors over the given buffer.
    SliceData(const SliceData& other, qint16* buffer, bool owns, std::shared_ptr<const void> keeper);
};

} // namespace datasource
} // namespace zel
