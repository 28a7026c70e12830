// The velocity of the velocity calibration from two reference echoes.
#include "views/draw/cursors/velocitycalibration.h"

#include <gtest/gtest.h>

// Turns two reflector sizes into a sound path difference with pathDifferenceOf, then that path and
// a time into a velocity with velocityOf. Echoes out of order or at one time, equal reflectors and
// a 90 degree beam must give exactly the 0 that means no velocity.
TEST(VelocityCalibrationTest, VelocityFromTwoReflectorsAndTheTimeBetweenTheirEchoes)
{
    struct Case
    {
        const char* name;
        int type; // 0 Thickness, 1 Radius, 2 Depth SDH
        double first, second, angle, timeUs;
        bool halfPath;
        double expected; // 0: no velocity
    };
    // On the 60 degree slant, 10 mm more thickness is 10 / cos 60 = 20 mm of path; there and back
    // is 40 mm, and 40 mm over 40 / 3.24 us gives 3.24.
    const Case cases[] = {
        { "holes under a straight beam", 2, 50.0, 100.0, 0.0, 100.0 / 5.9, true, 5.9 },
        { "radii ignore the angle", 1, 50.0, 100.0, 45.0, 100.0 / 3.2, true, 3.2 },
        { "thicknesses on a 60 degree slant", 0, 10.0, 20.0, 60.0, 40.0 / 3.24, true, 3.24 },
        { "a full-path time", 2, 50.0, 100.0, 0.0, 50.0 / 5.9, false, 5.9 },
        { "echoes in the wrong order", 2, 50.0, 100.0, 0.0, -10.0, true, 0.0 },
        { "echoes at one time", 2, 50.0, 100.0, 0.0, 0.0, true, 0.0 },
        { "one reflector twice", 2, 50.0, 50.0, 0.0, 10.0, true, 0.0 },
        { "a beam along the surface", 2, 50.0, 100.0, 90.0, 10.0, true, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double path = VelocityCalibration::pathDifferenceOf(c.type, c.first, c.second, c.angle);
        EXPECT_NEAR(VelocityCalibration::velocityOf(path, c.timeUs, c.halfPath), c.expected, 1e-9);
    }
}
