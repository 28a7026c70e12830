/*
 * Copies the control library's device table into the units of the local device. refresh() visits
 * the devices in name order, restores each hardware profile into the unit of the same name, writes
 * the device's own values over it and locks the unit. The base gets an interval of 0, so no timer
 * drives this agent and it works only when refresh() is called. The local device must be set by
 * then, because List::local() throws without one.
 */
#include "device/agentvorl.h"
#include "device/device.h"
#include "device/list.h"
#include "device/ut.h"
#include "device/utfirmwareversion.h"
#include "device/utlist.h"

#include "dorvutils/catchall.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "vorl/device.h"
#include "vorl/vorl.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace zel::device::agent {

namespace {

// "pruv" gives Hardware; a name missing from the table, such as "abc", gives Offline through the
// default of value().
enums::Device::Type::E typeOf(const QString& typeName)
{
    static const QHash<QString, enums::Device::Type::E> table = {
        {QStringLiteral("emu"), enums::Device::Type::Emulator},
        {QStringLiteral("pruv"), enums::Device::Type::Hardware},
    };
    return table.value(typeName, enums::Device::Type::Offline);
}

// Serves the existence test and the messages only; the profile's bytes come from hwProfile().
QString userProfilePath(const QString& hwName)
{
    return QStringLiteral("%1/%2.xml").arg(vorl::Device::hwProfileHomeDirPath, hwName);
}

QString builtInProfilePath(const QString& hwName)
{
    // The ":/" prefix makes this a Qt resource path, not a file on disk.
    return QStringLiteral(":/hwprofiles/%1.xml").arg(hwName);
}

} // namespace

Vorl::Vorl(QObject* parent)
    : Agent(parent, QStringLiteral("DeviceAgentVorl"), 0)
{
}

Vorl::~Vorl() = default;

void Vorl::refresh()
{
    param::Transaction guard(false);
    Device* local = List::local();
    // Sorted by name: the hash order of the library's table changes from run
    // to run, the order of "ut" must not.
    const QHash<QString, vorl::Device*>& table = vorl::Device::list();
    QStringList names = table.keys();
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        vorl::Device* device = table.value(name);
        if (!device)
            continue;
        // Declared outside the try so that the lock below still reaches a unit whose description
        // failed halfway.
        UT* unit = nullptr;
        try {
            unit = static_cast<UT*>(local->ut()->addNamedChild(name));
            if (!unit)
                continue;
            const QString hwName = device->hwName();
            const QString userPath = userProfilePath(hwName);
            const bool overridden = QFileInfo::exists(userPath);
            // An override can lift voltage and power limits.
            if (overridden)
                logger::warn(QStringLiteral("Hardware profile override in use: %1").arg(userPath));
            const QString usedPath = overridden ? userPath : builtInProfilePath(hwName);
            try {
                param::ParamDoc doc;
                doc.parse(device->hwProfile());
                doc.restore(unit);
            } catch (const Exception& e) {
                logger::error(QStringLiteral("The hardware profile %1 is damaged: %2").arg(usedPath, e.message()));
                gui::MessageBox::postMessage(gui::MessageBox::Critical,
                    QCoreApplication::translate("Device",
                        "The hardware profile %1 is damaged (%2); the built-in profile is used.")
                        .arg(usedPath, e.message()));
                // Restored over the same unit. If this throws too, the outer catch logs it and the
                // loop goes on with the next device.
                param::ParamDoc builtIn(builtInProfilePath(hwName));
                builtIn.restore(unit);
            }
            // Set after the restore, so the device's own report wins over what the profile holds
            // for these entries.
            unit->deviceType()->setValue(typeOf(device->typeName()));
            unit->hwId()->setValue(hwName);
            unit->firmwareVersion()->setValue(device->firmwareVersion());
            unit->frameVersion()->setValue(unsigned(vorl::frameVersion()));
            unit->bucketSize()->setValue(2.0);
            unit->bufferSize()->setValue(double(device->bufferSize()));
        } catch (...) {
            zel::reportCaught([&](const QString& message) {
                logger::error(QStringLiteral("Device %1 could not be described: %2").arg(name, message));
            });
        }
        // Whatever the profile gave, the user cannot change the description.
        if (unit)
            unit->setLockState(param::Param::LOCKED);
    }
}

} // namespace zel::device::agent
