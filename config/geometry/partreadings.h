#pragma once

#include <QString>

// What the wedges and wedge positions read of the configuration's part: its
// velocities, thickness, radius, geometry and weld direction, through the
// part's own leaves; without a part they read as its documented initial
// values, so that a wedge made outside a configuration still has numbers.

namespace zel::param {
class Param;
}

namespace zel::config {

class Part;

class PartReadings
{
public:
    // The part of the configuration that holds `inside`, or null.
    static Part* partOf(const param::Param* inside);
    // The same; throws as Config::configOf() does when `inside` lies in no
    // configuration.
    static Part* configPart(const param::Param* inside);

    // A direct child of the part by object name, or null.
    static param::Param* leaf(const Part* part, const QString& name);
    // The weld's "direction" leaf, or null.
    static param::Param* weldDirectionLeaf(const Part* part);

    static double longWaveVelocity(const Part* part);
    static double shearWaveVelocity(const Part* part);
    static double thickness(const Part* part);
    static double radius(const Part* part);
    // zel::enums::Part::Geometry: 0 plate, 1 outside pipe, 2 inside pipe.
    static int geometry(const Part* part);
    static bool isPipe(const Part* part) { return geometry(part) != 0; }
    // zel::enums::Weld::Direction: 0 none, 1 axial, 2 circumference.
    static int weldDirection(const Part* part);
    static bool isWeldAxial(const Part* part) { return weldDirection(part) == 1; }

    // Makes `dependent` depend on the named part leaf when the part has it.
    static void addDependencyOn(param::Param* dependent, const Part* part, const QString& name);
};

} // namespace zel::config
