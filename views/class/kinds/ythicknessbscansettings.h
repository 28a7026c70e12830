#pragma once

#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>

class YView;

namespace zel {
namespace datasource {
class ExtractorSettings;
struct SliceList;
}
namespace param {
class Watcher;
}
} // namespace zel

// What the three thickness B-scans share: the watchers of their gates and
// line options, the "showBScan" switch, the extractor settings that choose
// the measurement and reference gates and the curve colours, and the
// per-column reference fractions that the recorded view publishes for the
// frame-relative depth axis.
class Q_DECL_EXPORT YThicknessBScanSettings
{
public:
    // Creates the two watchers ("mGateWatcher", "mBscanColoringWatcher"),
    // connected to the view's slots reconnectGatesOptions() and
    // changingBScanViewMode().
    explicit YThicknessBScanSettings(YView* view);
    // Deletes the watchers inside a transaction; a failure is logged.
    ~YThicknessBScanSettings();

    // The colour of a line option: -1 for "None", the 24-bit colour of a
    // colour name, black for any other text.
    static int lineColor(const QString& text);

    // The end of the views' construction: the watchers' dependencies, the
    // switch and the referenced flag, then depth display. The critical
    // update is left to initialize(): it takes the data lock, which is never
    // taken inside a transaction.
    void setUp();

    // Inside a transaction: makes the colouring watcher follow "showBScan"
    // and reads it.
    void followShowBScan();
    // Inside a transaction: reads "showBScan" again.
    void readShowBScan();
    bool showBScan() const { return mShowBScan; }

    // Inside a transaction: the gate watcher follows the master and
    // reference selections, their gates' windows and the line options. True
    // when the reference cursor is a gate (depths count from it).
    bool rebuildDependencies();

    // The thickness part of the extractor settings: the focal law under the
    // master cursor, the measurement window of a master gate, the reference
    // window of a reference gate, amplitude mode and the curve colours.
    // Under the data-feed lock, inside a transaction.
    void fillExtractorSettings(zel::datasource::ExtractorSettings& settings);

    // The gates changed: `rebuild` makes the dependencies again and answers
    // whether the view is referenced; the settings update is queued, and
    // the critical update runs (after every transaction) when the answer
    // changed. Nothing is thrown; `where` names the slot in the log.
    void reconnect(const QString& where, const std::function<bool()>& rebuild);
    // "showBScan" changed: read it, rebuild the stages, queue the settings.
    void changeViewMode(const QString& where);
    // The referenced flag of the view's scan record, under the data lock.
    void storeReferenced(bool referenced);
    // The sound-path limits run from the reference detection when referenced.
    static void referToReference(bool referenced, float& first, float& second);

    // The view thread's copy of the reference fractions of the last list
    // (empty while the view is not referenced); valueAt reads them. The
    // mutex is never held while another lock is taken.
    void publishFractions(const zel::datasource::SliceList& list, bool referenced);
    double fraction(int column) const;

private:
    YView* mView;
    zel::param::Watcher* mGateWatcher = nullptr;
    zel::param::Watcher* mBscanColoringWatcher = nullptr;
    bool mShowBScan = true;
    mutable QMutex mFractionMutex;
    QVector<double> mFractions;
};
