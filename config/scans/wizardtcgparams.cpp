#include "config/scans/wizardtcgparams.h"

#include "paramsys/transaction.h"

namespace zel::config::wizard::tcg::common {

using param::LeafInput;

Params::Params(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mWizardType = new LeafInput<enums::wizard::TcgWizardType::Value>(this, QStringLiteral("wizardType"),
        enums::wizard::TcgWizardType::Value(enums::wizard::TcgWizardType::Automated));
    mActive = new LeafInput<BaseType<bool>>(this, QStringLiteral("active"), false);
    mCalGain = new LeafInput<datatype::Gain>(this, QStringLiteral("calGain"), 0.0);
    mInterpolate = new LeafInput<BaseType<bool>>(this, QStringLiteral("interpolate"), false);
    mRefTolerance = new LeafInput<datatype::Amplitude>(this, QStringLiteral("refTolerance"), 10.0, true);
    mConstantGainSlope
        = new LeafInput<datatype::GainPerTravelLength>(this, QStringLiteral("constantGainSlope"), 0.01, true);
    mCalStatus = new CalibrationStatus(this, QStringLiteral("calStatus"));
}

Params::~Params() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Params, param::Param)

} // namespace zel::config::wizard::tcg::common
