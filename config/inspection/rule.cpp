#include "config/inspection/rule.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/probelist.h"
#include "config/scans/scanlist.h"

#include "paramsys/transaction.h"

#include <algorithm>
#include <cmath>

namespace zel::config {

Rule::Rule(param::Param* parent, const QString& name)
    : LeafOutput(parent, name)
    , mFile(File::fileOf(parent))
{
}

Rule::~Rule() = default;

Config* Rule::config() const
{
    return mFile->config();
}

QStringList Rule::probeMessages(const QString&) const
{
    return {};
}

QStringList Rule::scanMessages(const QString&) const
{
    return {};
}

QStringList Rule::allDetails() const
{
    param::Transaction guard(true);
    QStringList texts = generalMessages();
    for (const param::Param* probe : config()->probes()->children())
        texts << probeMessages(probe->objectName());
    for (const param::Param* scan : config()->scans()->children())
        texts << scanMessages(scan->objectName());
    return texts;
}

bool Rule::nearlyEqual(double a, double b)
{
    double m = std::min(std::fabs(a), std::fabs(b));
    if (m == 0.0)
        m = 1.0;
    return std::fabs(a - b) <= 1e-12 * m;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Rule, LeafOutput)

} // namespace zel::config
