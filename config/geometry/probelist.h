#pragma once

#include "config/geometry/probe.h"

#include "paramsys/paramlistt.h"

#include <map>

// The probes of a configuration, its branch "probes": 0 to 6, within the
// product's quantity limits; a new configuration holds one phased-array
// probe. It keeps the registry of its probes' connectors.

namespace zel::config {

class ProbeList : public param::ParamListT<Probe>
{
public:
    ProbeList(param::Param* parent, const QString& name);
    ~ProbeList() override;

    // The phased-array probes.
    int paProbeQty() const;
    // Every connector of the list's probes with its probe's name; only
    // connectors touch it, always inside a transaction.
    std::map<Probe::Connector*, QString>& connectors() { return mConnectors; }

    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 3; }
    bool isListValid(bool recursive, QString& reason) const override;
    QString defaultItemClassName() const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // An integer of the product map of the configuration of `param`, or
    // `fallback` when the key is missing or `param` lies in none.
    static int productLimit(const param::Param* param, const QString& key, int fallback);
    static QString productText(const param::Param* param, const QString& key, const QString& fallback);

private:
    std::map<Probe::Connector*, QString> mConnectors;
};

} // namespace zel::config
