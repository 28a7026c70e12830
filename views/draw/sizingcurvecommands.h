#pragma once

#include <QString>

class CursorHost;
class YViewCursorManager;

// The user commands that build a sizing curve on an A-scan: choosing the
// scan's curve (DAC, DGS or TCG) together with its curve cursor, and
// recording the echo of the view's reference gate as the next point of the
// chosen curve.
class SizingCurveCommands
{
public:
    struct Result
    {
        QString cursorName; // the cursor made or found, empty when none
        QString message;    // why the command did nothing, empty on success
        QString notice;     // what a command that worked tells the user, if anything
    };

    // Makes `cursorType` (12 TCG, 13 DAC, 14 DGS) the sizing curve of the
    // scan of the manager's view, turns it on and gives that view its curve
    // cursor (at most one per kind).
    static Result showCurve(YViewCursorManager& manager, int cursorType);

    // Records the reference gate's echo into the scan's chosen curve through
    // the view's cursor of that curve. The DAC and DGS cursors post their own
    // refusals (no gate, no echo, saturated signal); the TCG's come back in
    // the message. An echo that already had its point gets it measured again,
    // which the notice says: the curve looks the same.
    static Result addPointFromGate(CursorHost* view);
};
