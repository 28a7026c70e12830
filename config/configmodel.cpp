/*
 * Narrows what the base parameter model offers to what the followed configuration allows at the
 * moment. flags() takes the edit flag from a cell when lockReason() has a text for it, and data()
 * hands out that same text, so a locked cell and its explanation agree. Both read the
 * configuration afresh on each call; its state is not cached here. setConfig() connects the model
 * to the parameters these answers depend on, and a change in one of them leads to
 * emitRefreshAll().
 */
#include "config/configmodel.h"

#include "config/config.h"
#include "config/configproductmap.h"
#include "config/file.h"
#include "config/inspection/userstate.h"

#include "paramsys/leaf.h"
#include "paramsys/leaft.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

namespace zel::config {

namespace {

using param::Param;

// The watched parameters, looked up by name: "userState", "analysis",
// "inspection/lockSetup", "inspection/shortMenu". A configuration without
// one of them behaves as if it held its default. The product description
// is read through its typed output: it has no variant value.
Param* childOf(const Param* parent, const char* name)
{
    // Null in gives null out, so lookups can be chained: with no "inspection" group,
    // inspectionChild() ends in null and boolValue() turns that into false.
    return parent ? parent->findChild(QLatin1String(name), 0) : nullptr;
}

Param* inspectionChild(const Config* config, const char* name)
{
    return childOf(childOf(config, "inspection"), name);
}

bool boolValue(const Param* param)
{
    // dynamic_cast of a null pointer is null, so a missing parameter and one of another type both
    // take the false path.
    if (auto* leaf = dynamic_cast<const param::LeafT<BaseType<bool>>*>(param))
        return leaf->value().value();
    return false;
}

enums::UserState::E userStateOf(const Config* config)
{
    if (auto* leaf = dynamic_cast<const param::LeafT<enums::UserState::Value>*>(childOf(config, "userState")))
        return leaf->value().value();
    return enums::UserState::Stop;
}

bool isUsable(const Param* target)
{
    return target && !target->isDying();
}

} // namespace

ConfigModel::ConfigModel(param::Param* root, QObject* parent, const QString& name) : param::Model(root, parent, name)
{
}

ConfigModel::~ConfigModel() = default;

Config* ConfigModel::config() const
{
    // The unchecked cast holds because setConfig() is the place that fills mConfig, and it accepts
    // nothing but a Config.
    return static_cast<Config*>(mConfig.data());
}

void ConfigModel::setConfig(Config* config)
{
    if (config == this->config())
        return;
    {
        param::Transaction guard(false);
        // Disconnected first: a configuration no longer followed must not
        // refresh this model.
        for (const QPointer<Param>& watched : mWatched) {
            if (watched)
                QObject::disconnect(watched, SIGNAL(affected()), this, SLOT(emitRefreshAll()));
        }
        mWatched.clear();
        if (config) {
            for (Param* p : {inspectionChild(config, "lockSetup"), inspectionChild(config, "shortMenu"),
                             childOf(config, "userState"), childOf(config, "analysis")}) {
                // Recorded only when the connection succeeded, which keeps mWatched in step with
                // the connections made.
                if (p && p->connectAffectedTo(this, SLOT(emitRefreshAll())))
                    mWatched << p;
            }
        }
        mConfig = config;
    }
    // Sent after the block has closed its transaction and mConfig is already the new one, so a
    // view that reads back at once gets answers for the new configuration.
    emitRefreshAll();
}

// The target must not be null, as it is dereferenced without a check. Both callers test it with
// isUsable() first and hold a transaction meanwhile.
QString ConfigModel::lockReason(const Param* target) const
{
    const Config* config = this->config();
    if (!config)
        return QString();
    const auto said = [](const char* text) { return QCoreApplication::translate("ConfigModel", text); };
    const Param::WidgetProps wp = target->widgetProperties();
    // The most lasting cause first: a recorded file stays one whatever the
    // lock and the acquisition state.
    if (!wp.testFlag(Param::WP_ANALYSISMODE_ENABLED) && boolValue(childOf(config, "analysis")))
        return said("This cannot be changed in a recorded data file.");
    if (!wp.testFlag(Param::WP_UNLOCKED) && boolValue(inspectionChild(config, "lockSetup")))
        return said("This cannot be changed while the setup is locked.");
    // Stop works by opt-out, the other three states by opt-in: a parameter with none of these
    // flags passes this switch while stopped and is locked in Play, Pause and Record.
    switch (userStateOf(config)) {
    case enums::UserState::Stop:
        if (wp.testFlag(Param::WP_STOPMODE_DISABLED))
            return said("This can only be changed during acquisition.");
        break;
    case enums::UserState::Play:
        if (!wp.testFlag(Param::WP_PLAYMODE_ENABLED))
            return said("This cannot be changed during acquisition: stop it first.");
        break;
    case enums::UserState::Pause:
        if (!wp.testFlag(Param::WP_PAUSEMODE_ENABLED))
            return said("This cannot be changed while acquisition is paused: stop it first.");
        break;
    case enums::UserState::Record:
        if (!wp.testFlag(Param::WP_RECMODE_ENABLED))
            return said("This cannot be changed while recording: stop it first.");
        break;
    default:
        break;
    }
    return QString();
}

Qt::ItemFlags ConfigModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    param::Transaction guard(true);
    const Param* target = targetOf(index);
    if (!isUsable(target))
        return Qt::NoItemFlags;
    Qt::ItemFlags base = param::Model::flags(index);
    // Only editing goes: a locked cell stays selectable and draggable.
    if (base.testFlag(Qt::ItemIsEditable) && !lockReason(target).isEmpty())
        base &= ~Qt::ItemIsEditable;
    return base;
}

