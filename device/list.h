#pragma once

#include "paramsys/paramlist.h"

// The description of the available devices, the root's branch "dev".
//
// The device manager thread that keeps it in step with the device library,
// and the device entries themselves, come with the device model; until then
// the list starts no thread, runs no discovery and stays empty, and stopping
// its manager thread does nothing.

namespace zel::device {

class List : public param::ParamList
{
public:
    List(param::Param* parent, const QString& name);
    ~List() override;

    // Tells the device-manager thread to quit, joins it and deletes it.
    static void stopManagerThread();

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::device
