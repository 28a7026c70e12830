#pragma once

#include "config/file.h"

#include "paramsys/leafoutput.h"

// Whether the configuration of a file differs from what is on disk: the file
// was never saved, or (in the file list) its configuration has undoable
// changes. It is computed at every read, so a file deleted on disk shows.

namespace zel::config {

class File::ConfigIsModified : public param::LeafOutput<BaseType<bool>>
{
public:
    ConfigIsModified(File* file, const QString& name);
    ~ConfigIsModified() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
protected:
    bool recalculate() override;

private:
    File* mFile;
};

} // namespace zel::config
