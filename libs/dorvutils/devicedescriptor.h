#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zel {

// Describes one hardware item of an instrument (name, serial number, date,
// type, version, bill of materials, product id, free and calibration data)
// as a map of named values; the well-known keys have standard value types.
class Q_DECL_EXPORT DeviceDescriptor
{
public:
    static const QString KEY_NAME;
    static const QString KEY_SERIAL;
    static const QString KEY_DATE;
    static const QString KEY_TYPE;
    static const QString KEY_VERSION;
    static const QString KEY_BOM;
    static const QString KEY_PRODID;
    static const QString KEY_DATA;
    static const QString KEY_CALIB;

    DeviceDescriptor();
    explicit DeviceDescriptor(const QVariant& value);
    explicit DeviceDescriptor(const QString& iniPath);
    // A literal path would otherwise be ambiguous between text and variant.
    explicit DeviceDescriptor(const char* iniPath)
        : DeviceDescriptor(QString::fromUtf8(iniPath))
    {
    }

    // Replaces the map with the direct keys of one INI group; values of the
    // standard keys are converted to their standard types.
    DeviceDescriptor& fromIniFile(const QString& path, const QString& group);

    QByteArray name() const;
    void setName(const QByteArray& name);
    unsigned int serial() const;
    void setSerial(const unsigned int& serial);
    QDateTime date() const;
    void setDate(const QDateTime& date);
    QByteArray type() const;
    void setType(const QByteArray& type);
    unsigned int version() const;
    void setVersion(unsigned int version);
    unsigned int bom() const;
    void setBom(const unsigned int& bom);
    QByteArray prodId() const;
    void setProdId(const QByteArray& prodId);
    QByteArray data() const;
    void setData(const QByteArray& data);
    QByteArray calibrationData() const;
    void setCalibrationData(const QByteArray& calibrationData);

    // value converted to the standard type of key (unchanged for a key
    // without one); throws zel::Exception when it does not convert.
    static QVariant toCorrectQVariant(const QString& key, QVariant value);
    bool areStdValuesTypesCorrect() const;

    // The whole map, for keys outside the nine and for storing the descriptor.
    const QVariantMap& map() const { return mMap; }
    QVariant toVariant() const { return mMap; }

private:
    QVariantMap mMap;
};

} // namespace zel
