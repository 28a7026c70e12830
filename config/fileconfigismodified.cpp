/*
 * Answers whether a file counts as modified from two sources: whether something exists at its path
 * and how deep the undo stack of its configuration is. recalculate() stores the answer in mValue
 * and reports the value as not clean, so it is worked out again at the next read.
 */
#include "config/fileconfigismodified.h"

#include "config/config.h"

#include "paramsys/transaction.h"
#include "ylib/logger.h"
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
    // Asked of the disk each time: a QFileInfo keeps what it saw first.
    const QString path = mFile->value().absoluteFilePath();
    // An empty path or a missing file settles the answer, and the undo stack is not asked.
    bool modified = path.isEmpty() || !QFileInfo::exists(path);
    if (!modified && mFile->parentParam() && mFile->config()) {
        try {
            // A depth of 1 still counts as unmodified and a depth of 2 as modified.
            modified = param::Transaction::undoStackDepth(*mFile->config()) > 1;
        } catch (const Exception& e) {
            // The flag is still false here, so a depth that cannot be read leaves the file
            // unmodified.
            logger::warn(e.message());
        }
    }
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
