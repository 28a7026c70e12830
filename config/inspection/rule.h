#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"

#include <QStringList>

// One warning rule of a file: true while the configuration satisfies it,
// false while the user is to be warned about an allowed but risky setting. A
// rule never refuses anything; its texts explain the warning to the summary
// page and the report.

namespace zel::config {

class Config;
class File;

class Rule : public param::LeafOutput<BaseType<bool>>
{
public:
    Rule(param::Param* parent, const QString& name);
    ~Rule() override;

    // The one-line text: a title or a one-sentence advice.
    virtual QString shortText() const { return QString(); }
    virtual QStringList generalMessages() const { return {}; }
    virtual QStringList probeMessages(const QString& probeName) const;
    virtual QStringList scanMessages(const QString& scanName) const;
    virtual bool isGroup() const { return false; }

    // The general messages, then those of every probe, then of every scan.
    QStringList allDetails() const;

    // a equals b within the relative tolerance 1e-12.
    static bool nearlyEqual(double a, double b);

    ZEL_PARAM_CLASS_IDENTITY

protected:
    File* file() const { return mFile; }
    Config* config() const;

private:
    File* mFile;
};

} // namespace zel::config
