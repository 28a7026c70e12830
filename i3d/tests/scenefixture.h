// The 3D scene's fixture: a root with its real branches (through the file
// tests' fixture) and a builder of open files in "files" with a part, a
// weld, encoders, probes and scans of the real configuration classes.
#pragma once

#include "../../config/tests/filefixture.h"

#include "config/geometry/part.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "paramsys/prefs.h"
#include "device/ut.h"
#include "device/utlist.h"
#include "device/utsubcircuit.h"

#include <gtest/gtest.h>

namespace scenetest {

using namespace zel;
using filetest::FileFixture;
using param::Transaction;

// What the builder sets; the rest keeps the new file's values.
struct PartSetup
{
    int geometry = enums::Part::Geometry::Plate;
    double thickness = 25;
    double radius = 100;
    int weldType = enums::Weld::Type::SingleV;
    int direction = enums::Weld::Direction::Axial;
    double haz = 3;
};

// What the scene logged while `action` ran.
inline QString logOf(const std::function<void()>& action)
{
    logger::init();
    testing::internal::CaptureStderr();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

class SceneFixture : public FileFixture
{
protected:
    // A new file named `name` (one probe and one scan, as the new-file
    // command makes it) with the part of `setup`.
    config::File* sceneFile(const QString& name, const PartSetup& setup = PartSetup())
    {
        if (units()->count() == 0)
            addUnit();
        config::File* file = newFile(name);
        setPart(file, setup);
        return file;
    }

    // The test unit allows no duty cycle: lift it, so that scans are valid.
    void allowFullDutyCycle()
    {
        Transaction guard;
        device::UT* unit = units()->at(0);
        unit->pa()->maxDutyCycle()->setValue(datatype::Percent(100.0));
        unit->ut()->maxDutyCycle()->setValue(datatype::Percent(100.0));
    }

    static void setPart(config::File* file, const PartSetup& setup)
    {
        Transaction guard;
        config::Part* part = file->config()->part();
        part->geometry()->setValue(enums::Part::Geometry::Value(enums::Part::Geometry::E(setup.geometry)));
        part->radius()->setValue(setup.radius);
        part->thickness()->setValue(setup.thickness);
        part->haz()->setValue(setup.haz);
        part->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::E(setup.weldType)));
        if (setup.direction != enums::Weld::Direction::None || part->isPipe())
            part->weld()->direction()->setValue(
                enums::Weld::Direction::Value(enums::Weld::Direction::E(setup.direction)));
    }

    static int direction(config::File* file)
    {
        Transaction guard(true);
        return file->config()->part()->weld()->direction()->value().toInt();
    }

    static config::WeldAsymetricalDoubleV* vWeld(config::File* file)
    {
        Transaction guard;
        return dynamic_cast<config::WeldAsymetricalDoubleV*>(file->config()->part()->weld());
    }
    static config::WeldAsymetricalDoubleU* uWeld(config::File* file)
    {
        Transaction guard;
        return dynamic_cast<config::WeldAsymetricalDoubleU*>(file->config()->part()->weld());
    }

    static void setImperial(bool imperial)
    {
        Transaction guard;
        param::Prefs::systemPrefs()->unitSystem().setValue(
            enums::Prefs::UnitSystem::Value(imperial ? enums::Prefs::UnitSystem::Imperial
                                                     : enums::Prefs::UnitSystem::Metric));
    }

    // Runs the queued affected() deliveries of the committed transactions.
    static void deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

};

} // namespace scenetest
