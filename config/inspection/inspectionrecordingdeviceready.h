#pragma once

#include "config/inspection/inspection.h"

namespace zel::config {

// Whether the selected recording storage can take a recording: mounted,
// writable and not short of space.
class Inspection::RecordingDeviceReady : public param::LeafOutput<BaseType<bool>>
{
public:
    RecordingDeviceReady(Inspection* inspection, const QString& name);
    ~RecordingDeviceReady() override;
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
