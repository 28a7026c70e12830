/*
 * Joins the layout flag and the configuration flag of a file's private block into one that is true
 * when either is. Both are dependencies of this leaf and are read through the block, which it does
 * not own.
 */
#include "config/fileismodified.h"
#include "config/fileprivate.h"

#include "ylib/demangledname.h"

namespace zel::config {

File::IsModified::IsModified(File* file, const QString& name, FilePrivate* block)
    : param::LeafOutput<BaseType<bool>>(file, name)
    , mBlock(block)
{
    param::Transaction guard(false);
    addDependency(&block->layoutIsModified);
    addDependency(&block->configIsModified);
}

File::IsModified::~IsModified() = default;

bool File::IsModified::recalculate()
{
    // A modified layout settles the answer; only otherwise is the configuration flag read, which
    // looks at the disk.
    mValue = mBlock->layoutIsModified.value().value() || mBlock->configIsModified.value().value();
    // Computed at every read, as the configuration flag it follows is.
    return false;
}

QString File::IsModified::className() const
{
    return staticClassName();
}

QString File::IsModified::classTag() const
{
    return staticClassTag();
}

const QString& File::IsModified::staticClassName()
{
    static const QString name = demangledName<File::IsModified>();
    return name;
}

const QString& File::IsModified::staticClassTag()
{
    static const QString tag = param::LeafOutput<BaseType<bool>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
