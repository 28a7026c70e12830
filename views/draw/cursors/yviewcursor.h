#pragma once

#include "views/draw/cursors/peakresult.h"

#include "datasource/steps/steptypes.h"
#include "enums/catalogue.h"
#include "session/cursors/axis.h"

#include <QLine>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPolygon>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cmath>

class QPainter;
class YSinglePositionDisplay;
class CursorHost;

namespace zel {
namespace param {
class Breaker;
class Leaf;
class Param;
class ParamList;
} // namespace param
namespace config {
class File;
}
namespace datasource {
struct SliceList;
class Slice;
} // namespace datasource
namespace session {
class Cursor;
class CursorPos;
class Peak;
class Session;
} // namespace session
} // namespace zel

// The base of every cursor, gate and box drawn on a 2D view: the visible,
// interactive side of one session cursor of the parameter tree. It creates
// that session cursor and removes it again, draws it, moves it for the mouse
// and the keyboard, feeds it the peak under its point and publishes its
// measurements into the file's "measurementsPool". The tree stays the master:
// every operation finds the session cursor afresh by name, and every change
// of its positions reaches the drawing through one breaker. The view's
// cursor manager owns and drives the cursors.
class Q_DECL_EXPORT YViewCursor : public QObject
{
    Q_OBJECT

public:
    // What a drag of a hot zone moves. Where zones overlap, the highest mode
    // wins: the order is part of the meaning.
    enum GrabMode : int {
        GrabNone = 0,
        GrabSelectOnly = 1,
        GrabWhole = 2,
        GrabLastVertically = 3,
        GrabFirstHorizontally = 4,
        GrabFirstVertically = 5,
        GrabLastHorizontally = 6,
        GrabFirstHorizontallyLastVertically = 7,
        GrabFirstBothAxes = 8,
        GrabFirstVerticallyLastHorizontally = 9,
        GrabLastBothAxes = 10,
        GrabPointUnderPointer = 11,
    };

    // A handle the manager's hit test finds under the pointer.
    struct HotZone
    {
        int grabMode = GrabNone;
        QPolygon polygon;
        // The point that GrabPointUnderPointer places.
        int pointIndex = 0;
    };

    // Throws zel::Exception when the view's file, session or 2D entry is
    // missing or the class name is none of "Cursor", "Gate", "Box" and
    // "AnnotationBox"; nothing is left in the tree then.
    YViewCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
        const zel::enums::CursorType::E& cursorType, int nbPoints, bool isAnnotation, const QString& className,
        bool selectable);
    // Removes the measurements and the session cursor; never throws.
    ~YViewCursor() override;

    virtual void createDefaultLinks();
    virtual void draw(QPainter* painter);
    virtual void updateGeometry();
    virtual void setPosFromData();
    // View thread, under the view's data lock.
    virtual void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType);
    // The next search writes its result even when it is the one last written:
    // the view restarted its feed, so what the result derives from may differ.
    void forgetWrittenPeaks() { mWrittenGeneration.fetch_add(1); }
    virtual void setLastPointActive(bool active);
    virtual void setMoveProperties(const zel::cursor::AxisPair& axes);
    virtual void moveByStep(int direction, int axis);
    virtual void stepForward(bool forward);
    virtual void startMouseMove(int x, int y, int pointIndex);
    virtual void mouseMoveTo(const int& grabMode, int x, int y, int pointIndex);
    virtual void updateColor();
    virtual void Maximize(int x, int y);
    virtual void Minimize() = 0;

    // Declared here, between the moves and the limits: peers reach the
    // virtual operations by their place in the table.
public slots:
    virtual void updateFromParamSys();
    void nbPointsChanged();
    void blinkTime();
    void updatePeakFlankPos();
    virtual void rebuildPosWidgets();
    virtual void rebuildMeasurementList();

