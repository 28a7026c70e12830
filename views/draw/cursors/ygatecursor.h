#pragma once

#include "views/draw/cursors/yfreehandcursor.h"

#include <QPointer>

namespace zel::session {
class Gate;
}

struct ViewDataPoint;

// The gate of an A-scan: a bar between a start and an end along the sound
// path at a threshold level. It finds the peak and the first flank of the
// samples inside it, optionally follows the peak and adapts its level, and
// publishes its measurements; the interface-trigger gate derives from it.
class Q_DECL_EXPORT YGateCursor : public YFreeHandCursor
{
    Q_OBJECT

public:
    // The manager passes Gate (5); the interface gate passes IFT Gate (15).
    YGateCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
        zel::enums::CursorType::E cursorType = zel::enums::CursorType::Gate);
    ~YGateCursor() override;

    // The end keeps the start's threshold level.
    void createDefaultLinks() override;
    void draw(QPainter* painter) override;
    // The first placement: by the number of gates of the view before it.
    void updateGeometry() override;
    void setPosFromData() override;
    // Extractor type 1 only (the A-scan's beam).
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    void stepForward(bool forward) override;
    void Maximize(int x, int y) override;
    void Minimize() override;
    void rebuildPosWidgets() override;
    // Live, a following gate's place goes with the frame's results: the
    // window of the frame whose peak is held reaches the tree at the
    // publication.
    int holdNewestFrame(int parts) override;
    bool publishHeld() override;

    QLine mirrorLine() const { return QLine(mMirrorLine[0].x, mMirrorLine[0].y, mMirrorLine[1].x, mMirrorLine[1].y); }

public slots:
    void rebuildMeasurementList() override;

protected:
    struct SamplePoint
    {
        int sample = 0;
        int amplitude = 0;
        int x = 0;
        int y = 0;
    };
    // The pixel of a sample point; without the interface shift for the
    // interface gate.
    void samplePointToPixel(SamplePoint& point);

    // Start and end of the threshold mirrored below zero.
    SamplePoint mMirrorLine[2];

private:
    void addOwnMeasurements();
    // The session gate; throws ChildNotFoundException when the cursor is
    // none. Under the transaction.
    zel::session::Gate* gate();

    // The session gate last found, kept while it lives: asked twice a frame.
    QPointer<zel::session::Gate> mGate;

    // Where a following gate stands while the file plays: the start and the
    // level it moved to, kept here rather than written every frame, and
    // the tree's start and level they were followed from (a change there is
    // the user's and wins). The window a frame searched goes with its
    // results. Under the transaction.
    struct Followed
    {
        bool valid = false;
        int first = 0;
        double level = 0.0;
        int baseFirst = 0;
        double baseLevel = 0.0;
    };
    Followed mFollowed;
    Followed mNewestFollowed;
    Followed mHeldFollowed;
    bool mFollowedPending = false;
};
