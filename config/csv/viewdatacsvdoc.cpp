/*
 * Exports the slices of a view as CSV, one line per slice with amplitudes in percent. build lets
 * the base class prepare the output, writes the title lines, starts the progress with one step per
 * slice and then chooses the header: a row of column names, with a depth row before it on request,
 * or a row of frame numbers. The body follows through runSteps, where perform writes the line of
 * the current step and advances the step. The unit system read in build decides whether depths
 * appear in millimetres or inches.
 */
#include "config/csv/viewdatacsvdoc.h"

#include "config/file.h"

#include "enums/catalogue.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QCoreApplication>

#include <algorithm>

namespace zel::config {

namespace {

// Six significant digits, so 12.345678 is written as 12.3457.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

ViewDataCSVDoc::ViewDataCSVDoc(QWidget* parent, const datasource::SliceList& slices, int depthRow)
    : CSVDoc(parent)
    , mSlices(slices)
    , mDepthRow(depthRow)
{
}

ViewDataCSVDoc::~ViewDataCSVDoc() = default;

void ViewDataCSVDoc::build(QIODevice* device)
{
    CSVDoc::build(device);
    if (mFileId.isEmpty())
        return;
    mWriter.writeLine(QStringLiteral("#") + tr("Data Type"), tr("ViewData"));
    mImperial = param::Prefs::isImperial();
    const int system = mImperial ? enums::Prefs::UnitSystem::Imperial : enums::Prefs::UnitSystem::Metric;
    const QString systemText = QCoreApplication::translate(
        "List_Member", enums::Prefs::UnitSystem::strings.value(system).toUtf8().constData());
    mWriter.writeTitle(
        QStringLiteral("#The data section contains all data information about the scan (View Data)"));
    startProgress(tr("Generating CSV File..."), tr("Cancel"), tr("Export"), mSlices.slices.size());

    // The first slice alone tells whether frame numbers exist, so it has to stand for the whole
    // list; an empty list counts as having none.
    const int frameNumbers = mSlices.slices.isEmpty() ? 0 : mSlices.slices.first().auxIndices().size();
    if (frameNumbers == 0) {
        mWriter.writeLine(QStringLiteral("#Unit System"), systemText);
        if (mDepthRow && !writeDepthRow())
            return;
        mWriter.addCell(QStringLiteral("#Frame"));
        mWriter.addCell(QStringLiteral("Ampl."));
        mWriter.endRow();
    } else {
        writeFrameRow();
    }
    runSteps();
}

bool ViewDataCSVDoc::writeDepthRow()
{
    // Both values are read before the first cell goes out, so a failed read leaves no half-written
    // row.
    unsigned buckets = 0;
    SampleAxis axis;
    try {
        param::Transaction guard(true);
        const param::Param* scan = findScan(findFile(mFileId), mScanName);
        buckets = bucketsPerBeamOf(scan);
        axis = sampleAxisOf(scan);
    } catch (const Exception& e) {
        // Lines already written would make a file that looks complete.
        logger::error(QStringLiteral("ViewDataCSVDoc::build failed... ") + e.message());
        dropProgress();
        removeOutput();
        setBuildFailed();
        return false;
    }
    mWriter.addCell(mImperial ? QStringLiteral("#Depth (in):") : QStringLiteral("#Depth (mm):"));
    for (unsigned i = 0; i < buckets; ++i) {
        double depth = axis.pathOf(i);
        if (mImperial)
            depth /= 25.4;
        mWriter.addCell(number(depth));
    }
    mWriter.endRow();
    return true;
}

void ViewDataCSVDoc::writeFrameRow()
{
    mWriter.addCell(QStringLiteral("# Scan Frame // Index Frame ->"));
    // The first half of the slices names the frames; later ones repeat them.
    const int sources = mStepCount / 2;
    const quint32 positions = mSlices.slices.first().sampleQty();
    QVector<QVector<qint32>> frames;
    frames.reserve(sources);
    for (int s = 0; s < sources; ++s)
        frames.append(mSlices.slices.at(s).auxIndices());
    // A column shows the largest frame number found at its position, and a source too short for it
    // is passed over: 7, 9 and a shorter source give 9.
    for (quint32 i = 0; i < positions; ++i) {
        quint32 largest = 0;
        for (const QVector<qint32>& f : frames) {
            if (quint32(f.size()) > i)
                largest = std::max(largest, quint32(f.at(int(i))));
        }
        mWriter.addCell(QString::number(largest));
    }
    mWriter.endRow();
}

void ViewDataCSVDoc::perform()
{
    mWriter.addCell(QString::number(mStep));
    const datasource::Slice slice = mSlices.slices.value(mStep);
    const quint32 count = slice.sampleQty();
    const qint16* samples = slice.samples();
    for (quint32 i = 0; i < count; ++i) {
        const qint16 sample = samples[i];
        // A sample without an amplitude still takes an empty cell, so the following samples stay
        // in their own columns. Otherwise 32752 stands for 200 percent, and 16376 is written as
        // 100.
        mWriter.addCell(hasAmplitude(sample) ? number(200.0 * sample / 32752.0) : QString());
    }
    mWriter.endRow();
    advanceStep();
}

} // namespace zel::config