public:
    virtual void horizontalLimits(float& first, float& last);
    virtual void verticalLimits(float& first, float& last);
    virtual void pixelPosition(const zel::session::CursorPos* pos, int& x, int& y);
    virtual void moveHorizontally(zel::session::Cursor* cursor, zel::session::CursorPos* pos, double delta);
    virtual void moveVertically(zel::session::Cursor* cursor, zel::session::CursorPos* pos, double delta);

    // Makes the session cursor's peak, which the view thread's search
    // writes: made there, it would hold the process-wide transaction while
    // some forty parameters are built and moved to the GUI thread, and the
    // GUI thread would wait for it. The raw peak is made by its first
    // reader, whichever thread asks: until then the raw results stay in
    // this cursor's record (fillRawPeak). GUI thread.
    virtual void readyPeakSearch();

    QString name() const { return mName; }
    zel::enums::CursorType::E cursorType() const { return mCursorType; }
    CursorHost* view() const { return mView; }
    int nbPoints() const { return mNbPoints; }
    bool isAnnotation() const { return mIsAnnotation; }
    bool isSelectable() const { return mSelectable; }
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible);
    bool isCurrent() const { return mIsCurrent; }
    void setCurrent(bool current) { mIsCurrent = current; }
    bool isLastPointActive() const { return mLastPointActive; }
    bool isOneLine() const { return mOneLine; }
    void setOneLine(bool oneLine) { mOneLine = oneLine; }
    QRgb color() const { return mColor; }
    bool blinkOn() const { return mBlinkOn; }
    bool isBlinkTimerActive() const;
    QPoint pixelPos() const { return QPoint(mPixelPos[0], mPixelPos[1]); }
    QLine pixelLine() const { return QLine(mPixelLine[0], mPixelLine[1], mPixelLine[2], mPixelLine[3]); }
    YSinglePositionDisplay* positionDisplay(int slot) const { return slot >= 0 && slot < 3 ? mPosDisplays[slot] : nullptr; }
    // A copy taken under the cursor's mutex.
    QList<HotZone> hotZones() const;
    QRecursiveMutex* mutex() const { return &cursorMutex; }
    // Makes the entries first when they wait.
    int measurementCount() const;

    // A copy of the session cursor's axis pair.
    zel::cursor::AxisPair moveProperties() const;
    // The held peak while one is pending, else the session cursor's.
    bool peakFound() const;
    bool peakPending() const { return mPeakPending.load(); }
    // Names the session cursor and its labels: number 0 takes the next
    // number of the kind in the list.
    void setNames(const zel::enums::CursorType::E& type, int number);
    void clearMeasurements();
    // The entries of rebuildMeasurementList, made when the file's pool is
    // first read: most sheets never show them.
    virtual void deferMeasurementList();
    // A result for the cursor's own raw peak or flank (no target) found
    // while the configuration is live stays here as the newest frame's; the
    // manager then has the cursor hold it for the period or not (see
    // holdNewestFrame), and what is held reaches the tree at the next
    // publication (the raw ones also at writeRawResults()). Any other is
    // written into the tree at once.
    void setPeakResult(const bool& isFlank, zel::session::CursorPos* target, const PeakResult& result);
    // --- a live frame's results (view thread, inside the frame's
    // transaction; the manager calls them after every cursor searched) ---
    // What the newest frame's search left here (LivePeak, LiveFlank),
    // waiting for the manager to hold it or not; the call ends that wait.
    enum LivePart : int { LivePeak = 1, LiveFlank = 2 };
    // Every writer of the parts holds the transaction (the search's
    // setPeakResult, the manager here): a plain load and store suffice,
    // where a locked exchange cost as much as a gate's search of a frame.
    int takeLiveFrame()
    {
        const int parts = mLiveFrame.load(std::memory_order_acquire);
        if (parts != 0)
            mLiveFrame.store(0, std::memory_order_release);
        return parts;
    }
    bool hasLiveFrame() const { return mLiveFrame.load() != 0; }
    // The newest frame's parts (takeLiveFrame) held for publication where
    // they beat what the period holds (see replacesHeld): each cursor
    // publishes its own strongest peak of the period. The parts held.
    virtual int holdNewestFrame(int parts);
    // The newest search's own peak or flank, that of the frame the view
    // drew last, which its marks and labels show; false before the first.
    // Under the view's data lock.
    bool newestResult(bool isFlank, PeakResult& result) const;
    // Writes the newest raw peak and flank that the live frames kept here
    // into the session cursor, when the tree does not hold them yet: a
    // reader of the raw leaves calls it first (GUI thread; also on the
    // view thread, under the view's data lock).
    void writeRawResults();
    // Whether the publication has anything to do here: a held result, a raw
    // one not in the tree yet, or a newest one not on show.
    bool publicationDue() const
    {
        return mPeakPending.load() || mFlankPending.load() || mPeakUnwritten.load() || mFlankUnwritten.load()
            || mPeakNewer.load() || mFlankNewer.load();
    }
    // The held results into the published leaves (what updatePeakFlankPos
    // does, without asking for the repaint); true when it wrote any.
    virtual bool publishHeld();
    void setPeakIndexed(const bool& isFlank, const bool& found, zel::session::CursorPos* target, const int& sample,
        const int& focalLaw, const int& indexFrame, const int& scanFrame, const double& amplitude,
        const double& refAmplitude);
    void setPeakPositional(const bool& isFlank, const bool& found, zel::session::CursorPos* target, const double& x,
        const double& y, const double& z, const int& indexFrame, const int& scanFrame, const double& amplitude,
        const double& refAmplitude);
    // The raw leaves' part of a result: the found flag, the encoders and
    // the amplitudes. Inside the caller's transaction; throws.
    void writeRawLeaves(bool isFlank, bool found, zel::session::CursorPos* target, int indexFrame, int scanFrame,
        double amplitude, double refAmplitude);
    // The encoders and amplitude of a raw place, and the reference amplitude
    // of `reference` when there is one. Inside the caller's transaction.
    void writeRawPlace(zel::session::CursorPos* placed, zel::session::Peak* reference, bool found, int indexFrame,
        int scanFrame, double amplitude, double refAmplitude);
    // A raw peak made when first asked for takes the newest raw result kept
    // here. Inside the maker's transaction, on the asking thread.
    void fillRawPeak(zel::session::Peak* raw);
    // False when the tree refused the write; the error is logged.
    bool writeRawPeak(const bool& isFlank, const bool& found, zel::session::CursorPos* target,
        const int& indexFrame, const int& scanFrame, const double& amplitude, const double& refAmplitude);
    void adjustIndexEncoderPos(zel::session::CursorPos* pos);
    void addPairMeasurements();
    void addMeasurementDiff(int axis, zel::session::CursorPos* mine, zel::session::CursorPos* other);

    // The session cursor and its file; call inside a transaction. They throw
    // the tree's child-not-found exception when one is gone.
    zel::session::Cursor* sessionCursor() const;
    zel::config::File* file() const;

    // The colour of a "color" value: the table of fixed colours, the two
    // palette-dependent ones, the highlight (15) and black for the rest.
    static QRgb colorOf(int value);
    static QString shortNamePrefix(int cursorType);

    // Whether taking this cursor in changes the view's picture, not only what
    // is drawn over it and searched in it: then the view draws anew.
    virtual bool changesPicture() const { return false; }
    // How many times updateFromParamSys took the cursor in (GUI thread).
    int updateCount() const { return mUpdates; }
    // Whether a point moved since the cursor was last taken in.
    bool pointsMovedSinceUpdate() const;
    // updateFromParamSys for a move of the points or the cursor's joining
    // the view: no search is asked for when one began after the points'
    // last change (the view's first draw searches the cursors it joined
    // before), only the drawing.
    void updateFromMovedPoints();
    // The change stamp taken as the cursor joined its view's cursors, under
    // the view's data lock: a search that began before it did not see the
    // cursor (GUI thread).
    void setJoinedStamp(quint64 stamp) { mJoinedStamp = stamp; }

