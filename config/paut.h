#pragma once

#include "paramsys/leafoutput.h"

// The probe technology of a configuration: phased array, conventional, or
// both, from its probes.

namespace zel::config {

class ProbeList;

class PAUT : public param::LeafOutput<enums::PAUT::Value>
{
public:
    PAUT(param::Param* parent, const QString& name, ProbeList* probes);
    ~PAUT() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
protected:
    bool recalculate() override;

private:
    ProbeList* mProbes;
};

} // namespace zel::config
