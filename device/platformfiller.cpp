/*
 * Copies what a Platform reports into the local device's lists of network interfaces, power
 * supplies and backlights. fill() opens one transaction and runs the three passes in it; each pass
 * turns a system name into an element name, finds or creates the child of that name and writes its
 * values. Only reported items are visited, so an entry whose item has disappeared keeps its last
 * values.
 */
#include "device/platformfiller.h"
#include "device/device.h"
#include "device/linepower.h"
#include "device/networkinterface.h"
#include "device/networkinterfacelist.h"
#include "device/platform.h"
#include "device/powersupplylist.h"

#include "paramsys/transaction.h"


namespace zel::device {

namespace {

// Skips the write when the leaf already holds the value, so a refresh with unchanged figures does
// not call setValue().
template <class Leaf, class V> void update(Leaf* leaf, const V& value)
{
    if (!(leaf->value() == value))
        leaf->setValue(value);
}

void fillNetwork(Device* local, const Platform& platform)
{
    Device::NetworkInterfaceList* list = local->networkInterface();
    for (const QNetworkInterface& system : platform.networkInterfaces()) {
        const QString name = PlatformFiller::elementName(system.name());
        auto* entry = dynamic_cast<NetworkInterface*>(list->findChild(name, 0));
        if (!entry)
            entry = dynamic_cast<NetworkInterface*>(list->addNamedChild(name));
        // Null here means addNamedChild() gave no NetworkInterface; the remaining interfaces are
        // still filled.
        if (!entry)
            continue;
        const QList<QNetworkAddressEntry> addresses = system.addressEntries();
        // Only the first address is taken; an interface without one gets a default entry, which
        // clears an IP and mask left from an earlier refresh.
        const QNetworkAddressEntry address = addresses.isEmpty() ? QNetworkAddressEntry() : addresses.first();
        update(entry->ip(), BaseType<QHostAddress>(address.ip()));
        update(entry->mask(), BaseType<QHostAddress>(address.netmask()));
        update(entry->mac(), BaseType<QString>(system.hardwareAddress()));
        update(entry->isUp(), BaseType<bool>(system.flags().testFlag(QNetworkInterface::IsUp)));
        update(entry->interfaceName(), BaseType<QString>(system.humanReadableName()));
        entry->setSystemInterface(system);
    }
}

void fillPower(Device* local, const Platform& platform)
{
    PowerSupplyList* list = local->powerSupply();
    for (const Platform::PowerSource& source : platform.powerSources()) {
        const QString name = PlatformFiller::elementName(source.name);
        auto* supply = dynamic_cast<PowerSupply*>(list->findChild(name, 0));
        // The class is chosen only at creation: a line power source needs a LinePower, other
        // supplies are made by addNamedChild(). A supply found by name keeps the class it has.
        if (!supply)
            supply = source.linePower ? new LinePower(list, name)
                                      : dynamic_cast<PowerSupply*>(list->addNamedChild(name));
        if (!supply)
            continue;
        // A property missing from the map converts to an empty text, 0 or false, so it replaces an
        // older value instead of keeping it.
        const QVariantMap& p = source.properties;
        update(supply->vendor(), BaseType<QString>(p.value(QStringLiteral("Vendor")).toString()));
        update(supply->model(), BaseType<QString>(p.value(QStringLiteral("Model")).toString()));
        update(supply->serial(), BaseType<QString>(p.value(QStringLiteral("Serial")).toString()));
        update(supply->percentage(), datatype::Percent(p.value(QStringLiteral("Percentage")).toDouble()));
        update(supply->present(), BaseType<bool>(p.value(QStringLiteral("IsPresent")).toBool()));
        const int state = p.value(QStringLiteral("State")).toInt();
        // Only 0 to 7 are passed on to the enum: 2 stays 2, while 8 or -1 becomes 0.
        update(supply->state(), enums::Device::BatteryState::Value(
                                    enums::Device::BatteryState::E(state >= 0 && state < 8 ? state : 0)));
        update(supply->online(), BaseType<bool>(p.value(QStringLiteral("Online")).toBool()));
        update(supply->voltage(), datatype::ElectricPotential(p.value(QStringLiteral("Voltage")).toDouble()));
        update(supply->energyRate(), datatype::Power(p.value(QStringLiteral("EnergyRate")).toDouble()));
        update(supply->supplyType(), BaseType<int>(p.value(QStringLiteral("Type")).toInt()));
        update(supply->nativePath(), BaseType<QString>(p.value(QStringLiteral("NativePath")).toString()));
    }
}

void fillBacklights(Device* local, const Platform& platform)
{
    Device::BacklightList* list = local->backlight();
    for (const Platform::Backlight& light : platform.backlights()) {
        const QString name = PlatformFiller::elementName(light.name);
        auto* leaf = dynamic_cast<param::LeafT<datatype::Percent>*>(list->findChild(name, 0));
        if (!leaf) {
            // A new leaf is not compared, so it passes through the write below and ends up LOCKED
            // even when its percentage equals the initial value.
            leaf = new param::LeafT<datatype::Percent>(list, name);
        } else if (leaf->value() == datatype::Percent(light.percent)) {
            continue;
        }
        // Read only for the user; the refresh alone writes it.
        leaf->setLockState(param::Param::UNLOCKED);
        leaf->setValue(datatype::Percent(light.percent));
        leaf->setLockState(param::Param::LOCKED);
    }
}

} // namespace

// One "_" per character that is no ASCII letter, digit or "_": a pair of
// surrogates is one character, a lone one (a name's byte that is not UTF-8,
// as the locale codec keeps it) is one too. (A regular expression leaves a
// text that is not valid UTF-16 as it is.)
QString PlatformFiller::elementName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isLetterOrNumber() accepts letters of other scripts as well, so it is the ASCII bound
        // that turns an "é" into "_".
        const bool kept = c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        name.append(kept ? c : QLatin1Char('_'));
        // Skips the second half of a pair, so one emoji gives one "_" and not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    // The result is never empty and never starts with a digit: an empty text gives "_", and "1-2"
    // becomes "1_2" and then "_1_2".
    if (name.isEmpty() || name.at(0).isDigit())
        name.prepend(QLatin1Char('_'));
    return name;
}

void PlatformFiller::fill(Device* local, const Platform& platform)
{
    if (!local)
        return;
    // Held across all three passes; setSystemInterface() opens its own transaction inside this
    // one.
    param::Transaction guard(false);
    fillNetwork(local, platform);
    fillPower(local, platform);
    fillBacklights(local, platform);
}

void PlatformFiller::fill(Device* local)
{
    fill(local, Platform::current());
}

} // namespace zel::device
