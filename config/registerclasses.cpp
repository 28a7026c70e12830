#include "config/registerclasses.h"

#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/probe1d.h"
#include "config/geometry/probe2d.h"
#include "config/geometry/probemonocircular.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeangular.h"
#include "config/geometry/wedgeflat.h"
#include "config/geometry/wedgenone.h"
#include "config/referenceascan.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"

#include "paramsys/factory.h"
#include "paramsys/system.h"

namespace zel::config {

namespace {

template <class Base>
param::FactoryT<Base>* factoryOf()
{
    if (!param::FactoryT<Base>::sFactory)
        param::FactoryT<Base>::sFactory = new param::FactoryT<Base>(Base::staticClassName());
    return param::FactoryT<Base>::sFactory;
}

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
    done = true;

    // In this order: the names of the classes, then those of older files.
    param::FactoryT<Probe>* probes = factoryOf<Probe>();
    probes->Register(QStringLiteral("config::Probe1d"), &param::createParam<Probe1d>);
    probes->Register(QStringLiteral("config::Probe2d"), &param::createParam<Probe2d>);
    probes->Register(QStringLiteral("config::ProbeMono"), &param::createParam<ProbeMono>);
    probes->Register(QStringLiteral("config::ProbeMonoCircular"), &param::createParam<ProbeMonoCircular>);
    probes->Register(QStringLiteral("config::ProbeMonoSquare"), &param::createParam<ProbeMono>);
    probes->Register(QStringLiteral("config::ProbeMonoRound"), &param::createParam<ProbeMonoCircular>);

    // The plain wedge name of older documents builds a wedge of no kind.
    param::FactoryT<Wedge>* wedges = factoryOf<Wedge>();
    wedges->Register(QStringLiteral("config::WedgeAngular"), &param::createParam<WedgeAngular>);
    wedges->Register(QStringLiteral("config::WedgeFlat"), &param::createParam<WedgeFlat>);
    wedges->Register(QStringLiteral("config::WedgeNone"), &param::createParam<WedgeNone>);
    wedges->Register(QStringLiteral("config::Wedge"), &param::createParam<WedgeNone>);

    param::FactoryT<Scan>* scans = factoryOf<Scan>();
    scans->Register(QStringLiteral("config::TOFD"), &param::createParam<TOFD>);
    scans->Register(QStringLiteral("config::SScan"), &param::createParam<SScan>);
    scans->Register(QStringLiteral("config::Scan"), &param::createParam<SScan>);

    factoryOf<ReferenceAScan>()->Register(ReferenceAScan::staticClassName(), &param::createParam<ReferenceAScan>);
    factoryOf<File>()->Register(File::staticClassName(), &createFile);
}

void deInit()
{
    param::Transaction guard(false);
    param::System* system = param::System::instance();
    if (!system || !system->files())
        return;
    auto* files = static_cast<param::ParamList*>(system->files());
    // One file at a time, so that each is deleted before the one before it;
    // bounded, since a refused commit brings the file back.
    for (int left = files->count(); left > 0 && files->count() > 0; --left) {
        files->removeChild(nullptr);
        param::Transaction::validateAndCommitOrCancel();
    }
}

namespace {
const bool gRegistered = [] {
    registerClasses();
    return true;
}();
} // namespace

} // namespace zel::config
