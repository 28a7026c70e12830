// The actions of a file: a typed list that a document never fills. No
// concrete action class exists yet, so the list stays empty; the item base is
// here so that the list has its class.
#pragma once

#include "paramsys/paramlistt.h"

namespace zel {
namespace param {

class Action : public Param
{
    Q_OBJECT
public:
    Action(Param* parent, const QString& name);
    ~Action() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

class ActionList : public ParamListT<Action>
{
public:
    ActionList(Param* parent, const QString& name);
    ~ActionList() override;

    // Loading neither creates, changes nor removes actions.
    void loadXml(const QDomElement& element) override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace param
} // namespace zel
