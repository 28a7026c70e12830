/*
 * Fills the factories that turn a class name into a new parameter object, and closes the open
 * files again at shutdown. Registration runs during static initialisation through gRegistered, and
 * later calls of registerClasses return at once. It first installs two callbacks, through which
 * geometry code reaches scans and files, then registers creators for each base class. Several
 * names may lead to one class, which keeps older names loadable. deInit works the other way,
 * emptying the file list one commit at a time.
 */
#include "config/registerclasses.h"

#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/devicesetupnotice.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/wedge.h"
#include "config/inspection/inspectiongpio.h"
#include "config/inspection/inspectionmeasurementbar.h"
#include "config/prefs.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "config/geometry/weldasymetricalsingleu.h"
#include "config/geometry/weldasymetricalsinglev.h"
#include "config/geometry/weldcustomuj.h"
#include "config/geometry/welddoubleu.h"
#include "config/geometry/welddoublev.h"
#include "config/geometry/weldsingleu.h"
#include "config/geometry/weldsinglev.h"
#include "config/geometry/wedgeangular.h"
#include "config/geometry/wedgeflat.h"
#include "config/geometry/wedgenone.h"
#include "config/geometry/wedgerequirement.h"
#include "config/referenceascan.h"
#include "config/scans/conventional.h"
#include "config/scans/filtersettingselection.h"
#include "config/scans/lscan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scandgsleaves.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"

#include "paramsys/factory.h"
#include "paramsys/system.h"

namespace zel::config {

namespace {

template <class Base>
param::FactoryT<Base>* factoryOf()
{
    // The factory is made on first request and kept in the base class's static pointer, so later
    // requests for the same base add to the same one. It is not deleted here.
    if (!param::FactoryT<Base>::sFactory)
        param::FactoryT<Base>::sFactory = new param::FactoryT<Base>(Base::staticClassName());
    return param::FactoryT<Base>::sFactory;
}

// File's constructor takes a third argument, so it gets a creator of its own where the other
// classes use param::createParam.
param::Param* createFile(param::Param* parent, const QString& name)
{
    return new File(parent, name, QString());
}

} // namespace

void registerClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so that a call arriving while registration is running returns
    // instead of registering everything twice.
    done = true;

    // The wedge's type check asks the scans whether a TOFD scan uses its
    // probe: they stand above the geometry.
    WedgeRequirement::install(&TOFD::usesProbe);
    // Leaves in every sub-folder tell the open file of device setup changes.
    DeviceSetupNotice::install(&File::notifyDeviceSetupChanged);

    // In this order: the names of the classes, then those of older files.
    param::FactoryT<Probe>* probes = factoryOf<Probe>();
    // These names are literals and stand without the outer namespace. They are lookup keys, so
    // changing one would stop the lookup of anything that still uses the old spelling.
    probes->Register(QStringLiteral("config::Probe1d"), &param::createParam<Probe1d>);
    probes->Register(QStringLiteral("config::Probe2d"), &param::createParam<Probe2d>);
    probes->Register(QStringLiteral("config::ProbeMono"), &param::createParam<ProbeMono>);
    probes->Register(QStringLiteral("config::ProbeMonoCircular"), &param::createParam<ProbeMonoCircular>);
    // Two further names for classes registered above: Square builds the plain ProbeMono and Round
    // builds the ProbeMonoCircular. The object created does not know which of its names was asked
    // for.
    probes->Register(QStringLiteral("config::ProbeMonoSquare"), &param::createParam<ProbeMono>);
    probes->Register(QStringLiteral("config::ProbeMonoRound"), &param::createParam<ProbeMonoCircular>);

    // The plain wedge name of older documents builds a wedge of no kind.
    param::FactoryT<Wedge>* wedges = factoryOf<Wedge>();
    wedges->Register(QStringLiteral("config::WedgeAngular"), &param::createParam<WedgeAngular>);
    wedges->Register(QStringLiteral("config::WedgeFlat"), &param::createParam<WedgeFlat>);
    wedges->Register(QStringLiteral("config::WedgeNone"), &param::createParam<WedgeNone>);
    wedges->Register(QStringLiteral("config::Wedge"), &param::createParam<WedgeNone>);