protected:
    // The breaker hears of every move of the points it now has.
    void watchPoints();
    // A draw runs per frame: its failure is logged once per cursor and
    // message, as "Failed in <where>  : <message>".
    void logDrawFailure(const char* where, const QString& message) const;
    // False (after the info line) when the view has no drawing buffer of a size.
    bool hasDrawingSize(const char* operation) const;
    int bufferWidth() const;
    int bufferHeight() const;
    // The value at a fraction of the drawing's width or height.
    double horizontalValueAt(double fraction);
    double verticalValueAt(double fraction);
    // The mouse position mapped to the manager's axes, merged shift removed.
    void mapMouse(int x, int y, double& nh, double& nv);
    // Merged views show X shifted by point 0's index-encoder position; the
    // tree keeps it unshifted: the shift comes off the mapped values.
    void mergedViewOffset(double& nh, double& nv);
    // The steps of moveByStep: one pixel of the view in data units along the
    // axis (1 horizontal, 2 vertical) when the cursor's axis is the view's,
    // else one unit of its own; then at least the axis's minimum step; then
    // the move of the active point. Inside the caller's transaction.
    double pixelStepToData(zel::session::Cursor* cursor, int direction, int axis);
    double applyMinimumStep(zel::session::Cursor* cursor, double step, int axis);
    void applyStep(zel::session::Cursor* cursor, double step, int axis);
    void stopFollowingPeak(zel::session::Cursor* cursor);
    zel::param::ParamList* targetList() const;
    void drawPositionLabels(QPainter* painter);
    // The two position labels when `positions` is set, the name label always.
    void drawLabels(QPainter* painter, bool positions);
    // The pixel of a sample on a focal law (sectorial and linear views).
    QPoint samplePixel(int sample, int focalLaw);
    // The target square centred on (x, y), mTargetHalfSize wide each way.
    void drawTarget(QPainter* painter, int x, int y) const;
    // Puts the cursor on its session cursor's first point, with the target's
    // hot zone alone; false, and nothing moved, while it was never placed.
    // Called under the cursor mutex.
    bool placeOnFirstPoint(zel::session::Cursor* cursor);

    zel::enums::CursorType::E mCursorType;
    bool mIsCurrent = false;
    bool mOneLine = false;
    bool mLastPointActive = false;
    CursorHost* mView;
    QRgb mColor = 0;
    int mTargetHalfSize = 0;
    int mPixelPos[2] = {0, 0};
    int mPixelLine[4] = {0, 0, 0, 0};
    YSinglePositionDisplay* mPosDisplays[3] = {nullptr, nullptr, nullptr};
    bool mIsAnnotation;
    int mNbPoints;
    QString mName;
    // The session cursor last found under mName: a frame asks for it a
    // dozen times, and the look-up by name cost more than the search.
    // Touched under the transaction only.
    mutable QPointer<zel::param::Param> mFoundCursor;
    QList<QPointer<zel::param::Leaf>> mMeasurements;
    // The session cursor whose entries wait in the pool; compared, never
    // followed. Touched under the transaction only.
    const QObject* mDeferredMeasurements = nullptr;
    QList<HotZone> mHotZones;
    zel::param::Breaker* mPointsPosBreaker = nullptr;
    int mUpdates = 0;
    quint64 mJoinedStamp = 0;
    QTimer* mBlinkTimer = nullptr;
    bool mBlinkOn = false;
    // Written by the view thread and read by the GUI thread.
    std::atomic<bool> mPeakPending { false };
    std::atomic<bool> mFlankPending { false };
    PeakResult mPeakResult;
    PeakResult mFlankResult;
    // The newest frame's results, whatever the held ones: published by a tick
    // with nothing pending, so that the reading ends on the current frame.
    PeakResult mLatestPeak;
    PeakResult mLatestFlank;
    // Whether a search left a raw result in mLatestPeak.
    bool mKeptLatestPeak = false;
    // Set while the newest result is not the held one.
    std::atomic<bool> mPeakNewer { false };
    std::atomic<bool> mFlankNewer { false };
    // The last result written and published for the cursor's own peak or
    // flank, with the change stamps of what it wrote: a pass over a recorded
    // file finds the same peak for slice after slice, and writing it again
    // held the process-wide transaction for nothing. Under the transaction.
    struct WrittenPeak
    {
        bool valid = false;
        unsigned generation = 0;
        PeakResult result;
        quint64 stamp = 0;
    };
    WrittenPeak mWrittenPeak;
    WrittenPeak mWrittenFlank;
    std::atomic<unsigned> mWrittenGeneration { 0 };
    // Set by a live frame's search until the manager took the frame.
    std::atomic<int> mLiveFrame { 0 };
    // Set while the newest raw result of a live frame is not in the tree
    // yet (see setPeakResult). Changed under the transaction; an idle tick
    // reads them without it.
    std::atomic<bool> mPeakUnwritten { false };
    std::atomic<bool> mFlankUnwritten { false };
    mutable QRecursiveMutex cursorMutex;
    double mGrabOffset[2] = {0.0, 0.0};
    // Read by the view thread's search.
    std::atomic<bool> mVisible{true};
    bool mSelectable;

