#include "config/legacyfilepatcher.h"

#include "config/config.h"
#include "config/file.h"

#include "dorvutils/storage.h"

namespace zel::config {

LegacyFilePatcher::LegacyFilePatcher(File* file)
    : QObject(file)
{
    connect(file, &File::newConfigApplied, this, &LegacyFilePatcher::newConfigApplied, Qt::DirectConnection);
}

LegacyFilePatcher::~LegacyFilePatcher() = default;

void LegacyFilePatcher::newConfigApplied(zel::Storage*, zel::config::Config*)
{
}

} // namespace zel::config
