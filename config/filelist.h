#pragma once

#include "config/file.h"

#include "paramsys/paramlistt.h"

// The open files, the root's branch "files"; the first item is the default
// file.

namespace zel::config {

class FileList : public param::ParamListT<File>
{
public:
    FileList(param::Param* parent, const QString& name);
    ~FileList() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
