#pragma once

#include "enums/datatype.h"

#include <QList>
#include <QMetaType>

#include <cmath>

// The measurements of the phased-array calibrations (sensitivity and wedge
// delay): one point per focal law, as the calibration views and wizards
// deliver them and the scan's curves store them.

namespace zel::config {

// The nearest whole number, halves upward (−0.5 gives 0), as the fan and
// the calibrations round.
inline double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}

class AngularCalibrationCurve
{
public:
    struct Point
    {
        // Stored, merged and written back unchanged, never computed with.
        double angle = 0.0;
        // Raw peak amplitude; 16376 is 100 %.
        qint16 amplitude = 0;
        // Sample index of the echo in the wedge-delay window; all bits set
        // means no crossing.
        quint32 offset = 0;
        datatype::Point3d startpath;
        datatype::Point3d stoppath;

        friend bool operator==(const Point& a, const Point& b)
        {
            return a.angle == b.angle && a.amplitude == b.amplitude && a.offset == b.offset
                && a.startpath == b.startpath && a.stoppath == b.stoppath;
        }
        friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
    };
    using Points = QList<Point>;

    static constexpr quint32 NoCrossing = 0xffffffffu;
};

} // namespace zel::config

Q_DECLARE_METATYPE(zel::config::AngularCalibrationCurve::Point)
