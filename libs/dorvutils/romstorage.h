#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>

class QIODevice;

// Packs one variant into a small self-describing image for an instrument's
// non-volatile memory (an EEPROM or flash area exposed as a file): tells an
// erased area from a written one and checks the payload against its SHA-1
// digest. Failures are thrown as zel::Exception, with the device's own
// error text where a read or write failed.
class Q_DECL_EXPORT ROMStorage
{
public:
    ROMStorage();
    ROMStorage(const QString& path, int offset);
    explicit ROMStorage(const QByteArray& image);
    explicit ROMStorage(QIODevice& device);
    ROMStorage(const ROMStorage& other);
    ROMStorage& operator=(const ROMStorage& other);
    ~ROMStorage();

    ROMStorage& load(QIODevice& device);
    ROMStorage& loadPath(const QString& path, int offset);
    ROMStorage& fromByteArray(const QByteArray& image);

    // expectedSize <= 0 means no limit.
    void saveTo(QIODevice& device, int expectedSize);
    void saveToPath(const QString& path, int offset, int expectedSize);
    QByteArray toByteArray();

    QVariant payload() const;
    ROMStorage& setPayload(const QVariant& value);

    bool isValid() const;
    bool looksBlank() const;
    bool isEmpty() const;
    int size() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
