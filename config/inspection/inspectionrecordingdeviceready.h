#pragma once

#include "config/inspection/inspection.h"

#include <QPointer>

// Whether the selected recording storage has room for a recording; a switch
// to recording while it has not is refused.

namespace zel::config {

class Inspection::RecordingDeviceReady : public param::LeafOutput<BaseType<bool>>
{
public:
    RecordingDeviceReady(Inspection* inspection, const QString& name);
    ~RecordingDeviceReady() override;

    int checkValue(QString& reason) const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    QString unreadyReason() const;
    // Guarded: at teardown the selection may go first.
    QPointer<RecordingDevice> mSelection;
};

} // namespace zel::config
