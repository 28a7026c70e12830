/*
 * Gives the firmware version, stored as plain text, its own label and help in the interface
 * language.
 */
#include "device/utfirmwareversion.h"

#include <QCoreApplication>

namespace zel::device {

UT::FirmwareVersion::FirmwareVersion(param::Param* parent, const QString& name)
    : param::LeafT<BaseType<QString>>(parent, name)
{
}

UT::FirmwareVersion::~FirmwareVersion() = default;

QString UT::FirmwareVersion::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::FirmwareVersion", "Acquisition Firmware");
}

QString UT::FirmwareVersion::helpString() const
{
    return QCoreApplication::translate("Parameter::FirmwareVersion", "The firmware version of the acquisition board.");
}

// The page's path also goes through translation, so a language can name its own help page; without
// a translation, the English path is returned.
QString UT::FirmwareVersion::helpFile() const
{
    return QCoreApplication::translate("Parameter::FirmwareVersion", "help/en/pref_hardware_version.html");
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::FirmwareVersion, param::LeafT<BaseType<QString>>)

} // namespace zel::device
