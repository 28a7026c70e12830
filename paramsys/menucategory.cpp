#include "paramsys/menucategory.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QSettings>

namespace zel {
namespace param {

MenuCategory::MenuCategory(Param* parent, const QString& name, const QString& text, const QString& argument)
    : Base(parent, name, false), mText(text), mArgument(argument)
{
}

MenuCategory::~MenuCategory() = default;

QString MenuCategory::settingsKey(const QString& name)
{
    return QStringLiteral("menuStates/") + name;
}

void MenuCategory::restoreState(bool defaultExpanded)
{
    const bool expanded = QSettings().value(settingsKey(objectName()), defaultExpanded).toBool();
    setValue(BaseType<bool>(expanded));
}

bool MenuCategory::setValue(const BaseType<bool>& value)
{
    bool changed = false;
    {
        Transaction guard(false);
        changed = Base::setValue(value);
    }
    if (changed)
        QSettings().setValue(settingsKey(objectName()), QVariant(value.value()));
    return changed;
}

QString MenuCategory::uiNameShort() const
{
    const QString heading = QCoreApplication::translate("Menu_Category", mText.toUtf8().constData());
    return mArgument.isEmpty() ? heading : heading.arg(mArgument);
}

Param::WidgetProps MenuCategory::widgetProperties() const
{
    return WidgetProps(WP_UNLOCKED | WP_SHORTMENU_VISIBLE | WP_MENU_CATEGORY);
}

QString MenuCategory::className() const
{
    return staticClassName();
}

QString MenuCategory::classTag() const
{
    return staticClassTag();
}

const QString& MenuCategory::staticClassName()
{
    static const QString name = QStringLiteral("param::MenuCategory");
    return name;
}

const QString& MenuCategory::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
