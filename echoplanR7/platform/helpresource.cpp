#include "echoplanR7/platform/helpresource.h"

#include "config/config.h"
#include "config/configproductid.h"
#include "config/configproductmap.h"
#include "ylib/logger.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtEndian>
#include <QDirIterator>
#include <QResource>
#include <QSettings>

namespace zel {
namespace platform {

namespace {
const QString privateRoot = QStringLiteral("/echoplan-help-check");
}

QStringList productFamilies()
{
    QStringList families;
    for (const auto& choice : zel::config::Config::ProductId::productList()) {
        QSettings description(
            zel::config::Config::ProductMap::resourcePath(choice.value.toString()), QSettings::IniFormat);
        const QString family = description.value(QStringLiteral("productClass")).toString();
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    }
    return families;
}

namespace {

// Whether `folder` of the mounted file holds one entry, the folder "help".
bool holdsOnlyHelp(const QDir& folder)
{
    return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
        == QStringList { QStringLiteral("help") }
    && QFileInfo(folder.filePath(QStringLiteral("help"))).isDir();
}

} // namespace

namespace {

quint32 be32(const QByteArray& bytes, qint64 at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

quint16 be16(const QByteArray& bytes, qint64 at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// Whether the resource file's tree, names and data lie inside it: Qt reads
// a registered file's offsets without bounds, and a damaged help.rcc beside
// the program must not bring the start down. Walks every node once from the
// root (rcc's binary layout, versions 1 to 3).
bool isSoundResourceFile(const QByteArray& bytes)
{
    const qint64 size = bytes.size();
    if (size < 20 || !bytes.startsWith("qres"))
        return false;
    const quint32 version = be32(bytes, 4);
    const qint64 tree = be32(bytes, 8);
    const qint64 data = be32(bytes, 12);
    const qint64 names = be32(bytes, 16);
    const qint64 header = version >= 3 ? 24 : 20;
    if (version < 1 || version > 3 || size < header)
        return false;
    for (const qint64 section : {tree, data, names}) {
        if (section < header || section > size)
            return false;
    }
    const qint64 nodeSize = version >= 2 ? 22 : 14;
    const qint64 nodeCount = (size - tree) / nodeSize;
    if (nodeCount < 1)
        return false;
    auto fits = [size](qint64 at, qint64 length) { return at >= 0 && length >= 0 && at <= size - length; };
    QSet<qint64> seen;
    QList<qint64> pending{0};
    while (!pending.isEmpty()) {
        const qint64 node = pending.takeLast();
        if (node >= nodeCount || seen.contains(node))
            return false;
        seen.insert(node);
        const qint64 at = tree + node * nodeSize;
        const qint64 name = names + be32(bytes, at);
        // The root's name is not read. A name that is empty, "." or ".." or
        // holds "/" would make a folder its own descendant for whoever walks
        // the paths (the help dock's listing never ended).
        if (node != 0) {
            if (!fits(name, 6) || !fits(name + 6, 2 * qint64(be16(bytes, name))))
                return false;
            QString text;
            for (qint64 c = 0; c < be16(bytes, name); ++c)
                text.append(QChar(be16(bytes, name + 6 + 2 * c)));
            if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")
                || text.contains(QLatin1Char('/')))
                return false;
        }
        const quint16 flags = be16(bytes, at + 4);
        if (flags & 0x02) {
            const qint64 count = be32(bytes, at + 6);
            const qint64 first = be32(bytes, at + 10);
            if (first < 1 || count > nodeCount || first > nodeCount - count)
                return false;
            for (qint64 child = first; child < first + count; ++child)
                pending << child;
        } else {
            if (node == 0)
                return false;
            const qint64 payload = data + be32(bytes, at + 10);
            if (!fits(payload, 4) || !fits(payload + 4, be32(bytes, payload)))
                return false;
        }
    }
    return true;
}

} // namespace

bool helpResourceIsConfined(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !isSoundResourceFile(file.readAll()))
        return false;
    file.close();
    if (!QResource::registerResource(path, privateRoot))
        return false;
    const QDir root(QLatin1Char(':') + privateRoot);
    const QStringList top = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QStringList families = productFamilies();
    bool confined
        = top.contains(QStringLiteral("help")) && QFileInfo(root.filePath(QStringLiteral("help"))).isDir();
    for (const QString& entry : top) {
        if (entry != QLatin1String("help")
            && (!families.contains(entry) || !holdsOnlyHelp(QDir(root.filePath(entry)))))
            confined = false;
    }
    QResource::unregisterResource(path, privateRoot);
    return confined;
}

QString registerHelpResource(const QString& programFolder)
{
    const QDir folder(programFolder);
    for (const QString& name : { QStringLiteral("../resources/help.rcc"), QStringLiteral("help.rcc") }) {
        const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
        if (!QFileInfo::exists(path))
            continue;
        if (!helpResourceIsConfined(path)) {
            zel::logger::warnf("thread:\"%s\" - %s holds resources outside help/: not used",
                zel::logger::threadName(), qPrintable(path));
            continue;
        }
        if (QResource::registerResource(path))
            return path;
    }
    return QString();
}

} // namespace platform
} // namespace zel
