#pragma once

#include "config/csv/csvdoc.h"

#include "datasource/slice/slicelist.h"

namespace zel::config {

// The amplitudes a 2D view shows, one line per slice, in percent of full
// screen height: the export of the views that no specialised document
// serves. With the depth row the sample positions are named by their depth;
// slices that carry frame numbers get a frame-number row instead.
class Q_DECL_EXPORT ViewDataCSVDoc : public CSVDoc
{
    Q_OBJECT
public:
    // The list is copied (its slices are shared, not duplicated).
    ViewDataCSVDoc(QWidget* parent, const datasource::SliceList& slices, int depthRow);
    ~ViewDataCSVDoc() override;

    void build(QIODevice* device) override;
    void perform() override;

private:
    // Returns false (having logged it) when the scan cannot be read.
    bool writeDepthRow();
    void writeFrameRow();

    datasource::SliceList mSlices;
    int mDepthRow;
    bool mImperial = false;
};

} // namespace zel::config
