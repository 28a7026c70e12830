#pragma once

#include "datasource/slice/slice.h"
#include "datasource/slice/slicelist.h"
#include "vorl/framedata.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QThread>
#include <QVector>

#include <functional>

namespace dstest {

// One scan block of a test frame; samples come from fill(beam, sample).
struct Block
{
    quint32 beams = 1;
    quint32 samples = 64; // per beam, after sub-sampling
    std::function<qint16(quint32 beam, quint32 sample)> fill;
};

// A frame written through the device library's header codec, blocks
// numbered 0, 1, ... in order.
QByteArray frame(const QVector<Block>& blocks, qint32 scanPosition = 0, qint32 indexPosition = 0);
// One block whose samples are given beam after beam.
QByteArray frameOf(quint32 beams, const QVector<qint16>& samples, qint32 scanPosition = 0, qint32 indexPosition = 0);
inline zel::vorl::FrameData view(const QByteArray& bytes)
{
    return zel::vorl::FrameData(bytes.constData(), quint32(bytes.size()));
}
// Writes a 32-bit little-endian field of the first header.
void poke32(QByteArray& frame, int offset, quint32 value);

// Plays the view thread's render slots; records what arrives and where.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<zel::datasource::Slice> slices;
    QList<zel::datasource::SliceList> lists;
    QList<zel::vorl::FrameData> frames;
    QList<QByteArray> frameBytes;
    QThread* lastThread = nullptr;

public slots:
    void renderSlice(const zel::datasource::Slice& slice);
    void renderSliceList(const zel::datasource::SliceList& list);
    void renderFrame(const zel::vorl::FrameData& frame);
};

// The samples of a slice as a vector, for comparisons.
QVector<qint16> samplesOf(const zel::datasource::Slice& slice);
zel::datasource::Slice sliceOf(const QVector<qint16>& samples, qint32 scanPosition = 0, qint32 indexPosition = 0);

} // namespace dstest