QVariant ConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return role == ParamRole ? param::Model::data(index, role) : QVariant();
    switch (role) {
    case LockedReasonRole: {
        param::Transaction guard(true);
        const Param* target = targetOf(index);
        // Asks the base class and not this class's flags(): that one has already removed the edit
        // flag from locked cells, so the reason would come back empty for exactly the cells that
        // have one.
        if (!isUsable(target) || !param::Model::flags(index).testFlag(Qt::ItemIsEditable))
            return QString();
        return lockReason(target);
    }
    case HiddenRole: {
        param::Transaction guard(true);
        const Param* target = targetOf(index);
        if (!isUsable(target))
            return QVariant();
        // The order decides: a parameter that is not shown is hidden even if it carries the short
        // menu flag, and that flag keeps a shown one visible whatever "shortMenu" says.
        if (!target->isShown())
            return true;
        if (target->widgetProperties().testFlag(Param::WP_SHORTMENU_VISIBLE))
            return false;
        return config() && boolValue(inspectionChild(config(), "shortMenu"));
    }
    case TraitsRole: {
        param::Transaction guard(true);
        // A parameter that is no leaf gives null here and so an invalid QVariant. Without a
        // configuration the absolute limits apply, as when stopped.
        auto* leaf = qobject_cast<const param::Leaf*>(targetOf(index));
        if (!isUsable(leaf))
            return QVariant();
        // While acquisition runs the leaf's current, narrower limits apply.
        const bool absolute = !config() || userStateOf(config()) == enums::UserState::Stop;
        return leaf->traits(absolute);
    }
    case HelpFileRole: {
        param::Transaction guard(true);
        const Param* target = targetOf(index);
        if (!target)
            return QVariant();
        const QString page = target->property("helpFile").toString();
        if (page.isEmpty())
            return QVariant();
        try {
            const File* file = File::fileOf(target);
            const Config* config = file ? file->config() : nullptr;
            if (!config)
                return QVariant();
            // Reading the output's value brings the map up to date.
            const Config::ProductMap* productMap = config->productMap();
            const QString productClass = productMap
                ? productMap->value().value(QStringLiteral("productClass")).toString()
                : QString();
            // With class "A" and page "gates.html" this gives "A/gates.html"; without a
            // "productClass" entry the part before the slash is empty.
            return QStringLiteral("%1/%2").arg(productClass, page);
        } catch (const Exception&) {
            // A parameter outside any file has no product page.
            return QVariant();
        }
    }
    default:
        return param::Model::data(index, role);
    }
}

} // namespace zel::config
