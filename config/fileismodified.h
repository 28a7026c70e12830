#pragma once

#include "config/file.h"

#include "paramsys/leafoutput.h"

// Whether the file differs from what is on disk: its layout or its
// configuration.

namespace zel::config {

struct FilePrivate;

class File::IsModified : public param::LeafOutput<BaseType<bool>>
{
public:
    IsModified(File* file, const QString& name, FilePrivate* block);
    ~IsModified() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
protected:
    bool recalculate() override;

private:
    FilePrivate* mBlock;
};

} // namespace zel::config
