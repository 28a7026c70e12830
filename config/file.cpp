#include "config/file.h"

#include "paramsys/factory.h"
#include "ylib/demangledname.h"

namespace zel::config {

File::File(param::Param* parent, const QString& name, const QString& filePath)
    : param::Param(parent, name)
    , mFilePath(filePath)
    , mConfig(new Config(this, QStringLiteral("config")))
{
}

File::~File() = default;

File* File::fileOf(const param::Param* param)
{
    for (const param::Param* p = param; p; p = p->parentParam()) {
        if (const File* file = dynamic_cast<const File*>(p))
            return const_cast<File*>(file);
    }
    return nullptr;
}

QString File::className() const
{
    return staticClassName();
}

QString File::classTag() const
{
    return staticClassTag();
}

const QString& File::staticClassName()
{
    static const QString name = demangledName<File>();
    return name;
}

const QString& File::staticClassTag()
{
    static const QString tag = param::Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
param::Param* createFile(param::Param* parent, const QString& name)
{
    return new File(parent, name, QString());
}

const bool gRegistered = [] {
    using param::FactoryT;
    FactoryT<File>::sFactory = new FactoryT<File>(File::staticClassName());
    FactoryT<File>::sFactory->Register(File::staticClassName(), &createFile);
    return true;
}();
} // namespace

} // namespace zel::config
