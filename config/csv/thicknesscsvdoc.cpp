/*
 * Exports thickness as a grid, with beam x positions across the top and one row per slice. A
 * sample's peak index is split into a beam and a bucket; the beam selects a window, and the
 * bucket's fraction along it gives the z value. The header row and each later row take their own
 * transaction and read the scan afresh, so nothing read from the scan is kept between rows. A
 * failure in either marks the build as failed.
 */
#include "config/csv/thicknesscsvdoc.h"

#include "config/file.h"
#include "config/scans/scanelementsleaves.h"

#include "enums/catalogue.h"
#include "paramsys/leaf.h"
#include "paramsys/outputbase.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QProgressDialog>

namespace zel::config {

namespace {

// The scan model's record of a beam's window, read into the export's.
bool readBeamWindows(const param::Param& output, QVector<ThicknessCSVDoc::BeamWindow>& windows)
{
    // The pointer form of the cast gives null for another kind of output, which becomes a false
    // result that readScan turns into an exception.
    const auto* list = dynamic_cast<const Scan::InterExitPointList*>(&output);
    if (!list)
        return false;
    for (const Scan::InterExitPoint& point : list->value())
        windows.append({point.startPathPoint.x(), point.startPathPoint.z(), point.stopPathPoint.z()});
    return true;
}

// One pointer shared by all documents of this class, so replacing it affects each later read. With
// a null pointer readScan throws.
ThicknessCSVDoc::BeamWindowReader sBeamWindowReader = &readBeamWindows;

QString number(double value)
{
    // Six significant digits, not six decimals: 1234.5678 becomes 1234.57.
    return QString::number(value, 'g', 6);
}

bool isPhasedArrayType(const QVariant& type)
{
    // The variant must hold the enum type itself; a plain integer with the same value is refused.
    if (type.userType() != qMetaTypeId<enums::Scan::Type::E>())
        return false;
    const auto kind = qvariant_cast<enums::Scan::Type::E>(type);
    return kind == enums::Scan::Type::Sectorial || kind == enums::Scan::Type::Linear;
}

} // namespace

void ThicknessCSVDoc::setBeamWindowReader(BeamWindowReader reader)
{
    sBeamWindowReader = reader;
}

ThicknessCSVDoc::ThicknessCSVDoc(
    QWidget* parent, const datasource::SliceList& slices, const double& first, const double& second)
    : CSVDoc(parent)
    , mSlices(slices)
    , mFirst(first)
    , mSecond(second)
{
}

ThicknessCSVDoc::~ThicknessCSVDoc() = default;

void ThicknessCSVDoc::readScan(unsigned& bucketsPerBeam, QVector<BeamWindow>& windows) const
{
    const param::Param* scan = findScan(findFile(mFileId), mScanName);
    if (!isPhasedArrayType(scanLeaf(scan, QStringLiteral("type"))->variantValue()))
        throw Exception(
            QStringLiteral("%1 is not a phased-array scan").arg(scan->path()), Exception::SeverityError);
    const param::Param* list = (*scan)[QStringLiteral("interExitPointList")];
    // The list is computed from other parameters, so it is brought up to date before the reader
    // sees it; otherwise the windows could describe an earlier geometry.
    if (const auto* output = dynamic_cast<const param::OutputBase*>(list))
        output->recalculateIfDirty();
    // The default reader appends, so leftover entries would shift the beam numbering.
    windows.clear();
    if (!sBeamWindowReader || !sBeamWindowReader(*list, windows))
        throw Exception(QStringLiteral("%1 holds no beam windows that can be read").arg(list->path()),
            Exception::SeverityError);
    bucketsPerBeam = bucketsPerBeamOf(scan);
}

QVector<double> ThicknessCSVDoc::bucketFractions(unsigned bucketsPerBeam) const
{
    const param::Param* scan = findScan(findFile(mFileId), mScanName);
    const SampleAxis axis = sampleAxisOf(scan);
    const double start = scanLeaf(scan, QStringLiteral("startPath"))->variantValue().toDouble();
    const double range = scanLeaf(scan, QStringLiteral("rangePath"))->variantValue().toDouble();
    // Indexed by bucket, 0 to bucketsPerBeam - 1. A count of zero gives an empty vector, which
    // perform never indexes because it tests the count first.
    QVector<double> fractions(static_cast<int>(bucketsPerBeam));
    for (unsigned k = 0; k < bucketsPerBeam; ++k)
        fractions[int(k)] = axis.fractionOf(k, start, range);
    return fractions;
}

void ThicknessCSVDoc::build(QIODevice* device)
{
    CSVDoc::build(device);
    if (mFileId.isEmpty())
        return;
    // Read once per export, so that all rows use the same thickness unit.
    mImperial = param::Prefs::isImperial();
    mWriter.writeLine(QStringLiteral("#") + tr("Data Type"), tr("Thickness"));
    mWriter.writeTitle(
        QStringLiteral("#The data section contains all data information about the scan (Thickness)"));
    startProgress(tr("Generating CSV Depth File..."), tr("Cancel"), tr("Export"), mSlices.slices.size());
    try {
        // Released at the end of the try block, before the row loop starts; perform takes its own.
        param::Transaction guard(true);
        unsigned buckets = 0;
        QVector<BeamWindow> windows;
        readScan(buckets, windows);
        mWriter.addCell(QStringLiteral("x (mm) \\ y (mm)"));
        // The columns come from the first slice's peak positions. With 100 buckets per beam,
        // position 250 belongs to beam 2. Without slices the row holds just its corner cell.
        if (!mSlices.slices.isEmpty()) {
            for (const qint32 position : mSlices.slices.first().peakIndices()) {
                const quint32 beam = buckets == 0 ? 0 : quint32(position) / buckets;
                const bool known = buckets != 0 && beam < quint32(windows.size());
                mWriter.addCell(known ? number(windows.at(int(beam)).xStart) : QString());
            }
        }
        mWriter.endRow();
    } catch (const Exception& e) {
        logger::error(QStringLiteral("ThicknessCSVDoc::build()... ") + e.message());
        // The row loop, whose finish would delete the dialog, is not reached on this path, so the
        // dialog is removed here.
        dropProgress();
        setBuildFailed();
        return;
    }
    runSteps();
}

void ThicknessCSVDoc::perform()
{
    try {
        // Held over the whole row: the geometry cannot change inside it.
        param::Transaction guard(true);
        unsigned buckets = 0;
        QVector<BeamWindow> windows;
        readScan(buckets, windows);
        const QVector<double> fractions = bucketFractions(buckets);
        const datasource::Slice slice = mSlices.slices.value(mStep);
        // The position is divided by 1000 for the row label: 12500 is written as 12.5.
        mWriter.addCell(number(slice.scanPosition() / 1000.0));
        const QVector<qint32> positions = slice.peakIndices();
        const quint32 count = slice.sampleQty();
        for (int i = 0; i < positions.size(); ++i) {
            const quint32 p = quint32(positions.at(i));
            const quint32 beam = buckets == 0 ? 0 : p / buckets;
            // The sample count is tested before the sample is read, and the beam before its window
            // is used. Beam 0 for a zero bucket count merely avoids the division; the cell stays
            // empty.
            if (quint32(i) >= count || !hasAmplitude(slice.at(quint32(i))) || buckets == 0
                || beam >= quint32(windows.size())) {
                mWriter.addCell(QString());
                continue;
            }
            const quint32 bucket = p - beam * buckets;
            const BeamWindow& w = windows.at(int(beam));
            // Linear between the window's ends: position 250 with 100 buckets is bucket 50 of beam
            // 2, and a fraction of 0.5 between z 10 and z 30 gives 20.
            double thickness = w.zStart + (w.zStop - w.zStart) * fractions.at(int(bucket));
            if (mImperial)
                thickness /= 25.4;
            mWriter.addCell(number(thickness));
        }
        mWriter.endRow();
    } catch (const Exception& e) {
        logger::error(QStringLiteral("ThicknessCSVDoc::perform() failed... ") + e.message());
        // The loop stops and finish removes the incomplete file.
        if (mProgress)
            mProgress->cancel();
        setBuildFailed();
        return;
    }
    // The guard is gone by now, so the dialog update, during which the user may cancel, runs
    // outside this row's transaction.
    advanceStep();
}

} // namespace zel::config
