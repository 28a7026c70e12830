#pragma once

#include "config/scans/scanpa.h"

#include "paramsys/watcher.h"

// The linear phased-array scan: an aperture of "activatedElements" adjacent
// elements stepped along the active range, every position firing at one
// refracted angle, with double resolution and a tandem mode in which one
// aperture transmits and another receives.

namespace zel::config {

namespace wizard::velocity::linear {
class Params;
}

class LScan : public ScanPA
{
public:
    using Flag = BaseType<bool>;

    // Offered only on a linear pitch-and-catch scan of a configuration with
    // full-aperture pitch-and-catch; forced off while hidden.
    class TandemModeToggle : public param::LeafInput<Flag>
    {
    public:
        explicit TandemModeToggle(LScan* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        WidgetProps widgetProperties() const override;
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    // The calculator searches the tandem angle; offered only in tandem mode
    // with one probe, forced off while hidden.
    class TandemAutoFindAngle : public param::LeafInput<Flag>
    {
    public:
        explicit TandemAutoFindAngle(LScan* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        WidgetProps widgetProperties() const override;
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    // The transmit beam's focal distance: the scan's, or in auto-find mode
    // that distance mirrored about the next multiple of the thickness.
    class FocalDistanceTx : public param::LeafOutput<datatype::Length>
    {
    public:
        explicit FocalDistanceTx(LScan* scan);
        using LeafOutput::setValue;
        bool setValue(const datatype::Length& value) override;
        // Invalid while it cannot be computed (auto-find on a part without
        // thickness), so that no law is computed from a stale distance.
        int checkValue(QString& reason) const override;
        datatype::Length defaultValue() const override { return 30.0; }
        datatype::Length min() const override { return 2.0; }
        datatype::Length step() const override { return 0.5; }
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    protected:
        bool recalculate() override;
    };
    // The refracted angle of every beam.
    class Angle : public param::LeafInput<datatype::Angle>
    {
    public:
        explicit Angle(LScan* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override { return true; }
        void notifyDependencyAffected(const Param* dependency) override;
        using LeafInput::setValue;
        bool setValue(const datatype::Angle& value) override;
        datatype::Angle defaultValue() const override { return 35.0; }
        datatype::Angle min() const override { return -89.0; }
        datatype::Angle max() const override { return 89.0; }
        datatype::Angle step() const override { return 0.5; }
        WidgetProps widgetProperties() const override;
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    // Alternating odd and even apertures double the beams; meaningless with
    // a one-element aperture.
    class DoubleResolution : public param::LeafInput<Flag>
    {
    public:
        explicit DoubleResolution(LScan* scan);
        bool isUiEnabled() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        int checkValue(QString& reason) const override;
        using LeafInput::setValue;
        bool setValue(const Flag& value) override;
        WidgetProps widgetProperties() const override;
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };

    LScan(param::Param* parent, const QString& name);
    ~LScan() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::Linear; }

    // The aperture positions along the active range, doubled with double
    // resolution; 1 for a range the aperture does not fit, `ok` false while
    // an element leaf is invalid.
    unsigned getBeamQty(bool& ok) const override;
    QString beamQtyProblem(unsigned max) const override;
    // Constant-depth focusing at the one angle, with the aperture, double
    // resolution and the tandem settings.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;

    TandemModeToggle* tandemModeToggle() const { return const_cast<TandemModeToggle*>(&mTandemModeToggle); }
    TandemAutoFindAngle* tandemAutoFindAngle() const
    {
        return const_cast<TandemAutoFindAngle*>(&mTandemAutoFindAngle);
    }
    FocalDistanceTx* focalDistanceTx() const { return const_cast<FocalDistanceTx*>(&mFocalDistanceTx); }
    Angle* angle() const { return const_cast<Angle*>(&mAngle); }
    DoubleResolution* doubleResolution() const { return const_cast<DoubleResolution*>(&mDoubleResolution); }
    wizard::velocity::linear::Params* velocityWizardParams() const { return mVelocityWizardParams; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    // In auto-find mode the angle shows the first law's receive angle. The
    // angle is an input of the laws, so the read-back follows the laws from
    // here, not from the angle, and ignores the change its own write causes.
    class AngleReadBack : public param::Watcher
    {
    public:
        explicit AngleReadBack(LScan* scan);
        void notifyDependencyAffected(const Param* input) override;

    private:
        LScan* mScan;
        bool mBusy = false;
    };

    // Members, destroyed in the reverse order after the wizard group.
    TandemModeToggle mTandemModeToggle;
    TandemAutoFindAngle mTandemAutoFindAngle;
    FocalDistanceTx mFocalDistanceTx;
    Angle mAngle;
    DoubleResolution mDoubleResolution;
    wizard::velocity::linear::Params* mVelocityWizardParams;
    AngleReadBack mAngleReadBack;
};

} // namespace zel::config
