#pragma once

#include "paramsys/paramlist.h"

// The description of the available devices, the root's branch "dev".
//
// The device manager thread that keeps it in step with the device library
// comes with the device model; until then the list starts no thread, and
// stopping its manager thread does nothing. The list of the root holds the
// local machine, "local", with its "Internal" storage; a list built alone
// stays empty.

namespace zel::device {

class Device;

class List : public param::ParamList
{
public:
    List(param::Param* parent, const QString& name);
    ~List() override;

    // The local machine of the root's device list; throws "No local device
    // exist" (severity 2) when there is no root or no such entry.
    static Device* local();

    // Tells the device-manager thread to quit, joins it and deletes it.
    static void stopManagerThread();

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::device