    // Four scan classes share the factory of their base Scan, so one list of scans can hold a
    // mixture of them.
    param::FactoryT<Scan>* scans = factoryOf<Scan>();
    scans->Register(QStringLiteral("config::SScan"), &param::createParam<SScan>);
    scans->Register(QStringLiteral("config::LScan"), &param::createParam<LScan>);
    scans->Register(QStringLiteral("config::Conventional"), &param::createParam<Conventional>);
    scans->Register(QStringLiteral("config::TOFD"), &param::createParam<TOFD>);
    // An item added without a class name is a sectorial scan.
    scans->Register(QStringLiteral("config::Scan"), &param::createParam<SScan>);
    // For the item types from here on, base and created class are the same, so each has a factory
    // of its own with a single entry.
    factoryOf<Scan::DACToleranceItem>()->Register(Scan::DACToleranceItem::staticClassName(),
                                                  &param::createParam<Scan::DACToleranceItem>);
    factoryOf<Scan::DGSToleranceItem>()->Register(Scan::DGSToleranceItem::staticClassName(),
                                                  &param::createParam<Scan::DGSToleranceItem>);

    // This key comes from demangledName, so it follows the C++ name of the class: renaming the
    // class changes the name it is registered under.
    factoryOf<ReferenceAScan>()->Register(ReferenceAScan::staticClassName(), &param::createParam<ReferenceAScan>);
    factoryOf<File>()->Register(File::staticClassName(), &createFile);
    factoryOf<Inspection::MeasurementBarItem>()->Register(Inspection::MeasurementBarItem::staticClassName(),
                                                          &param::createParam<Inspection::MeasurementBarItem>);
    factoryOf<Inspection::GPIOOutputItem>()->Register(Inspection::GPIOOutputItem::staticClassName(),
                                                      &param::createParam<Inspection::GPIOOutputItem>);

    // The plain weld, then the shapes.
    param::FactoryT<Weld>* welds = factoryOf<Weld>();
    // Here the base class is itself a valid choice, so Weld is registered in its own factory
    // beside the shapes derived from it.
    welds->Register(Weld::staticClassName(), &param::createParam<Weld>);
    welds->Register(WeldAsymetricalDoubleV::staticClassName(), &param::createParam<WeldAsymetricalDoubleV>);
    welds->Register(WeldDoubleV::staticClassName(), &param::createParam<WeldDoubleV>);
    welds->Register(WeldAsymetricalSingleV::staticClassName(), &param::createParam<WeldAsymetricalSingleV>);
    welds->Register(WeldSingleV::staticClassName(), &param::createParam<WeldSingleV>);
    welds->Register(WeldAsymetricalDoubleU::staticClassName(), &param::createParam<WeldAsymetricalDoubleU>);
    welds->Register(WeldDoubleU::staticClassName(), &param::createParam<WeldDoubleU>);
    welds->Register(WeldAsymetricalSingleU::staticClassName(), &param::createParam<WeldAsymetricalSingleU>);
    welds->Register(WeldSingleU::staticClassName(), &param::createParam<WeldSingleU>);
    welds->Register(WeldCustomUJ::staticClassName(), &param::createParam<WeldCustomUJ>);
    factoryOf<FilterSettingSelection>()->Register(
        FilterSettingSelection::staticClassName(), &param::createParam<FilterSettingSelection>);
}

void deInit()
{
    param::Transaction guard(false);
    param::System* system = param::System::instance();
    // With no system or no file list there is nothing to close, so calling this after either is
    // gone does no harm.
    if (!system || !system->files())
        return;
    auto* files = static_cast<param::ParamList*>(system->files());
    // One file at a time, so that each is deleted before the one before it;
    // bounded, since a refused commit brings the file back.
    for (int left = files->count(); left > 0 && files->count() > 0; --left) {
        files->removeChild(nullptr);
        // Committing inside the loop settles each removal before the next one is chosen; a single
        // commit after the loop would settle them all together.
        param::Transaction::validateAndCommitOrCancel();
    }
}

namespace {
// Exists for its initialiser, which registers the classes before main is entered. When this code
// sits in a static library, the linker takes it in only if something refers to it, so an explicit
// call of registerClasses still matters there.
const bool gRegistered = [] {
    registerClasses();
    return true;
}();
} // namespace

} // namespace zel::config
