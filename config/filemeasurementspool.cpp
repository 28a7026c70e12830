#include "config/filemeasurementspool.h"

#include "ylib/demangledname.h"

namespace zel::config {

File::MeasurementsPool::MeasurementsPool(param::Param* parent, const QString& name)
    : param::ParamListT<param::Leaf>(parent, name)
{
    setValidationMode(2);
}

File::MeasurementsPool::~MeasurementsPool() = default;

QString File::MeasurementsPool::entryName(const QString& cursorName, CursorEntry entry)
{
    static const char* const stems[] = {"Min", "Max", "Avg", "Cur", "ML"};
    return cursorName + QLatin1String(stems[int(entry)]);
}

param::Param* File::MeasurementsPool::entry(const QString& cursorName, CursorEntry entry) const
{
    return findChild(entryName(cursorName, entry), 0);
}

void File::MeasurementsPool::loadXml(const QDomElement&)
{
    // The sheets fill the pool; documents never do.
}

bool File::MeasurementsPool::isListValid(bool, QString&) const
{
    return true;
}

QString File::MeasurementsPool::className() const
{
    return staticClassName();
}

QString File::MeasurementsPool::classTag() const
{
    return staticClassTag();
}

const QString& File::MeasurementsPool::staticClassName()
{
    static const QString name = demangledName<File::MeasurementsPool>();
    return name;
}

const QString& File::MeasurementsPool::staticClassTag()
{
    static const QString tag = param::ParamListT<param::Leaf>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
