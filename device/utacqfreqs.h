#pragma once

#include "paramsys/classidentity.h"
#include "device/ut.h"

#include "enums/catalogue.h"
#include "paramsys/output.h"

#include <QSet>

// The clock frequencies a front end supports, read from its "acqFreqsStr".

namespace zel::device {

class UT::AcqFreqs : public param::Output<QSet<enums::ClockFrequency::E>>
{
public:
    using Base = param::Output<QSet<enums::ClockFrequency::E>>;

    AcqFreqs(param::Param* parent, const QString& name);
    ~AcqFreqs() override;

    bool recalculate() const override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::device
