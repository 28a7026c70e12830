#pragma once

#include "config/csv/csvdoc.h"

#include "datasource/slice/slicelist.h"

#include <QVector>

namespace zel::config {

// The thickness a top view shows, one line per slice: for every sample the
// depth of its bucket along its beam, with the x position of every column
// and the y position of every row. It needs a phased-array scan, whose
// per-beam acquisition windows place the buckets.
class Q_DECL_EXPORT ThicknessCSVDoc : public CSVDoc
{
    Q_OBJECT
public:
    // What the export needs of one beam's acquisition window, in mm in the
    // frame of the focal laws: the x of its start point and the z of its
    // start and stop points.
    struct BeamWindow
    {
        double xStart = 0.0;
        double zStart = 0.0;
        double zStop = 0.0;
    };
    // Reads the records of a scan's "interExitPointList" (already brought up
    // to date) into windows, in beam order; false when the output is not of
    // the reader's kind. The scan model's own reader is installed from the
    // start; a test puts a stand-in in its place.
    using BeamWindowReader = bool (*)(const param::Param& interExitPointList, QVector<BeamWindow>& windows);
    static void setBeamWindowReader(BeamWindowReader reader);

    // The two numbers of the calling view are kept and not used.
    ThicknessCSVDoc(
        QWidget* parent, const datasource::SliceList& slices, const double& first, const double& second);
    ~ThicknessCSVDoc() override;

    void build(QIODevice* device) override;
    void perform() override;

private:
    // Under the caller's transaction: the bucket count and the windows of
    // the scan; throws when the scan is missing or not phased-array.
    void readScan(unsigned& bucketsPerBeam, QVector<BeamWindow>& windows) const;
    // Where along its beam's window (0 at the start path, 1 at its end)
    // each bucket of the scan lies, as the digitiser took it.
    QVector<double> bucketFractions(unsigned bucketsPerBeam) const;

    datasource::SliceList mSlices;
    double mFirst;
    double mSecond;
    bool mImperial = false;
};

} // namespace zel::config
