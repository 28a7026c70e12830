#pragma once

#include "datasource/steps/extractorsettings.h"
#include "datasource/steps/transformersettings.h"

#include <QList>
#include <QPair>
#include <QRgb>

#include <atomic>
#include <mutex>

class ViewRenderData;

namespace zel {
namespace config {
class Scan;
}
} // namespace zel

// What a view's data feed holds between the GUI thread and the view thread:
// the slice size the live check expects, whether a paused view skips single
// slices, the size mismatches already logged; and the settings every view
// builds for its thread's steps from its scan. The view kinds start from
// these settings and add their own.
class Q_DECL_EXPORT YViewFeed
{
public:
    // The bytes a slice must hold to be drawn; 0 until the first sizing.
    int sliceBytes() const { return mSliceBytes.load(); }
    // Expects `values` samples per slice; only 16-bit data (resolution 1) is
    // checked. A size beyond a buffer's capacity logs and expects -1 bytes.
    void expectSliceValues(qint64 values, int dataResolution, const char* handler);
    // Whether a paused view skips the single slices of the live stream
    // (the views drawing whole frames or positions do).
    bool skipsSingleSlices() const { return mSkipSingleSlices; }
    void setSkipsSingleSlices(bool on) { mSkipSingleSlices = on; }
    // How the size-mismatch line is logged: once per pair of sizes. Thread
    // safe.
    bool shouldLogSizeMismatch(int expected, int received);

    // The colour buffer of `values` samples, filled with `fill`; a size
    // beyond a buffer's capacity logs and leaves the buffer as it is.
    static void sizeColorBuffer(ViewRenderData& data, qint64 values, QRgb fill, const char* handler);
    // A size in 64 bits as a buffer's int; beyond a buffer's capacity it logs
    // and gives -1.
    static int checkedSize(qint64 size, const char* what);
    // The scan's index and sizes and its interface gate, culled only when the
    // view's options ask (`culling`). Call inside a transaction.
    static void scanExtractorSettings(
        const zel::config::Scan& scan, bool culling, zel::datasource::ExtractorSettings& settings);
    // The amplitude range of the scan's rectification (`rectification` 0:
    // signed data), its software gain and path window, and the TOFD scans'
    // lateral wave removal. Call inside a transaction.
    static void scanTransformerSettings(
        const zel::config::Scan& scan, int rectification, zel::datasource::TransformerSettings& settings);

private:
    std::atomic<int> mSliceBytes { 0 };
    bool mSkipSingleSlices = false;
    QList<QPair<int, int>> mLoggedMismatches;
    std::mutex mMismatchMutex;
};
