#pragma once

#include <QString>

class CursorHost;

// The wedge-delay and sensitivity calibrations of a phased-array scan, run
// from their calibration-curve views: the peaks the view holds for each beam
// (the probe moved over the reference reflector) are the measurement. It is
// merged into the scan's curve, whose correction table then corrects each
// focal law's delay or gain, and the calibration is accepted.
class AngularCalibration
{
public:
    enum Kind { WedgeDelay, Sensitivity };

    struct Result
    {
        bool ok = false;
        QString message; // what was done, or why it was refused
    };

    // The calibration a view measures: the wedge-delay curve view for the
    // wedge delay, the sensitivity curve view for the sensitivity; -1 for
    // other views.
    static int kindOf(const CursorHost* view);

    // Takes the view's measurement into its calibration and accepts it. A
    // beam without an echo in the zone, a view of no phased-array scan or a
    // correction that cannot be computed refuses, and a refused correction
    // leaves the calibration failed. Takes its own transaction and commits
    // it before it reports success: a change the configuration refuses is
    // rolled back and reported with the refusal's reason.
    static Result accept(CursorHost* view);
    // Forgets the calibration of the view's scan: its curve is emptied, its
    // corrections with it, and the next measurement starts afresh. Commits
    // as accept does.
    static Result clear(CursorHost* view);
};
