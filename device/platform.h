#pragma once

#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QVariantMap>

#include <memory>

// What the computer reports about its network interfaces, power supplies
// and backlights. The device model reads it through this interface, so
// tests put a fake in place of the system.

namespace zel::device {

class Platform
{
public:
    struct PowerSource
    {
        QString name;
        bool linePower = false;
        // The UPower device properties, by their UPower names.
        QVariantMap properties;
    };
    struct Backlight
    {
        QString name;
        double percent = 0.0;
    };

    virtual ~Platform();

    virtual QList<QNetworkInterface> networkInterfaces() const = 0;
    virtual QList<PowerSource> powerSources() const = 0;
    virtual QList<Backlight> backlights() const = 0;

    // The one in use: the system's unless a test set another.
    static const Platform& current();
    static void setCurrent(std::unique_ptr<Platform> platform);
};

} // namespace zel::device
