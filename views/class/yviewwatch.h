#pragma once

#include <QList>

#include <initializer_list>

class ViewRenderData;
class ViewScanData;

namespace zel {
namespace param {
class Breaker;
class Param;
class ValueChangedBreaker;
} // namespace param
namespace config {
class Config;
class Probe;
class Scan;
} // namespace config
namespace session {
class Cursor;
class ViewOptions2dData;
} // namespace session
} // namespace zel

// How a view follows the parameter tree: one breaker per kind of change it
// reacts to, and the leaves every view watches through them. The view
// connects each breaker to its handler and a view kind adds the leaves of
// its own; a handler re-arms its breaker when it runs. Every call but the
// accessors belongs inside a transaction.
class Q_DECL_EXPORT YViewWatch
{
public:
    // What the common leaves are found from.
    struct Sources
    {
        zel::config::Config* config = nullptr;
        zel::config::Scan* scan = nullptr;
        zel::session::ViewOptions2dData* options = nullptr;
        zel::session::Cursor* master = nullptr;
        zel::config::Probe* probe = nullptr;
        // The axis kinds of the view's position containers.
        QList<int> positionAxisKinds;
        // Whether the view draws the scan's calibration zones.
        bool calibrationZones = false;
    };

    YViewWatch() = default;
    YViewWatch(const YViewWatch&) = delete;
    YViewWatch& operator=(const YViewWatch&) = delete;
    // Breakers left at the end go too (failures logged).
    ~YViewWatch();

    // Makes the breakers; the second call does nothing.
    void create();
    // Deletes them; failures are logged, the second call does nothing.
    void destroy();

    // The master cursor's settings and whatever the view thread's settings
    // derive from.
    zel::param::ValueChangedBreaker* masterCursor() const { return mMasterCursor; }
    // The part's thickness and the encoder setup.
    zel::param::Breaker* basic() const { return mBasic; }
    // The sizes, angles, orientation and scrolling of the picture.
    zel::param::Breaker* critical() const { return mCritical; }
    // The units, velocity, travel mode and skew of the measures.
    zel::param::Breaker* measure() const { return mMeasure; }
    // The encoder axes and the frames shown.
    zel::param::Breaker* runtime() const { return mRuntime; }
    zel::param::Breaker* zoneParams() const { return mZoneParams; }
    zel::param::Breaker* palette() const { return mPalette; }
    // Set by a request to clear the picture.
    zel::param::Breaker* clear() const { return mClear; }

    // Every breaker forgets the leaves it watched.
    void forgetAll();
    // The leaves every view watches.
    void watchCommonLeaves(const Sources& sources);
    // Adds the leaves to the breaker; a null leaf (a scan without it) is
    // skipped.
    static void watch(zel::param::Breaker* breaker, std::initializer_list<zel::param::Param*> leaves);

    // What the handlers read from the tree into the view's scan record and
    // drawing state, each telling what changed that the view must follow.
    struct ShapeChanges
    {
        bool samples = false;
        bool beams = false;
    };
    struct MeasureChanges
    {
        bool units = false;
        bool travel = false;
        bool velocity = false;
    };
    // The scan's kind, path window, angles, samples and beams (their index
    // ranges reset on a change), rectification and amplitude range.
    static ShapeChanges readScanShape(
        zel::config::Config& config, zel::config::Scan& scan, ViewScanData& record, ViewRenderData& data);
    // The unit system (the preferences'; kept without them), travel mode,
    // velocity and skew.
    static MeasureChanges readMeasures(zel::config::Scan& scan, ViewScanData& record);
    // The frames and the encoder axes shown; whether the picture's size
    // follows (a live view without encoders reads nothing).
    static bool readEncoderAxes(
        zel::config::Config& config, const zel::session::ViewOptions2dData& viewOptions, ViewScanData& record);

private:
    zel::param::ValueChangedBreaker* mMasterCursor = nullptr;
    zel::param::Breaker* mBasic = nullptr;
    zel::param::Breaker* mCritical = nullptr;
    zel::param::Breaker* mMeasure = nullptr;
    zel::param::Breaker* mRuntime = nullptr;
    zel::param::Breaker* mZoneParams = nullptr;
    zel::param::Breaker* mPalette = nullptr;
    zel::param::Breaker* mClear = nullptr;
};
