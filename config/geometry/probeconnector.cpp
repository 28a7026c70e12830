#include "config/geometry/probeconnector.h"

#include "config/geometry/probelist.h"
#include "paramsys/classidentity.h"

#include <QCoreApplication>

#include <set>

namespace zel::config {

using param::Transaction;
using Ch = enums::Probe::Connector;

Probe::Connector::Connector(Probe* probe, const QString& name)
    : LeafInput(probe, name, Ch::PhasedArray)
    , mProbe(probe)
{
    Transaction guard(false);
    // A probe made on its own (a probe file, the factory's self-test) has no
    // list to share channels with: it takes the first channel.
    mList = dynamic_cast<ProbeList*>(probe->parentParam());
    if (!mList && probe->isMonoFlag())
        setValue(Ch::ChATxRx);
    if (mList) {
        auto& registry = mList->connectors();
        if (probe->isMonoFlag()) {
            std::set<int> used;
            int candidate = Ch::ChATxRx;
            bool inherited = false;
            for (const auto& entry : registry) {
                if (entry.second == probe->objectName() && entry.first->value().toInt() != 0) {
                    // The probe this one replaces keeps its channel.
                    candidate = entry.first->value().toInt();
                    inherited = true;
                    break;
                }
                used.insert(entry.first->value().toInt());
                used.insert(pairedChannel(entry.first));
            }
            while (!inherited && used.count(candidate) && candidate != Ch::ChBRx)
                ++candidate;
            setValue(Ch::E(candidate));
        }
        registry[this] = probe->objectName();
    }
    addDependency(probe->isMonoDualCrystal());
}

Probe::Connector::~Connector()
{
    // Only while the list lives: inside its destructor the guard is null.
    if (mList)
        mList->connectors().erase(this);
}

void Probe::Connector::forgetList()
{
    mList = nullptr;
}

int Probe::Connector::pairedChannel(const Connector* c)
{
    const int v = c->value().toInt();
    if (!c->mProbe->isMonoDualCrystal()->value().value())
        return v;
    if (v == Ch::ChATxRx)
        return Ch::ChARx;
    if (v == Ch::ChBTxRx)
        return Ch::ChBRx;
    return v;
}

bool Probe::Connector::isApplicable(const Param* child) const
{
    if (child)
        return LeafInput::isApplicable(child);
    return mProbe->isMono() && LeafInput::isApplicable(child);
}

bool Probe::Connector::isValidValue(const Value& v) const
{
    if ((v.toInt() != 0) != mProbe->isMonoFlag())
        return false;
    return LeafInput::isValidValue(v);
}

bool Probe::Connector::isTakenByAnother(int v) const
{
    Transaction guard(true);
    const param::Param* list = mProbe->parentParam();
    if (v == 0 || !list)
        return false;
    for (const param::Param* child : list->children()) {
        const auto* other = dynamic_cast<const Probe*>(child);
        if (!other || other == mProbe)
            continue;
        const Connector* c = other->connector();
        if (c->value().toInt() == v || pairedChannel(c) == v)
            return true;
    }
    return false;
}

int Probe::Connector::checkValue(QString& reason) const
{
    Transaction guard(true);
    if (isTakenByAnother(value().toInt())) {
        if (!reason.isNull())
            reason = QCoreApplication::translate("Parameter::Connector",
                                                 "Only one probe is allowed per mono-element connector.");
        return 0;
    }
    return LeafInput::checkValue(reason);
}

param::Leaf::ChoiceList Probe::Connector::choices(bool validOnly) const
{
    Transaction guard(true);
    // A channel another probe holds stays listed: the probe that holds it in
    // conflict shows its own channel, marked invalid by the check, and two
    // probes can swap their channels.
    if (!mProbe->isMonoDualCrystal()->value().value())
        return LeafInput::choices(validOnly);
    // The same two choices whatever is asked (formed at each call, in the
    // interface's current language), with the enumeration's own values, so
    // that they compare like the leaf's.
    const ChoiceList all = LeafInput::choices(false);
    ChoiceList dual;
    if (all.size() > Ch::ChBTxRx) {
        dual.append(param::Leaf::Choice(QCoreApplication::translate("List_Member", "Ch. A"), all.at(Ch::ChATxRx).value));
        dual.append(param::Leaf::Choice(QCoreApplication::translate("List_Member", "Ch. B"), all.at(Ch::ChBTxRx).value));
    }
    return dual;
}

bool Probe::Connector::setValue(const Value& v)
{
    Transaction guard(false);
    if (!LeafInput::setValue(v))
        return false;
    if (mList) {
        std::vector<Connector*> others;
        for (const auto& entry : mList->connectors())
            others.push_back(entry.first);
        for (Connector* other : others) {
            if (other != this && !other->isDying())
                other->notifyDependencyAffected(this);
        }
    }
    return true;
}

ZEL_PARAM_VOCABULARY_DEFINE(Probe::Connector, param::LeafInput<enums::Probe::Connector::Value>, "Connector",
                            "Connected to", "", "help/en/probe_connected_to.html",
                            "Probe connector ID, as written on the side of the device.")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Probe::Connector, param::LeafInput<enums::Probe::Connector::Value>)

} // namespace zel::config
