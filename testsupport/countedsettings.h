#pragma once

// The default settings store, for one test, in a format that counts the
// writes of its file: each is a whole rewrite of the file with its syncs and
// a rename, which a test can count around the work that should make one.

#include <QDataStream>
#include <QIODevice>
#include <QSettings>
#include <QString>

namespace testsupport {

class CountedSettings
{
public:
    // Starts with an empty group `group` and a count of 0.
    explicit CountedSettings(const QString& group)
        : mGroup(group)
    {
        static const QSettings::Format format =
            QSettings::registerFormat(QStringLiteral("countedsettings"), read, write);
        QSettings::setDefaultFormat(format);
        clear();
        writes() = 0;
    }
    ~CountedSettings()
    {
        clear();
        QSettings::setDefaultFormat(QSettings::NativeFormat);
    }
    CountedSettings(const CountedSettings&) = delete;
    CountedSettings& operator=(const CountedSettings&) = delete;

    // Writes of the settings file since the start.
    static int& writes()
    {
        static int count = 0;
        return count;
    }

private:
    void clear() const
    {
        QSettings settings;
        settings.remove(mGroup);
        settings.sync();
    }
    static bool read(QIODevice& device, QSettings::SettingsMap& map)
    {
        QDataStream in(&device);
        in >> map;
        return in.status() == QDataStream::Ok;
    }
    static bool write(QIODevice& device, const QSettings::SettingsMap& map)
    {
        ++writes();
        QDataStream out(&device);
        out << map;
        return out.status() == QDataStream::Ok;
    }

    QString mGroup;
};

} // namespace testsupport
