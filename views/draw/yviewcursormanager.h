#pragma once

#include "session/cursors/axis.h"

#include <QObject>
#include <QString>

class QMouseEvent;
class QPainter;
class QWidget;
class YViewCursor;

namespace zel::datasource {
struct SliceList;
}

// The cursors, gates and boxes drawn on one 2D view: it creates them, keeps
// the current one, hands them the view's input and redraws them. This is its
// least form: it holds the view's axis pair and its array of cursors, adds,
// draws, refreshes and deletes them and fans the peak search out to them;
// creation by kind, the hit test and the input come with the manager's own
// work.
class Q_DECL_EXPORT YViewCursorManager : public QObject
{
    Q_OBJECT

public:
    YViewCursorManager(QObject* view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal,
        const zel::cursor::Axis& vertical);
    ~YViewCursorManager() override;

    static constexpr int MaxCursors = 21;

    // Takes a constructed cursor: it is linked, coloured, given its
    // measurements and labels, appended and, when selectable, made current.
    // The manager owns it from here, also when it refuses it (a null cursor
    // or a full array): the name, or an empty text.
    QString initCursor(YViewCursor* cursor);
    YViewCursor* cursorAt(int index) const;
    int indexOfCursor(const QString& name) const;
    YViewCursor* currentCursor() const { return mCurrent; }
    void setCurrentCursor(int index);

    const zel::cursor::AxisPair& axisPair() const { return mAxisPair; }
    // The view's axes changed: every cursor takes them and is re-placed.
    void setAxisPair(const zel::cursor::AxisPair& pair);
    bool cursorAxesFlag() const { return mCursorAxesFlag; }

    // The cursors' peaks from the slices just rendered (view thread, under
    // the view's data lock).
    void calculatePeaks(const zel::datasource::SliceList& list, const int& extractorType, const int& cumulatorType);
    // Every visible cursor, the current one last.
    void drawCursors(QPainter* painter);
    // Re-places every cursor for a new size; the key step factor goes back to 1.
    void refreshCursors();

    QString currentCursorName() const;
    int cursorCount() const { return mNbCursors; }
    void nextCursor();
    void previousCursor();
    void deleteCurrentCursor();
    void deleteAllCursors();
    // Ends a key-step sequence: the step factor goes back to 1.
    void endKeyStep();
    void resetKeyStep() { endKeyStep(); }
    double stepFactor() const { return mStepFactor; }
    // One arrow step: the factor grows by 1.08 per step while it is below 12.
    void stepKey(int steps, int direction);
    void cancel();
    void zoom(bool in);

    QString addCartesianCursor(int layoutId);
    QString addCorrectedCursor(int layoutId);
    QString addAngularCursor(int layoutId);
    QString addFreeHandCursor(int layoutId);
    QString addGateCursor(int layoutId);
    QString addBoxCursor(int layoutId, int option);
    QString addFrameExtractorCursor(int layoutId);
    QString addCartExtractorCursor(int layoutId);
    QString addHyperbolicCursor(int layoutId);
    // At most one, and only while the scan's "iftActive" is set.
    QString addIFTGateCursor();
    QString addCrosshair();

    // Input; a press answers whether a cursor took it.
    bool mousePress(QWidget* widget, QMouseEvent* event);
    void mouseMove(QWidget* widget, QMouseEvent* event);
    void mouseRelease(QWidget* widget, QMouseEvent* event);
    void mouseLeave(QWidget* widget);
    void mouseDoubleClick(QWidget* widget, QMouseEvent* event);

signals:
    void currentCursorChanged(QString name);
    void cursorsChanged();
    void cursorListChanged(YViewCursor* cursor);

private:
    // Changes of the array hold the view's data lock: the view thread walks
    // it in calculatePeaks.
    void selectFirstSelectable();
    bool hasCursorOfType(int type) const;
    template <class F> QString createCursor(const char* operation, F make);
    void askForRepaint();

    QObject* mView;
    bool mCursorAxesFlag;
    zel::cursor::AxisPair mAxisPair;
    YViewCursor* mCursors[MaxCursors] = {};
    int mNbCursors = 0;
    YViewCursor* mCurrent = nullptr;
    double mStepFactor = 1.0;
};
