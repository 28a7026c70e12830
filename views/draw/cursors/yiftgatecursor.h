#pragma once

#include "views/draw/cursors/ygatecursor.h"

class AScanHost;

// The interface-trigger gate on an A-scan: a gate whose start, end and
// threshold mirror the scan's IFT gate settings. Changing the settings moves
// it; dragging or stepping it writes them back. It is placed in absolute
// time, without the interface shift the A-scan gives its other cursors.
class Q_DECL_EXPORT YIFTGateCursor : public YGateCursor
{
    Q_OBJECT

public:
    YIFTGateCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes);
    ~YIFTGateCursor() override;

    // The A-scan follows the interface it finds.
    bool changesPicture() const override { return true; }
    // Reads the settings when the gate was never placed from them.
    void updateGeometry() override;
    // Without a user action the positions come from the settings; after one
    // they are written back into them.
    void setPosFromData() override;
    void moveByStep(int direction, int axis) override;
    void stepForward(bool forward) override;
    void startMouseMove(int x, int y, int pointIndex) override;
    void mouseMoveTo(const int& grabMode, int x, int y, int pointIndex) override;
    // The A-scan's absolute conversions.
    void horizontalLimits(float& first, float& last) override;
    void verticalLimits(float& first, float& last) override;
    void pixelPosition(const zel::session::CursorPos* pos, int& x, int& y) override;
    // A dragged Metal Path value lands where the gate is drawn.
    void moveHorizontally(zel::session::Cursor* cursor, zel::session::CursorPos* pos, double delta) override;
    void moveVertically(zel::session::Cursor* cursor, zel::session::CursorPos* pos, double delta) override;

    bool positionedFromScan() const { return mPositionedFromScan; }

public slots:
    // Scan settings to gate.
    void iftParamChanged();

private:
    AScanHost* ascan() const;
    // The absolute minus the shifted start of the displayed range along one
    // direction (1 horizontal), 0 unless the manager's axis there is Metal Path.
    double shiftCorrection(int direction);
    void writeBack();

    bool mPositionedFromScan = false;
    // Set by the user's moves; a new gate only reads the settings.
    bool mUserMoved = false;
};
