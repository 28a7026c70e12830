// The set-ups of the reading walk and what a reading of its echo must give,
// shared by the walks of every folder: the cursor kinds' and the CSV
// exports' (views), the report cells' (yreports) and the annotation table's
// (echoplanR7). On each set-up one echo sits at a known sample of a known
// law; its sound path is the digitiser's axis at that sample, its depth and
// its distance along the surface are taken down that law's own window.
#pragma once

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanfocallaws.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/sscan.h"
#include "paramsys/transaction.h"

#include <QString>
#include <QVector>

namespace readingwalk {

// One set-up: the scan's sampling and its fan of laws.
struct WalkSetup
{
    const char* name;
    zel::enums::Scan::SubSampling::E ratio;
    double startPath;
    double rangePath;
    double startAngle;
    double stopAngle;
};

inline const WalkSetup kSetups[] = {
    {"100 MHz over 40 mm, a 40-70 degree fan", zel::enums::Scan::SubSampling::Ratio1_1, 0.0, 40.0, 40.0, 70.0},
    {"1:8 over 40 mm, a 40-70 degree fan", zel::enums::Scan::SubSampling::Ratio1_8, 0.0, 40.0, 40.0, 70.0},
    {"a 1-2 mm window, a 40-70 degree fan", zel::enums::Scan::SubSampling::Ratio1_1, 1.0, 1.0, 40.0, 70.0},
    {"an angled mono beam at 45 degrees over 10-50 mm", zel::enums::Scan::SubSampling::Ratio1_1, 10.0, 40.0,
        45.0, 45.0},
};

// The echo of a set-up: the scan as set up, its axis, the echo's law and
// sample, and the window every law's depth is taken along.
struct Echo
{
    zel::config::SScan* scan = nullptr;
    QString scanName;
    zel::config::SampleAxis axis;
    int law = 0;
    int sample = 0;
    int buckets = 0;
    int beams = 0;
    double startPath = 0.0;
    double rangePath = 0.0;
    QVector<zel::config::Scan::InterExitPoint> exits;

    double path() const { return axis.pathOf(sample); }
    double angle(int k) const { return exits.at(k).exitAngle; }
    double alongOf(double p) const { return (p - startPath) / rangePath; }
    // The depth of a sound path down law k, and its place along the surface.
    double depthOf(int k, double p) const
    {
        const zel::config::Scan::InterExitPoint& e = exits.at(k);
        return e.startPathPoint.z() + (e.stopPathPoint.z() - e.startPathPoint.z()) * alongOf(p);
    }
    double xOf(int k, double p) const
    {
        const zel::config::Scan::InterExitPoint& e = exits.at(k);
        return e.startPathPoint.x() + (e.stopPathPoint.x() - e.startPathPoint.x()) * alongOf(p);
    }
    double depth() const { return depthOf(law, path()); }
    double x() const { return xOf(law, path()); }
};

// Sets the sectorial scan up as `s` says and reads its echo back. The echo
// sits three samples before the last sample within the range: there range
// over count strays most from the digitiser's spacing.
inline Echo prepare(zel::config::SScan* scan, const WalkSetup& s)
{
    using namespace zel;
    {
        param::Transaction guard;
        config::Config::configOf(scan)->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        config::Config::configOf(scan)->part()->shearWaveVelocity()->setValue(datatype::Velocity(3.2));
        scan->sampling().acquisitionFreqSelect()->setValue(
            enums::ClockFrequency::Value(enums::ClockFrequency::Freq100MHz));
        scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Value(s.ratio));
        scan->startAngle()->setValue(datatype::Angle(s.startAngle));
        scan->stopAngleUser()->setValue(datatype::Angle(s.stopAngle));
        scan->paths().startPath()->setValue(datatype::TravelLength(s.startPath));
        scan->paths().rangePath()->setValue(datatype::TravelLength(s.rangePath));
        scan->paths().delayOffset()->setValue(datatype::Lapse(0.0));
    }
    param::Transaction guard(true);
    Echo e;
    e.scan = scan;
    e.scanName = scan->objectName();
    e.axis = config::SampleAxis::of(scan);
    e.buckets = int(scan->sampling().bucketsPerBeam()->value().value());
    e.exits = scan->focalLaws().interExitPointList()->value();
    e.beams = e.exits.size();
    e.startPath = scan->paths().startPath()->value().value();
    e.rangePath = scan->paths().rangePath()->value().value();
    e.law = e.beams / 2;
    e.sample = e.axis.lastSampleWithin(e.buckets - 1, e.startPath + e.rangePath) - 3;
    return e;
}

} // namespace readingwalk
