#pragma once

#include "config/csv/csvdoc.h"

#include "datasource/slice/slicelist.h"

namespace zel::config {

// The depth a C-scan shows, one line per slice: for every sample the
// distance between its peak and its reference position, in the display unit
// of the scan's range path. The C-scan and merged C-scan views make it when
// they show depth.
class Q_DECL_EXPORT DepthCScanCSVDoc : public CSVDoc
{
    Q_OBJECT
public:
    // With startPath the scan's start path is added to every depth (the
    // views pass it when no reference cursor is chosen).
    DepthCScanCSVDoc(QWidget* parent, const datasource::SliceList& slices, const bool& startPath);
    ~DepthCScanCSVDoc() override;

    void build(QIODevice* device) override;
    void perform() override;

private:
    datasource::SliceList mSlices;
    bool mFromStart;
    unsigned mBucketsPerBeam = 0;
    SampleAxis mAxis;
    // The start path (mm) and as shown, and the shown unit per mm.
    double mStartPath = 0.0;
    double mStart = 0.0;
    double mScale = 1.0;
};

} // namespace zel::config