private:
    // The work of updateFromParamSys and updateFromMovedPoints, which log
    // what it throws; unless `searchAlways`, no search is asked for when the
    // view searched after the points' last change.
    void takeIn(bool searchAlways);
    // The newest stamp of the points, of "isExtractor" and of the cursor's
    // joining its view (inside the caller's transaction).
    quint64 pointsStamp() const;
    // The first of prefix1, prefix2, ... that `list` does not hold, and in
    // `number` the next number for this cursor's kind (what setNames takes
    // for 0), from one walk of the list.
    QString freeName(zel::param::ParamList* list, const QString& prefix, int& number) const;
    void createSessionCursor(zel::param::ParamList* list, const QString& className, int layoutId,
        const zel::cursor::AxisPair& axes);
    // Takes `cursor` as the session cursor found under mName.
    void adoptSessionCursor(zel::session::Cursor* cursor) const;
    void storeResult(const bool& isFlank, const PeakResult& result);
    // Whether a result takes the held one's place: every result while
    // nothing is pending; then a found peak at least as strong as the held
    // one, or any found flank.
    bool replacesHeld(bool isFlank, const PeakResult& result) const;
    // The newest raw result, which a raw peak made later takes.
    void keepLatest(bool isFlank, const PeakResult& result);
protected:
    // Whether the view's configuration is live (playing or recording, no
    // file in analysis): then the cursor's own raw results wait for the
    // publication instead of reaching the tree frame by frame. Inside the
    // caller's transaction.
    bool defersRawResults() const;

