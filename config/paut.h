#pragma once

#include "paramsys/leafoutput.h"

// The technique of a configuration: phased array, conventional, or both,
// from its probes and scans. Both at once only on a product that can acquire
// them simultaneously.

namespace zel::config {

class ProbeList;

class PAUT : public param::LeafOutput<enums::PAUT::Value>
{
public:
    // `parent` is the configuration, whose probes, scans and product map
    // exist already.
    PAUT(param::Param* parent, const QString& name, ProbeList* probes);
    ~PAUT() override;

    QString uiNameShort() const override;
    int checkValue(QString& reason) const override;
    bool isValidValue(const enums::PAUT::Value& value) const override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;

private:
    // "limits/simultaneousPAUT" of the product, false when absent.
    bool simultaneousAllowed() const;

    ProbeList* mProbes;
};

} // namespace zel::config
