/*
 * Decides whether probes and scans may still be added to or edited in an open file. Each limit
 * comes through productLimit, which reads the product map under either a per-mode key or a total
 * key. The add checks compare that limit with the current length of the list, the edit checks only
 * ask whether it is 1, and both say no once the configuration is analysed. Nothing is kept between
 * calls: the configuration is looked up again by file name each time.
 */
#include "config/productlimits.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configproductmap.h"
#include "config/geometry/probelist.h"
#include "config/geometry/productvalue.h"
#include "config/paut.h"
#include "config/scans/scanlist.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

namespace zel::config {

namespace {
Config* configOfFile(const QString& fileName)
{
    // Without a system or its file list there is nothing to look in, so this throws instead of
    // returning null, and callers use the result unchecked.
    param::System* system = param::System::instance();
    if (!system || !system->files())
        throw param::ChildNotFoundException(QStringLiteral("there is no param::System instance!!"));
    param::Param* file = (*system->files())[fileName];
    return static_cast<Config*>((*file)[QStringLiteral("config")]);
}

bool isAnalysed(const Config* config)
{
    return config->analysis()->value().value();
}
} // namespace

int productLimit(const QString& fileName, const QString& modeKey, const QString& totalKey)
{
    param::Transaction guard(true);
    const Config* config = configOfFile(fileName);
    const QHash<QString, QVariant> map = config->productMap()->value();
    QString key = QStringLiteral("limits/") + totalKey;
    // The total key applies when the product allows both techniques at once, or when the mode is
    // PAandUT. Otherwise the mode's own text goes into the path: for scans, limits/, the mode,
    // then /scanQtyMax instead of limits/scanQtyTotalMax. A missing simultaneousPAUT entry counts
    // as false.
    if (!productValue(map, QStringLiteral("limits/simultaneousPAUT"), false)) {
        const enums::PAUT::Value mode = config->paut()->value();
        if (mode.value() != enums::PAUT::PAandUT)
            key = QStringLiteral("limits/") + mode.toString() + QLatin1Char('/') + modeKey;
    }
    return productValue(map, key, 0);
}

int scanQtyMax(const QString& fileName)
{
    return productLimit(fileName, QStringLiteral("scanQtyMax"), QStringLiteral("scanQtyTotalMax"));
}

int probeQtyMax(const QString& fileName)
{
    return productLimit(fileName, QStringLiteral("probeQtyMax"), QStringLiteral("probeQtyTotalMax"));
}

bool canAddScan(const QString& fileName)
{
    param::Transaction guard(true);
    // The comparison is strict: with a limit of 8, a file with 7 scans may get another and one
    // with 8 may not. A limit that reads 0 refuses even the first scan.
    const unsigned max = unsigned(scanQtyMax(fileName));
    const Config* config = configOfFile(fileName);
    return max > unsigned(config->scans()->count()) && !isAnalysed(config);
}

bool canAddProbe(const QString& fileName)
{
    param::Transaction guard(true);
    const unsigned max = unsigned(probeQtyMax(fileName));
    const Config* config = configOfFile(fileName);
    return max > unsigned(config->probes()->count()) && !isAnalysed(config);
}

bool isScanListEditable(const QString& fileName)
{
    // Just a limit of exactly 1 closes the list here; a limit of 0 still goes on to the analysis
    // check.
    if (scanQtyMax(fileName) == 1)
        return false;
    param::Transaction guard(true);
    return !isAnalysed(configOfFile(fileName));
}

bool isProbeListEditable(const QString& fileName)
{
    if (probeQtyMax(fileName) == 1)
        return false;
    param::Transaction guard(true);
    return !isAnalysed(configOfFile(fileName));
}

} // namespace zel::config
