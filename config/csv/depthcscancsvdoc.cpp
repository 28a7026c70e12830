/*
 * Exports the distance between two gate positions as a depth, one CSV row per slice. The build
 * step reads the scan's scale, start path and sample axis once, under a transaction, and keeps
 * them in members. The row loop then computes its cells from those members and the stored slices
 * without going back to the scan, so the build has to fill them before the first row.
 */
#include "config/csv/depthcscancsvdoc.h"

#include "config/file.h"

#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"

#include <cstdlib>

namespace zel::config {

DepthCScanCSVDoc::DepthCScanCSVDoc(
    QWidget* parent, const datasource::SliceList& slices, const bool& startPath)
    : CSVDoc(parent)
    , mSlices(slices)
    , mFromStart(startPath)
{
}

DepthCScanCSVDoc::~DepthCScanCSVDoc() = default;

void DepthCScanCSVDoc::build(QIODevice* device)
{
    CSVDoc::build(device);
    if (mFileId.isEmpty())
        return;
    QString unitText;
    try {
        param::Transaction guard(true);
        const param::Param* scan = findScan(findFile(mFileId), mScanName);
        const param::Leaf* range = scanLeaf(scan, QStringLiteral("rangePath"))->uiLeaf();
        const param::Leaf* start = scanLeaf(scan, QStringLiteral("startPath"))->uiLeaf();
        unitText = param::unitToString(range->unit(), false);
        const double rangePath = scanLeaf(scan, QStringLiteral("rangePath"))->variantValue().toDouble();
        // Shown units per mm, taken from one length in both forms: a 50 mm range shown as 2 gives
        // 0.04. A zero range cannot be divided by, so the scale is then 1.
        mScale = rangePath != 0.0 ? range->variantValue().toDouble() / rangePath : 1.0;
        mStart = start->variantValue().toDouble();
        mStartPath = scanLeaf(scan, QStringLiteral("startPath"))->variantValue().toDouble();
        mBucketsPerBeam = bucketsPerBeamOf(scan);
        mAxis = sampleAxisOf(scan);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("DepthCScanCSVDoc::build failed to find file... ") + e.message());
        // The progress dialog has not been started yet, so marking the failure and returning
        // leaves no dialog behind.
        setBuildFailed();
        return;
    }
    mWriter.writeLine(QStringLiteral("#") + tr("Data Type"), tr("Depth"));
    mWriter.writeLine(QStringLiteral("#Unit System"), unitText);
    mWriter.writeTitle(
        QStringLiteral("#The data section contains all data information about the scan (Depth)"));
    startProgress(tr("Generating CSV Depth File..."), tr("Cancel"), tr("Export"), mSlices.slices.size());
    runSteps();
}

void DepthCScanCSVDoc::perform()
{
    mWriter.addCell(QString::number(mStep));
    const datasource::Slice slice = mSlices.slices.value(mStep);
    const QVector<qint32> references = slice.firstGateIndices();
    const QVector<qint32> peaks = slice.secondGateIndices();
    const quint32 count = slice.sampleQty();
    for (quint32 i = 0; i < count; ++i) {
        // No value, no bucket count or no positions for this sample: an empty cell.
        if (!hasAmplitude(slice.at(i)) || mBucketsPerBeam == 0 || int(i) >= references.size()
            || int(i) >= peaks.size()) {
            mWriter.addCell(QString());
            continue;
        }
        // Widened to 64 bits so that the subtraction cannot overflow. The absolute value makes the
        // gate order irrelevant: 100 and 130 give 30 either way, which at a spacing of 0.1 mm and
        // a scale of 1 is a depth of 3.
        const qint64 distance = std::llabs(qint64(peaks.at(int(i))) - qint64(references.at(int(i))));
        // The samples' own spacing, and from the start the path of the
        // sample: the depth a cursor on that sample reads.
        const double depth = mFromStart ? mStart + (mAxis.pathOf(double(distance)) - mStartPath) * mScale
                                        : double(distance) * mAxis.spacing() * mScale;
        mWriter.addCell(QString::number(depth, 'g', 6));
    }
    mWriter.endRow();
    advanceStep();
}

} // namespace zel::config
