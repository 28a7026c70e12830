#pragma once

// No cursor source includes this header: what a cursor needs of the other
// cursors of its view it asks its CursorHost (the cursor sources are built
// with this mark, see views/CMakeLists.txt).
#ifdef ECHOPLAN_CURSOR_SOURCE
#error "A cursor reaches the other cursors of its view through its CursorHost, not through their manager"
#endif

#include "session/cursors/axis.h"
#include "views/draw/cursors/yviewcursor.h"

#include "datasource/slice/slicelist.h"
#include "datasource/steps/steptypes.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class CurveAmplitudeReference;
class QMouseEvent;
class QPainter;
class CursorHost;
class QWidget;
class YViewCursor;

namespace zel::config {
class Scan;
}

// The cursors, gates and boxes drawn on one 2D view: it creates them by kind
// under their conditions, keeps them in one array of at most 21, designates
// the current one, draws them (the current one last), routes the view's
// mouse and keys to them, fans the peak search out to them on the view
// thread and deletes them under its rules. It owns every cursor it holds.
class Q_DECL_EXPORT YViewCursorManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxCursors = 21;

    // The interaction state: a key-step sequence, the current and the
    // grabbed cursor, the grab of the last press and the axes handed to new
    // cursors.
    struct State
    {
        State(const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, bool flag)
            : axisPair(horizontal, vertical, flag)
        {
        }
        std::atomic<bool> keyMoving { false };
        YViewCursor* current = nullptr;
        YViewCursor* grabbed = nullptr;
        int grabMode = YViewCursor::GrabSelectOnly;
        int grabPointIndex = 0;
        zel::cursor::AxisPair axisPair;
    };

    YViewCursorManager(CursorHost* view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal,
        const zel::cursor::Axis& vertical);
    ~YViewCursorManager() override;

    // The view the cursors are drawn on.
    CursorHost* view() const { return mView; }

    // Takes a constructed cursor: it is linked, coloured, given its
    // measurements and labels, appended and, when selectable, made current.
    // The manager owns it from here, also when it refuses it (a null cursor
    // or a full array): the name, or an empty text. Call outside any
    // transaction: the append takes the view's data lock.
    QString initCursor(YViewCursor* cursor);
    // The view's DAC or DGS cursor that gates measure their peaks against
    // (the last in the array's order); null when it has none. Read on the
    // view thread under the data lock, which every change of the array takes.
    CurveAmplitudeReference* curveAmplitudeReference() const { return mCurveReference; }

    // --- queries ---
    YViewCursor* cursorAt(int index) const;
    // Every cursor, in the array's order.
    QList<YViewCursor*> cursors() const;
    int indexOfCursor(const QString& name) const;
    YViewCursor* currentCursor() const { return mState->current; }
    YViewCursor* grabbedCursor() const { return mState->grabbed; }
    QString currentCursorName() const;
    // The index of the current cursor by its name; -1 without one.
    int currentCursorIndex() const;
    bool hasCursorOfType(int type) const;
    // The last cursor of that type, or null.
    YViewCursor* cursorOfType(int type) const;
    int cursorCount() const { return mNbCursors.load(); }
    // The cursor whose hot zone wins at the pixel; empty when none.
    QString cursorNameAt(const QPoint& pixel) const;
    int grabMode() const { return mState->grabMode; }
    bool isKeyMoving() const { return mState->keyMoving.load(); }

    const zel::cursor::AxisPair& axisPair() const { return mState->axisPair; }
    // The view's axes changed: every cursor takes them and is re-placed.
    void setAxisPair(const zel::cursor::AxisPair& pair);
    bool cursorAxesFlag() const { return mCursorAxesFlag; }

    // --- creation by kind: the new cursor's name, empty when refused ---
    // A layout's crosshair keeps its stored id, which the layout's cursor
    // links name; -1 gives a new one.
    QString addCrosshair(int layoutId = -1);
    QString addCartesianCursor(int layoutId);
    QString addCCursor(int layoutId);
    QString addAngularCursor(int layoutId);
    QString addFreeHandCursor(int layoutId);
    QString addGateCursor(int layoutId);
    QString addSquareBox(int layoutId, bool annotation);
    QString addAngularBox(int layoutId);
    QString addHyperbolicCursor(int layoutId);
    QString addFrameExtractor(int layoutId);
    QString addCartExtractorCursor(int layoutId);
    QString addTcgCursor();
    QString addDacCursor();
    QString addDgsCursor();
    QString addIFTGateCursor();

    // --- the current cursor ---
    void setCurrentCursor(int index);
    void selectSelectable(int start, bool forward);
    void selectFirstSelectable();
    void selectNextCursor();
    void selectPreviousCursor();
    void selectCursorOfType(int type);
    void nextCursor() { selectNextCursor(); }
    void previousCursor() { selectPreviousCursor(); }

    // --- drawing, refresh and data ---
    // Every visible cursor, the current one last.
    void drawCursors(QPainter* painter);
    // Re-places every cursor; ends a key-step sequence.
    void refreshCursors();
    // The cursors' peaks from the slices just rendered (view thread, under
    // the view's data lock).
    void calculatePeaks(const zel::datasource::SliceList& list, zel::datasource::ExtractorType extractorType,
        zel::datasource::CumulatorType cumulatorType);
    // Whether a search of every cursor over shown slices began after the
    // change of the given stamp (see Param::nextChangeStamp): it read that
    // change, and asking for another would find what it wrote (any thread).
    bool searchedSince(quint64 stamp) const { return stamp != 0 && stamp < mSearchedFrom.load(); }
    // Every cursor's next search writes its result again.
    void forgetWrittenPeaks();
    // Every cursor's newest raw results into the tree (see
    // YViewCursor::writeRawResults), for a reader of the raw leaves.
    void writeRawResults();

    // --- the live frame record ---
    // While the file plays or records, each frame's results stay in the
    // cursors (no parameter is written), and each cursor holds its own
    // strongest peak of the period. The publication, every 250 ms, writes
    // what every cursor holds into the tree as one change. The view shows
    // every frame it draws, and the cursors' marks and labels on it are that
    // frame's own results (see YViewCursor::newestResult). Outside any
    // transaction; GUI thread.
    void publishResults();
    // How many frames the live record counted. Under the data-feed lock.
    quint64 liveFrameCount() const { return mNewestFrame; }

    // --- mouse; positions are widget pixels ---
    // True when a cursor was grabbed for dragging.
    bool mousePress(QWidget* widget, QMouseEvent* event);
    void mouseMove(QWidget* widget, QMouseEvent* event);
    void mouseRelease(QWidget* widget, QMouseEvent* event);
    void mouseLeave(QWidget* widget);
    // The left button maximises the current cursor (not free-hand cursors,
    // gates and interface gates).
    void mouseDoubleClick(QWidget* widget, QMouseEvent* event);
    // The highest grab mode under the pointer among unlocked cursors.
    int hoverGrabMode(QMouseEvent* event) const;
    void setPointerShape(QWidget* widget, const int& grabMode) const;
    void updateCrosshair(QMouseEvent* event, bool moved, const int& grabMode);
    void hideCrosshair();
    // False for the first move the process sees, then whether the pointer
    // moved since the last move over any view.
    static bool mouseMovedSinceLast(QMouseEvent* event);

    // --- keyboard ---
    // One arrow step of the current cursor: the factor grows by 1.08 per
    // step while it is below 12.
    void keyStep(int steps, int axis);
    void stepKey(int steps, int direction) { keyStep(steps, direction); }
    // The arrow key was released: the sequence and a grab end.
    void endKeyStep();
    void resetKeyStep() { endKeyStep(); }
    double stepFactor() const { return mStepFactor.load(); }
    void stepCurrentCursor(bool forward);
    // The current cursor's other end becomes the one the keys move.
    void toggleLastPointActive();
    // Releases a grab and ends a key-step sequence.
    void cancel();
    void zoom(bool in);

    // --- deletion; outside any transaction (the array change takes the
    // view's data lock first) ---
    void DeleteCursor(YViewCursor* cursor);
    void deleteCursorByName(const QString& name);
    void deleteCursorNamed(const QString& name) { deleteCursorByName(name); }
    void deleteCursorsOfType(int type);
    void deleteCurrentCursor();
    void deleteAllCursors();

