#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"

#include <QStringList>

#include <initializer_list>

// One warning rule of a file: true while the configuration satisfies it,
// false while the user is to be warned about an allowed but risky setting. A
// rule never refuses anything; its texts explain the warning to the summary
// page and the report.

namespace zel::config {

class FileContext;
class InspectionContext;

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

    void notifyDependencyAffected(const Param* dependency) override;

protected:
    // Satisfied: a rule class that does not compute its own state never warns.
    bool recalculate() override;

    FileContext* file() const { return mFile; }
    InspectionContext* config() const;

    // Watches the named leaves of every item of `list`, and the list, so
    // that items added later count too. With `notWhenAnalysed` nothing is
    // watched while the file shows recorded data; the analysis flag is
    // watched and decides again at each change.
    void watchItems(const param::Param* list, std::initializer_list<const char*> names, bool notWhenAnalysed);

private:
    void followItems();

    FileContext* mFile;
    const param::Param* mWatchedList = nullptr;
    QList<const char*> mWatchedNames;
    bool mNotWhenAnalysed = false;
};

} // namespace zel::config
