/*
 * Holds a device's values in one variant map, which the typed getters and setters read and write
 * by key. Reading an INI group refills that map and converts well-known keys through a type table;
 * the static conversion and the type check use the same table. The variant constructor takes
 * values as they come, so areStdValuesTypesCorrect() is the way to learn whether those have the
 * standard types. A getter whose key is absent gives an empty byte array, 0 or an invalid
 * date-time instead of an error.
 */
#include "dorvutils/devicedescriptor.h"

#include "dorvutils/checkedinifile.h"
#include "dorvutils/exception.h"

#include <QDebug>
#include <QSettings>

#include <utility>

namespace zel {

// The type table below repeats these texts as literals. A key changed here must change there too,
// or its values are no longer converted or checked.
const QString DeviceDescriptor::KEY_NAME = QStringLiteral("name");
const QString DeviceDescriptor::KEY_SERIAL = QStringLiteral("ser");
const QString DeviceDescriptor::KEY_DATE = QStringLiteral("date");
const QString DeviceDescriptor::KEY_TYPE = QStringLiteral("type");
const QString DeviceDescriptor::KEY_VERSION = QStringLiteral("ver");
const QString DeviceDescriptor::KEY_BOM = QStringLiteral("bom");
const QString DeviceDescriptor::KEY_PRODID = QStringLiteral("prodId");
const QString DeviceDescriptor::KEY_DATA = QStringLiteral("data");
const QString DeviceDescriptor::KEY_CALIB = QStringLiteral("calib");

namespace {

// Standard value type of each well-known key; "data" has none.
const std::pair<const char*, int> kStandardTypes[] = {
    { "name", QMetaType::QByteArray },
    { "ser", QMetaType::UInt },
    { "date", QMetaType::QDateTime },
    { "type", QMetaType::QByteArray },
    { "ver", QMetaType::UInt },
    { "bom", QMetaType::UInt },
    { "prodId", QMetaType::QByteArray },
    { "calib", QMetaType::QByteArray },
};

// The match is exact, case included. UnknownType tells the callers that the key has no standard
// type, as for "data", and is not an error.
int standardType(const QString& key)
{
    for (const auto& entry : kStandardTypes) {
        if (key == QLatin1String(entry.first))
            return entry.second;
    }
    return QMetaType::UnknownType;
}

// Changes value in place, so a caller that needs the former type must ask for it beforehand.
bool convertTo(QVariant& value, int type)
{
    // A text that is not a valid date-time "converts" into an invalid one.
    return value.convert(type) && (type != QMetaType::QDateTime || value.toDateTime().isValid());
}

} // namespace

DeviceDescriptor::DeviceDescriptor() = default;

// A variant that cannot be read as a map gives an empty descriptor, without an error.
DeviceDescriptor::DeviceDescriptor(const QVariant& value)
    : mMap(value.toMap())
{
}

DeviceDescriptor::DeviceDescriptor(const QString& iniPath)
{
    fromIniFile(iniPath, QString());
}

DeviceDescriptor& DeviceDescriptor::fromIniFile(const QString& path, const QString& group)
{
    // Cleared before anything is read: a file with an error status leaves the descriptor empty,
    // and a value that does not convert leaves only the keys inserted before it.
    mMap.clear();
    CheckedIniFile file(path);
    for (const QString& warning : file.warnings())
        qWarning().noquote() << warning;
    QSettings& settings = file.settings();
    if (settings.status() != QSettings::NoError)
        return *this;
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        QVariant value = settings.value(key);
        const int type = standardType(key);
        if (type != QMetaType::UnknownType) {
            // Kept for the message, since the conversion changes the value. The text "12" under
            // "ser" becomes the unsigned number 12, while "abc" ends in the exception.
            const int readType = value.userType();
            if (!convertTo(value, type)) {
                settings.endGroup();
                throw Exception(
                    QStringLiteral(
                        "DeviceDescriptor: cannot cast type %1 to type %2 to honour standard key types")
                        .arg(readType)
                        .arg(type),
                    Exception::SeverityFatal);
            }
        }
        mMap.insert(key, value);
    }
    settings.endGroup();
    return *this;
}

QByteArray DeviceDescriptor::name() const
{
    return mMap.value(KEY_NAME).toByteArray();
}
void DeviceDescriptor::setName(const QByteArray& name)
{
    mMap.insert(KEY_NAME, name);
}
unsigned int DeviceDescriptor::serial() const
{
    // An absent serial and one that is no number both read as 0, the same as a stored 0.
    return mMap.value(KEY_SERIAL).toUInt();
}
void DeviceDescriptor::setSerial(const unsigned int& serial)
{
    // The argument's type becomes the stored type: unsigned int gives the UInt that the table asks
    // for, where a signed int would fail areStdValuesTypesCorrect().
    mMap.insert(KEY_SERIAL, serial);
}
QDateTime DeviceDescriptor::date() const
{
    return mMap.value(KEY_DATE).toDateTime();
}
void DeviceDescriptor::setDate(const QDateTime& date)
{
    mMap.insert(KEY_DATE, date);
}
QByteArray DeviceDescriptor::type() const
{
    return mMap.value(KEY_TYPE).toByteArray();
}
void DeviceDescriptor::setType(const QByteArray& type)
{
    mMap.insert(KEY_TYPE, type);
}
unsigned int DeviceDescriptor::version() const
{
    return mMap.value(KEY_VERSION).toUInt();
}
void DeviceDescriptor::setVersion(unsigned int version)
{
    mMap.insert(KEY_VERSION, version);
}
unsigned int DeviceDescriptor::bom() const
{
    return mMap.value(KEY_BOM).toUInt();
}
void DeviceDescriptor::setBom(const unsigned int& bom)
{
    mMap.insert(KEY_BOM, bom);
}
QByteArray DeviceDescriptor::prodId() const
{
    return mMap.value(KEY_PRODID).toByteArray();
}
void DeviceDescriptor::setProdId(const QByteArray& prodId)
{
    mMap.insert(KEY_PRODID, prodId);
}
QByteArray DeviceDescriptor::data() const
{
    // This key has no standard type, so the map may hold something other than bytes; the
    // conversion happens at each read.
    return mMap.value(KEY_DATA).toByteArray();
}
void DeviceDescriptor::setData(const QByteArray& data)
{
    mMap.insert(KEY_DATA, data);
}
QByteArray DeviceDescriptor::calibrationData() const
{
    return mMap.value(KEY_CALIB).toByteArray();
}
void DeviceDescriptor::setCalibrationData(const QByteArray& calibrationData)
{
    mMap.insert(KEY_CALIB, calibrationData);
}

QVariant DeviceDescriptor::toCorrectQVariant(const QString& key, QVariant value)
{
    // A key outside the table takes the value's own type as its target.
    int type = standardType(key);
    if (type == QMetaType::UnknownType)
        type = value.userType();
    if (!convertTo(value, type))
        throw Exception(QStringLiteral("Cannot convert QVariant"), Exception::SeverityFatal);
    return value;
}

bool DeviceDescriptor::areStdValuesTypesCorrect() const
{
    for (const auto& entry : kStandardTypes) {
        const auto it = mMap.constFind(QLatin1String(entry.first));
        // Absent keys pass, so an empty descriptor is correct. Present ones need the exact type: a
        // signed int under "ser" fails, although serial() could read it.
        if (it != mMap.cend() && it.value().userType() != entry.second)
            return false;
    }
    return true;
}

} // namespace zel
