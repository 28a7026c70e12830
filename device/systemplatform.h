#pragma once

#include "device/platform.h"

// The platform as this computer reports it: Qt's network interfaces, UPower
// over the system bus, and the backlights of sysfs.

namespace zel::device {

class SystemPlatform : public Platform
{
public:
    QList<QNetworkInterface> networkInterfaces() const override;
    QList<PowerSource> powerSources() const override;
    QList<Backlight> backlights() const override;

    // Where the backlights are looked for.
    static QString sBacklightRoot;
};

} // namespace zel::device