signals:
    void cursorListChanged(YViewCursor* cursor);
    void currentCursorChanged(QString name);
    void cursorsChanged();

private:
    bool holdsBox() const { return mHoldsBox; }
    // The boxes and the curve reference among the cursors, worked out when
    // the array changes rather than asked of every cursor every frame.
    // Under the data lock.
    void noteCursorKinds();
    // Each cursor's peak search, in the array's order.
    void searchPeaks(const zel::datasource::SliceList& list, zel::datasource::ExtractorType extractorType,
        zel::datasource::CumulatorType cumulatorType);
    // The drawn class of a kind; null for a kind this build has no class for.
    YViewCursor* createCursor(int type, int layoutId, int option);
    QString addOfType(int type, int layoutId, int option = 0);
    // The kinds a view holds once: only on recorded data, or only while a
    // flag of the view's scan is on.
    QString addOnceOnRecordedData(int type, int layoutId);
    QString addOncePerScanFlag(int type, bool (*flag)(zel::config::Scan*), const char* refusal);
    // The best hot zone at a pixel: grab mode (0 none), point index, cursor index.
    void hitTest(const QPoint& pixel, int& mode, int& pointIndex, int& cursorIndex) const;
    void askForRepaint();

    // After the frame's searches: each cursor holds what beats its period's
    // (see publishResults). Inside the frame's transaction, under the data
    // lock.
    void holdLiveFrame();

    CursorHost* mView;
    bool mCursorAxesFlag;
    QTimer mPublication;
    // Under the data lock.
    quint64 mNewestFrame = 0;
    YViewCursor* mCursors[MaxCursors] = {};
    // Read by the view thread.
    std::atomic<double> mStepFactor { 1.0 };
    std::unique_ptr<State> mState;
    std::atomic<int> mNbCursors { 0 };
    // The stamp the newest search of the cursors took as it began (see
    // searchedSince), under the view's data lock.
    std::atomic<quint64> mSearchedFrom { 0 };
    bool mHoldsBox = false;
    CurveAmplitudeReference* mCurveReference = nullptr;
};
