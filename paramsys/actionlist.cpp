/*
 * Gives the two classes their names and tags, built once on first use and returned by reference;
 * the virtual forms forward to the static ones, so both give the same text.
 */
#include "paramsys/actionlist.h"

namespace zel {
namespace param {

Action::Action(Param* parent, const QString& name) : Param(parent, name)
{
}

Action::~Action() = default;

QString Action::className() const
{
    return staticClassName();
}

QString Action::classTag() const
{
    return staticClassTag();
}

const QString& Action::staticClassName()
{
    static const QString name = QStringLiteral("param::Action");
    return name;
}

const QString& Action::staticClassTag()
{
    // Appends the class name in brackets to the base tag, so the tag ends in "[param::Action]" and
    // carries the base class's tag before it.
    static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

ActionList::ActionList(Param* parent, const QString& name) : ParamListT<Action>(parent, name, 0, NoLimit)
{
}

ActionList::~ActionList() = default;

void ActionList::loadXml(const QDomElement&)
{
}

QString ActionList::className() const
{
    return staticClassName();
}

QString ActionList::classTag() const
{
    return staticClassTag();
}

const QString& ActionList::staticClassName()
{
    static const QString name = QStringLiteral("param::ActionList");
    return name;
}

const QString& ActionList::staticClassTag()
{
    static const QString tag =
        ParamListT<Action>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
