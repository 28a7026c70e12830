/*
 * Asks Qt, UPower and sysfs afresh on each call and keeps no results in between. Power supplies
 * come in two steps: UPower lists object paths, then each path's properties are copied under
 * UPower's own names. A missing bus or service gives an empty list and a debug line, and a device
 * or backlight that cannot be read is left out. The bus calls wait for their replies, so a slow
 * service holds up the calling thread.
 */
#include "device/systemplatform.h"

#include "dorvutils/sysfsfile.h"
#include "ylib/logger.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>

namespace zel::device {

QString SystemPlatform::sBacklightRoot = QStringLiteral("/sys/class/backlight");

QList<QNetworkInterface> SystemPlatform::networkInterfaces() const
{
    return QNetworkInterface::allInterfaces();
}

QList<Platform::PowerSource> SystemPlatform::powerSources() const
{
    QList<PowerSource> sources;
    QDBusConnection bus = QDBusConnection::systemBus();
    const QString service = QStringLiteral("org.freedesktop.UPower");
    if (!bus.isConnected()) {
        logger::debug(QStringLiteral("No system bus: no power supplies are described"));
        return sources;
    }
    QDBusInterface upower(service, QStringLiteral("/org/freedesktop/UPower"), service, bus);
    QDBusReply<QList<QDBusObjectPath>> reply =
        upower.isValid() ? upower.call(QStringLiteral("EnumerateDevices")) : QDBusReply<QList<QDBusObjectPath>>();
    if (!upower.isValid() || !reply.isValid()) {
        logger::debug(QStringLiteral("No UPower service: no power supplies are described"));
        return sources;
    }
    for (const QDBusObjectPath& path : reply.value()) {
        QDBusInterface device(service, path.path(), QStringLiteral("org.freedesktop.UPower.Device"), bus);
        if (!device.isValid())
            continue;
        PowerSource source;
        // The last path segment is the name: ".../devices/battery_BAT0" gives "battery_BAT0".
        source.name = path.path().section(QLatin1Char('/'), -1);
        for (const char* key : {"Vendor", "Model", "Serial", "Percentage", "IsPresent", "State", "Online",
                 "Voltage", "EnergyRate", "Type", "NativePath"}) {
            const QVariant value = device.property(key);
            // A property the device lacks stays out of the map, so readers can tell "not reported"
            // from zero.
            if (value.isValid())
                source.properties.insert(QLatin1String(key), value);
        }
        // UPower's device type 1 is a line power supply.
        source.linePower = source.properties.value(QStringLiteral("Type")).toUInt() == 1;
        sources << source;
    }
    return sources;
}

QList<Platform::Backlight> SystemPlatform::backlights() const
{
    QList<Backlight> lights;
    const QDir root(sBacklightRoot);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto read = [&](const QString& file) {
            SysFsFile sysfs(root.filePath(name + QLatin1Char('/') + file), QIODevice::ReadOnly);
            bool ok = false;
            const double value = QString::fromLatin1(sysfs.readAll()).trimmed().toDouble(&ok);
            // A missing file reads as empty text, which fails to parse; -1 can stand for that
            // because neither file holds negative values.
            return ok ? value : -1.0;
        };
        const double brightness = read(QStringLiteral("brightness"));
        const double max = read(QStringLiteral("max_brightness"));
        // Also keeps a maximum of zero out of the division below.
        if (brightness < 0 || max <= 0)
            continue;
        // A brightness of 300 with a maximum of 1200 gives 25 percent.
        lights << Backlight{name, 100.0 * brightness / max};
    }
    return lights;
}

} // namespace zel::device
