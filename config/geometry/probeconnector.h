#pragma once

#include "config/geometry/probe.h"

// The instrument connector a probe is plugged into: the phased-array
// connector, or one of the four channels of the two conventional connectors.
// A new single-element probe takes a free channel, a replaced one keeps its
// channel, and two single-element probes never share one.

namespace zel::config {

class Probe::Connector : public param::LeafInput<enums::Probe::Connector::Value>
{
public:
    using Value = enums::Probe::Connector::Value;

    Connector(Probe* probe, const QString& name);
    ~Connector() override;

    // The channel this probe occupies besides its own: the receive channel
    // of a dual-crystal probe on a transmit-receive channel.
    static int pairedChannel(const Connector* connector);
    Probe* probe() const { return mProbe; }
    // Called by the list as it goes, before its registry does.
    void forgetList();

    bool isApplicable(const Param* child = nullptr) const override;
    int checkValue(QString& reason) const override;
    ChoiceList choices(bool validOnly) const override;
    bool setValue(const Value& value) override;
    bool isValidValue(const Value& value) const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY

private:
    // Whether channel v is another probe's of the list, as its own channel
    // or its paired one; the phased-array connector (0) never is.
    bool isTakenByAnother(int v) const;

    Probe* mProbe;
    // Guarded: the probe may leave its list, or the list be half destroyed,
    // before this leaf goes.
    QPointer<ProbeList> mList;
};

} // namespace zel::config
