// Arbitrary volume labels and mount points as the removable media the
// system reports: the storage list names an entry per medium from its
// label. Every name must be a valid, unique element name (the device tree
// is stored as XML), "Internal" stays the user folder's alone, the same
// media again change nothing, and media that went keep their entries.
//
// Input: at most 16 records of a flags byte (bit 0 read-only, bit 1
// mounted, bit 2 large, bit 3 the label is raw UTF-16 units, lone
// surrogates included, else UTF-8), the label's length byte and bytes, the
// mount point's length byte and bytes (its name below /media/u/). A mount
// point reported twice counts once, the first time (see the report of this
// target: stacked mounts are listed twice by the system).

#include "device/device.h"
#include "device/list.h"
#include "device/storage.h"
#include "device/storagelist.h"
#include "device/storagesource.h"

#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zel;

namespace {

QTemporaryDir* gDir = nullptr;

class FuzzedMedia : public device::StorageSource
{
public:
    Volume volumeOf(const QString&) const override { return {QStringLiteral("/"), QString(), 5e11, 2e11, false, true}; }
    QList<Volume> removableMedia() const override { return media; }
    QList<Volume> media;
};

QString labelOf(const QByteArray& bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return text;
}

QList<device::StorageSource::Volume> volumesOf(const QByteArray& input)
{
    QList<device::StorageSource::Volume> volumes;
    QSet<QString> roots;
    int at = 0;
    auto take = [&](int length) {
        const QByteArray bytes = input.mid(at, length);
        at += length;
        return bytes;
    };
    while (at + 3 <= input.size() && volumes.size() < 16) {
        const uchar flags = uchar(input[at++]);
        const QByteArray label = take(uchar(input[at++]));
        const QByteArray root = at < input.size() ? take(uchar(input[at++])) : QByteArray();
        device::StorageSource::Volume volume;
        volume.label = labelOf(label, flags & 8);
        volume.rootPath = QStringLiteral("/media/u/") + QString::fromUtf8(root);
        volume.readOnly = flags & 1;
        volume.mounted = flags & 2;
        volume.bytesTotal = (flags & 4) ? 1e12 : 1e6;
        volume.bytesAvailable = volume.bytesTotal / 2;
        if (roots.contains(volume.rootPath))
            continue;
        roots << volume.rootPath;
        volumes << volume;
    }
    return volumes;
}

[[noreturn]] void fail(const char* what, const QStringList& names)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(names.join(QLatin1Char('|'))));
    std::abort();
}

QStringList namesOf(device::Device::StorageList* storages)
{
    QStringList names;
    for (param::Param* child : storages->children())
        names << child->objectName();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gDir = new QTemporaryDir;
    // libFuzzer ends with exit(): the folder would stay behind.
    std::atexit([] { delete gDir; });
    qApp->setProperty("MyFilesPath", gDir->filePath(QStringLiteral("my files")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression elementName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    FuzzedMedia source;
    source.media = volumesOf(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QSet<QString> roots;
    for (const device::StorageSource::Volume& volume : qAsConst(source.media))
        roots << volume.rootPath;

    param::Transaction guard;
    auto root = std::make_unique<param::Param>(nullptr, QStringLiteral("root"));
    auto* list = new device::List(root.get(), QStringLiteral("dev"));
    auto* local = dynamic_cast<device::Device*>((*list)[QStringLiteral("local")]);
    if (!local)
        fail("no local device", {});
    device::Device::StorageList* storages = local->storage();
    storages->refresh(source);

    const QStringList names = namesOf(storages);
    if (names.isEmpty() || names.first() != QLatin1String("Internal") || names.count(QStringLiteral("Internal")) != 1)
        fail("\"Internal\" is not the user folder's alone", names);
    if (QSet<QString>(names.begin(), names.end()).size() != names.size())
        fail("two entries have one name", names);
    for (const QString& name : names) {
        if (!elementName.match(name).hasMatch())
            fail("not an element name", names);
    }
    if (names.size() != 1 + roots.size())
        fail("not one entry per medium", names);
    // Stored as XML, the tree reads back.
    const QByteArray xml = param::ParamDoc(storages, param::ParamDoc::normal).toByteArray(-1);
    if (!QDomDocument().setContent(xml))
        fail("the stored tree does not read back", names);

    const quint64 stamp = storages->lastChangeStamp(true, false);
    storages->refresh(source);
    if (storages->lastChangeStamp(true, false) != stamp || namesOf(storages) != names)
        fail("the same media changed the list", names);

    source.media.clear();
    storages->refresh(source);
    if (namesOf(storages) != names)
        fail("media that went lost their entries", names);
    for (int i = 1; i < storages->count(); ++i) {
        if (storages->at(i)->isMounted()->value().value())
            fail("a medium that went is still mounted", names);
    }
    root.reset();
    return 0;
}
