#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"

namespace zel::param {
class Watcher;
}

// The state of one calibration of a scan or of a calibration wizard. Once a
// calibration is partial or accepted, any later change of one of the inputs
// it rests on turns it back to "None" by itself; the owner adds those inputs
// as dependencies of the leaf's "guard".

namespace zel::config {

class CalibrationStatus : public param::LeafInput<enums::CalibrationStatus::Value>
{
public:
    CalibrationStatus(param::Param* parent, const QString& name);
    ~CalibrationStatus() override;

    param::Watcher* guard() const { return mGuard; }

    void loadXml(const QDomElement& element) override;
    void notifyDependencyAffected(const Param* dependency) override;
    // "Partial" and "Accepted" start a new watch period, even when the leaf is
    // locked and refuses the value.
    bool setValue(const enums::CalibrationStatus::Value& v) override;
    unsigned xmlVersion() const override { return 2; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::Watcher* mGuard;
};

} // namespace zel::config
