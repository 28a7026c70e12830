#pragma once

#include "paramsys/model.h"

#include <QList>
#include <QPointer>

// The parameter item model of the instrument panel and the dialogs: follows
// one configuration and adds what depends on its state: which cells are
// editable in the acquisition state, under the setup lock and in analysis,
// what the short menu hides, limits that are absolute only while stopped,
// and help pages per product class.

namespace zel::config {

class Config;

class ConfigModel : public param::Model
{
    Q_OBJECT
public:
    ConfigModel(param::Param* root, QObject* parent, const QString& name);
    ~ConfigModel() override;

    // Follows another configuration (null for none). Changes of its user
    // state, analysis mode, setup lock and short menu refresh every cell.
    void setConfig(Config* config);
    Config* config() const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // Why the configuration's state locks the parameter's cells (analysis,
    // the setup lock, the acquisition state); empty when it does not.
    QString lockReason(const param::Param* target) const;

    // Guarded: null once the configuration is destroyed.
    QPointer<param::Param> mConfig;
    // What setConfig connected, so that exactly that is disconnected later.
    QList<QPointer<param::Param>> mWatched;
};

} // namespace zel::config
