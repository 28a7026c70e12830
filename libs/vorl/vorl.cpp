#include "vorl/vorl.h"

#include "vorl/device.h"
#include "vorl/emu.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The profiles are registered when the library loads; init registers them
// again in case a caller unregistered them (outside any namespace, as Qt's
// macro requires). Qt 5 does not count registrations: unregistering in
// deInit would drop the load-time one, and hwProfile would fail afterwards.
static void registerHwProfiles()
{
    Q_INIT_RESOURCE(hwprofiles);
}

namespace zel {
namespace vorl {

namespace {
int sInitCount = 0;

// A profile of the user's folder. Opened without blocking and read only when
// it is a regular file: opening a pipe would wait for a writer forever, and a
// device would never end. Anything else reads as no profile, which the
// caller reports as a damaged one.
QByteArray homeProfile(const QString& name, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        qCritical() << "hwProfile" << name << path << qt_error_string(errno);
        return QByteArray();
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        qCritical() << "hwProfile" << name << path << "is not a regular file";
        return QByteArray();
    }
    QFile profile;
    if (!profile.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        qCritical() << "hwProfile" << name << path << profile.errorString();
        return QByteArray();
    }
    return profile.readAll();
}
} // namespace

int init()
{
    if (sInitCount != 0)
        return sInitCount++;
    qDebug() << "VORL version:" << version();
    sInitCount = 1;
    registerHwProfiles();
    const QStringList profiles
        = QDir(QStringLiteral(":/hwprofiles")).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    for (const QString& file : profiles) {
        const QString base = file.section(QLatin1Char('.'), 0, 0);
        new Emu(QStringLiteral("emu-") + base, base);
    }
    return 0;
}

int deInit()
{
    if (sInitCount == 1) {
        // Each deletion removes its registry entry: walk a copy, in name order.
        const QHash<QString, Device*> devices = Device::list();
        QStringList names = devices.keys();
        names.sort();
        for (const QString& name : names)
            delete devices.value(name);
        sInitCount = 0;
        return 0;
    }
    if (sInitCount > 0)
        --sInitCount;
    return sInitCount;
}

QString version()
{
    static const QString tag = [] {
        const QString supplied = QStringLiteral(VORL_BUILD_TAG);
        return supplied.isEmpty() ? QStringLiteral("v0.0") : supplied;
    }();
    return tag;
}

int frameVersion()
{
    return 1;
}

QByteArray hwProfile(const QString& name)
{
    const QString file = QStringLiteral("%1.xml").arg(name);
    // The name becomes a file name: no folder may be named through it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))) {
        qCritical() << "hwProfile" << name << file << "not a profile name";
        return QByteArray();
    }
    const QString home = QStringLiteral("%1/%2").arg(Device::hwProfileHomeDirPath, file);
    const QString builtIn = QStringLiteral(":/hwprofiles/%1").arg(file);
    QString chosen = builtIn;
    if (QFile::exists(home)) {
        chosen = home;
        if (QFile::exists(builtIn))
            qDebug() << "hwProfile" << name << "the home profile" << home << "replaces the built-in one";
    }
    if (chosen == home)
        return homeProfile(name, home);
    QFile profile(chosen);
    if (!profile.open(QIODevice::ReadOnly)) {
        qCritical() << "hwProfile" << name << chosen << profile.errorString();
        return QByteArray();
    }
    return profile.readAll();
}

} // namespace vorl
} // namespace zel
