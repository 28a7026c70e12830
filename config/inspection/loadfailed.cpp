#include "config/inspection/loadfailed.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>

namespace zel::config {

LoadFailed::LoadFailed(param::Param* parent, const QString& name)
    : param::LeafRTInput<BaseType<bool>>(parent, name, false)
{
    // Checked even while the file is stopped (which skips the rest of the
    // file): a failed load must roll back, not commit half a file.
    setValidationMode(1);
}

LoadFailed::~LoadFailed() = default;

int LoadFailed::checkValue(QString& reason) const
{
    if (value().value()) {
        if (!reason.isNull())
            reason += QCoreApplication::translate("Parameter::LoadFailed", "File loading failed");
        return 0;
    }
    return param::LeafRTInput<BaseType<bool>>::checkValue(reason);
}

QString LoadFailed::className() const
{
    return staticClassName();
}

QString LoadFailed::classTag() const
{
    return staticClassTag();
}

const QString& LoadFailed::staticClassName()
{
    static const QString name = demangledName<LoadFailed>();
    return name;
}

const QString& LoadFailed::staticClassTag()
{
    static const QString tag = param::LeafRTInput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
