/*
 * Restores and saves the fold state of menu categories through QSettings. A change made by
 * setValue() goes to storeState(), and restoreState() feeds the stored value back through
 * setValue(). Both directions use the thread's batch settings while a WriteBatch is open, and a
 * short-lived QSettings otherwise.
 */
#include "paramsys/menucategory.h"

#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace zel {
namespace param {

namespace {

// The settings of the outermost write batch open on this thread: its writes
// stay in memory until it ends and it is synced once.
struct BatchState
{
    int depth = 0;
    std::unique_ptr<QSettings> settings;
};
thread_local BatchState tBatch;

QVariant storedState(const QString& key, bool defaultExpanded)
{
    // Reading from the batch's own object lets a state stored earlier in the batch be seen before
    // it is written out.
    if (tBatch.settings)
        return tBatch.settings->value(key, defaultExpanded);
    return QSettings().value(key, defaultExpanded);
}

void storeState(const QString& key, bool expanded)
{
    if (tBatch.settings)
        tBatch.settings->setValue(key, QVariant(expanded));
    else
        QSettings().setValue(key, QVariant(expanded));
}

} // namespace

MenuCategory::WriteBatch::WriteBatch()
{
    // Nested batches just raise the depth and share the settings made by the outermost.
    if (tBatch.depth++ == 0)
        tBatch.settings = std::make_unique<QSettings>();
}

MenuCategory::WriteBatch::~WriteBatch()
{
    // The settings' destructor writes what changed, in one go.
    if (--tBatch.depth == 0)
        tBatch.settings.reset();
}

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
    // A state that differs from the current value is stored again by setValue(), so an applied
    // default can become a stored state.
    const bool expanded = storedState(settingsKey(objectName()), defaultExpanded).toBool();
    setValue(BaseType<bool>(expanded));
}

bool MenuCategory::setValue(const BaseType<bool>& value)
{
    bool changed = false;
    {
        // The inner scope ends this guard before the settings are touched.
        Transaction guard(false);
        changed = Base::setValue(value);
    }
    if (changed)
        storeState(settingsKey(objectName()), value.value());
    return changed;
}

QString MenuCategory::uiNameShort() const
{
    // The placeholder must survive until after translation, because the lookup goes by the
    // untranslated text: "Group %1" is translated first and then receives "3".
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
    // Appends "[param::MenuCategory]" to the base tag.
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
