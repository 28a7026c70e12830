/*
 * Resolves names to typed objects in the parameter tree. The lookups build on each other, from the
 * root through the file to its configuration and then to single items, so a failure at an early
 * level surfaces as an exception from each later one. Returned pointers refer to objects in the
 * tree, and the caller does not own them. sceneHasFile() is the query to use when absence is an
 * ordinary answer.
 */
#include "i3d/sceneconfig.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderstart.h"
#include "config/prefs.h"
#include "config/geometry/probelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/param.h"
#include "paramsys/paramlist.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"

namespace zel::i3d {

namespace {
// Turns an absent parameter system into an exception, so callers can dereference the result
// without a check.
param::System* root()
{
    param::System* system = param::System::instance();
    if (!system)
        throw Exception(QStringLiteral("The parameter root does not exist"), Exception::SeverityMissing);
    return system;
}
} // namespace

config::File* sceneFile(const QString& fileName)
{
    // A child of "files" that is no configuration file counts as no file.
    auto* typed = dynamic_cast<config::File*>((*root()->files())[fileName]);
    // dynamic_cast gives null for a null child as well as for one of another type, so both end in
    // the same exception.
    if (!typed)
        throw param::ChildNotFoundException(root()->files(), fileName);
    return typed;
}

config::Config* sceneConfig(const QString& fileName)
{
    return sceneFile(fileName)->config();
}

config::Part* scenePart(const QString& fileName)
{
    return sceneConfig(fileName)->part();
}

config::Probe* sceneProbe(const QString& fileName, const QString& probeName)
{
    param::Param* probe = (*sceneConfig(fileName)->probes())[probeName];
    auto* typed = dynamic_cast<config::Probe*>(probe);
    // A child of the wrong type raises the general Exception here, not the ChildNotFoundException
    // that sceneFile() uses. A handler for the latter alone should not be counted on for this
    // case.
    if (!typed)
        throw Exception(QStringLiteral("The probe \"%1\" is no probe").arg(probeName), Exception::SeverityFatal);
    return typed;
}

config::Scan* sceneScan(const QString& fileName, const QString& scanName)
{
    param::Param* scan = (*sceneConfig(fileName)->scans())[scanName];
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

// Casts to the parameter system's own preferences class, unlike scenePrefs(), and returns the
// address of a member that lives as long as those preferences.
param::Param* unitSystemPreference()
{
    auto* prefs = dynamic_cast<param::Prefs*>(root()->prefs());
    if (!prefs)
        throw Exception(QStringLiteral("The preferences are no preferences"), Exception::SeverityFatal);
    return &prefs->unitSystem();
}

bool sceneHasFile(const QString& fileName)
{
    // Asks for the instance directly because root() would throw without one. A null list and an
    // empty name are both ruled out before hasChild() is called.
    auto* files = param::System::instance() ? dynamic_cast<param::ParamList*>(param::System::instance()->files())
                                            : nullptr;
    return files && !fileName.isEmpty() && files->hasChild(fileName);
}

double sceneEncodedExtent(const QString& fileName)
{
    const config::EncodersConfig* encoders = sceneConfig(fileName)->encoders();
    // Start 10 and distance 300 on the scan axis against 0 and 50 on the index axis give 310. Both
    // axes count here, whatever the encoder setup is.
    const auto end = [](const config::EncodersConfig::Encoder* axis) {
        return sceneNumber(axis->start()) + sceneNumber(axis->distance());
    };
    return qMax(end(encoders->scanAxis()), end(encoders->indexAxis()));
}

QList<param::Param*> sceneEncodingAreaLeaves(const QString& fileName)
{
    const config::EncodersConfig* encoders = sceneConfig(fileName)->encoders();
    // The same three leaves, in the same order, from which ScanPlanVTK::createFrom() derives its
    // translation and rotation.
    return {encoders->encAreaCLOffset(), encoders->encAreaCLPos(), encoders->encAreaRotation()};
}

double sceneNumber(const param::Param* p)
{
    // A variant that cannot be converted yields 0 rather than an error.
    return p->variantValue().toDouble();
}

} // namespace zel::i3d
