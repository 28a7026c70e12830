#include "config/inspection/fileconfigismodified.h"

#include "config/config.h"

#include "paramsys/transaction.h"
#include "ylib/demangledname.h"

namespace zel::config {

File::ConfigIsModified::ConfigIsModified(File* file, const QString& name)
    : param::LeafOutput<BaseType<bool>>(file, name)
    , mFile(file)
{
    param::Transaction guard(false);
    addDependency(file);
}

File::ConfigIsModified::~ConfigIsModified() = default;

bool File::ConfigIsModified::recalculate()
{
    bool modified = !mFile->value().exists();
    if (!modified && mFile->parentParam() && mFile->config())
        modified = param::Transaction::undoStackDepth(*mFile->config()) > 1;
    mValue = modified;
    // Never clean: the disk and the undo stack change without telling it.
    return false;
}

QString File::ConfigIsModified::className() const
{
    return staticClassName();
}

QString File::ConfigIsModified::classTag() const
{
    return staticClassTag();
}

const QString& File::ConfigIsModified::staticClassName()
{
    static const QString name = demangledName<File::ConfigIsModified>();
    return name;
}

const QString& File::ConfigIsModified::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
