#pragma once

#include <QObject>

// Repairs old encoded data files as they are opened, inside the file's
// newConfigApplied emission. (Nothing to repair yet: the repair comes with
// the encoder model.)

namespace zel {
class Storage;
}

namespace zel::config {

class Config;
class File;

class LegacyFilePatcher : public QObject
{
    Q_OBJECT
public:
    explicit LegacyFilePatcher(File* file);
    ~LegacyFilePatcher() override;

public slots:
    void newConfigApplied(zel::Storage* storage, zel::config::Config* cfg);
};

} // namespace zel::config
