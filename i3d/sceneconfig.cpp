#include "i3d/sceneconfig.h"

#include "config/geometry/part.h"
#include "dorvutils/exception.h"
#include "paramsys/param.h"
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

param::Param* unitSystemPreference()
{
    return (*root()->prefs())[QStringLiteral("unitSystem")];
}

} // namespace zel::i3d
