#pragma once

#include "config/config.h"

#include "paramsys/param.h"

// One open configuration or data file: an item of the root's "files" list,
// found there by its object name, with its configuration as child "config".
// (Its storage, session and layouts come with their own subsystems.)

namespace zel::config {

class File : public param::Param
{
public:
    File(param::Param* parent, const QString& name, const QString& filePath = QString());
    ~File() override;

    const QString& filePath() const { return mFilePath; }
    Config* config() const { return mConfig; }

    // The file that `param` lies in, or null.
    static File* fileOf(const param::Param* param);

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    QString mFilePath;
    Config* mConfig;
};

} // namespace zel::config
