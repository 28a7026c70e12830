#include "i3d/sceneconfig.h"

#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/prefs.h"
#include "config/scans/scan.h"
#include "dorvutils/exception.h"
#include "paramsys/param.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"

namespace zel::i3d {

namespace {
param::System* root()
{
    param::System* system = param::System::instance();
    if (!system)
        throw Exception(QStringLiteral("The parameter root does not exist"), Exception::SeverityMissing);
    return system;
}
} // namespace

param::Param* sceneFile(const QString& fileName)
{
    return (*root()->files())[fileName];
}

config::Part* scenePart(const QString& fileName)
{
    param::Param* part = (*(*sceneFile(fileName))[QStringLiteral("config")])[QStringLiteral("part")];
    auto* typed = dynamic_cast<config::Part*>(part);
    if (!typed)
        throw Exception(QStringLiteral("The child \"part\" is no part"), Exception::SeverityFatal);
    return typed;
}

config::Probe* sceneProbe(const QString& fileName, const QString& probeName)
{
    param::Param* probe = (*(*(*sceneFile(fileName))[QStringLiteral("config")])[QStringLiteral("probes")])[probeName];
    auto* typed = dynamic_cast<config::Probe*>(probe);
    if (!typed)
        throw Exception(QStringLiteral("The probe \"%1\" is no probe").arg(probeName), Exception::SeverityFatal);
    return typed;
}

config::Scan* sceneScan(const QString& fileName, const QString& scanName)
{
    param::Param* scan = (*(*(*sceneFile(fileName))[QStringLiteral("config")])[QStringLiteral("scans")])[scanName];
    auto* typed = dynamic_cast<config::Scan*>(scan);
    if (!typed)
        throw Exception(QStringLiteral("The scan \"%1\" is no scan").arg(scanName), Exception::SeverityFatal);
    return typed;
}

const config::Prefs* scenePrefs()
{
    auto* prefs = dynamic_cast<const config::Prefs*>(root()->prefs());
    if (!prefs)
        throw Exception(QStringLiteral("The preferences are not the configuration's"), Exception::SeverityFatal);
    return prefs;
}

param::Param* unitSystemPreference()
{
    return (*root()->prefs())[QStringLiteral("unitSystem")];
}

bool sceneHasFile(const QString& fileName)
{
    auto* files = param::System::instance() ? dynamic_cast<param::ParamList*>(param::System::instance()->files())
                                            : nullptr;
    return files && !fileName.isEmpty() && files->hasChild(fileName);
}

double sceneNumber(param::Param* p, const char* name)
{
    return (*p)[QLatin1String(name)]->variantValue().toDouble();
}

} // namespace zel::i3d
