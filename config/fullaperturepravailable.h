#pragma once

#include "paramsys/leafoutput.h"

// Whether the acquisition unit the inspection selects can fire its full
// aperture at the pulse repetition rate ("pa/fullAperturePR" of the unit).

namespace zel::config {

class Inspection;

class FullAperturePrAvailable : public param::LeafOutput<BaseType<bool>>
{
public:
    FullAperturePrAvailable(param::Param* parent, const QString& name, Inspection* inspection);
    ~FullAperturePrAvailable() override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
};

} // namespace zel::config
