#pragma once

#include "flc/probewedgeinput.h"
#include "flc/scaninput.h"

// The set-ups the calculator is checked and timed on: a 64-element probe at
// 0.6 mm pitch on a 36 degree wedge (2.33 mm/us) into steel shear waves
// (3.23 mm/us), focused at a constant depth of 30 mm.
namespace flctest {

struct Configuration
{
    zel::flc::ScanInput scan;
    zel::flc::ProbeWedgeInput probe;
};

constexpr double degree = 0.017453292519943295;
constexpr double wedgeVelocity = 2.33;
constexpr double partVelocity = 3.23;
constexpr double focalDepth = 30;

// The probe and planar wedge, with a sectorial scan of one law at 45 degrees
// on elements 0-31: the minimal set-up the other cases change.
Configuration basic();
// Sectorial 35-70 degrees at 0.5 degree on elements 0-31.
Configuration s1();
// Sectorial 30-81.1 degrees at 0.05 degree (1023 laws).
Configuration s2();
// Linear at 55 degrees with a 16-element aperture over all 64 elements.
Configuration s3();
// S1 on a convex circumferential wedge of the given radius.
Configuration s4(double radius);

} // namespace flctest