private:
    // Places `pos` where a result says. Inside the caller's transaction.
    static void placeResult(zel::session::CursorPos* pos, const PeakResult& result);
    // With nothing pending: holds the newest result for publication when it
    // is not the one on show. Inside the caller's transaction.
    void holdLatest(bool isFlank);
    // The stamp of what a result of the cursor's own peak or flank writes.
    quint64 writtenStamp(bool isFlank);
    bool isWrittenAlready(bool isFlank, const PeakResult& result);
    void rememberWritten(bool isFlank, const PeakResult& result);
    // The search of calculatePeaks; a not-found result is stored by the caller
    // when it answers false.
    bool searchPeak(const zel::datasource::SliceList& slices, zel::datasource::ExtractorType extractorType,
        zel::datasource::CumulatorType cumulatorType, bool& stored);
    bool searchProjection(zel::session::Cursor* cursor, zel::session::CursorPos* p,
        const zel::datasource::Slice& slice);
    bool searchGated(zel::session::Cursor* cursor, zel::session::CursorPos* p, const zel::datasource::Slice& slice);
    bool indexAxisOffset(zel::session::Cursor* cursor, zel::session::CursorPos* p, double& offset, double& range);
    void storeNotFound();

    // Tells the draw failures of this cursor from those of an earlier one
    // of the same name.
    static inline std::atomic<quint64> sNextSerial { 0 };
    const quint64 mSerial = ++sNextSerial;
};
