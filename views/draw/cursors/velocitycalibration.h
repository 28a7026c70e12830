#pragma once

#include <QString>
#include <QStringList>

class CursorHost;

namespace zel::session {
class Gate;
}

// The velocity calibration of a scan from an A-scan: the first two gates of
// the view pick the echoes of the velocity wizard's two reference
// reflectors, and the time between the echoes against the known distance
// between the reflectors gives the material velocity. An accepted result
// becomes the part's velocity of the scan's wave mode, the wizard's measured
// velocity and an accepted velocity calibration status.
class VelocityCalibration
{
public:
    struct Result
    {
        bool ok = false;
        double velocity = 0.0; // mm/µs
        QString message;       // why the calibration was refused
        // What else an accepted velocity changed, one sentence each: the
        // gates of the scan that it moved along their beams, or cut at
        // the end of the range.
        QStringList changes;
    };

    // The velocity from two echoes: `pathDifference` the difference of the
    // reflectors' sound paths (mm), `timeDifference` the time between their
    // echoes (µs) and `halfPath` whether the time covers the way there and
    // back. Zero when the echoes cannot give a velocity.
    static double velocityOf(double pathDifference, double timeDifference, bool halfPath);

    // The sound path difference of the two reflectors for the wizard's
    // reference type (0 Thickness, 1 Radius, 2 Depth SDH) seen along a beam
    // of `angleDegrees` in the part: radii are sound paths, depths and
    // thicknesses lie on the beam's slant.
    static double pathDifferenceOf(int referenceType, double first, double second, double angleDegrees);

    // Runs the calibration on the view's scan; the result says why it was
    // refused. Takes its own transaction.
    static Result run(CursorHost* view);

private:
    // A gate of the scan as the user sees it.
    struct GatePlace
    {
        zel::session::Gate* gate = nullptr;
        QString name;
        QString start;
        QString width;
    };
    static zel::session::Gate* gateOf(CursorHost* view, int index);
    static QList<GatePlace> gatePlaces(CursorHost* view);
    // Cuts each gate of the view's scan whose end lies past the end of the
    // range there (on the last sample within it); the gates it cut.
    static QList<zel::session::Gate*> cutAtRangeEnd(CursorHost* view);
    // A sentence for each gate whose place `before` no longer shows, and
    // where those in `cut` were cut.
    static QStringList gateChanges(
        CursorHost* view, const QList<GatePlace>& before, const QList<zel::session::Gate*>& cut);
};
