/*
 * Writes a dragged item to a byte array and reads it back field by field in the same order, so
 * both directions have to change together. Reading goes through plain raw records: string lengths
 * and entry counts are checked against the bytes that remain, XML stays text, and the target is
 * touched only after the last field has arrived. The stream's status carries a failure from one
 * helper to the next. The view operators use the same helpers as the drag itself.
 */
#include "layout/layoutitemdrag.h"

#include "dorvutils/exception.h"
#include "dorvutils/storedvariant.h"
#include "ylib/yxmlparser.h"

#include <QDataStream>
#include <QIODevice>
#include <QVector>
#include <QtEndian>

#include <memory>

const char* const LayoutItemDrag::mimeType = "application/x-itemlayout-new";

namespace {

// The smallest stored entry: id, type and an empty text.
constexpr qint64 minEntryBytes = 12;

bool ok(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

void corrupt(QDataStream& stream)
{
    // An earlier error, such as ReadPastEnd, is kept.
    if (ok(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
}

qint64 bytesLeft(const QDataStream& stream)
{
    return stream.device() ? stream.device()->bytesAvailable() : 0;
}

// A string whose length the remaining bytes can hold.
bool readString(QDataStream& stream, QString& text)
{
    if (!ok(stream) || !stream.device())
        return false;
    // Peeking leaves the four length bytes in the device, so the extraction below still finds the
    // whole string.
    const QByteArray head = stream.device()->peek(4);
    if (head.size() < 4) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    // Decoded in the stream's own byte order, so the check sees the same length that the
    // extraction will read.
    const quint32 length = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(head.constData())
                                                                        : qFromLittleEndian<quint32>(head.constData());
    // The prefix counts bytes, and 0xffffffff marks a null string with no data after it. With 10
    // bytes left, 4 of them are the prefix, so a length of 8 exceeds the remaining 6 and is
    // refused before the string is read.
    if (length != 0xffffffffu && qint64(length) > bytesLeft(stream) - 4) {
        corrupt(stream);
        return false;
    }
    stream >> text;
    return ok(stream);
}

QString xmlText(const QDomDocument& document)
{
    // A null document becomes a null string, which parseXml turns back into a null document, so an
    // entry without settings stays one.
    return document.isNull() ? QString() : document.toString(1);
}

// The text's document; none for a text that is not XML (or nested too
// deeply for the program's readers).
QDomDocument parseXml(const QString& text)
{
    if (text.isEmpty())
        return QDomDocument();
    try {
        YXmlParser parser;
        parser.loadFromByteArray(text.toUtf8());
        return parser.document();
    } catch (const zel::Exception&) {
        return QDomDocument();
    }
}

// The count comes first, then id, type and text of each entry, as readEntries expects. The list
// must hold no null pointers.
void writeEntries(QDataStream& stream, const QList<StCursorInfo*>& entries)
{
    stream << qint32(entries.size());
    for (const StCursorInfo* entry : entries)
        stream << qint32(entry->id) << qint32(entry->type) << xmlText(entry->content);
}

// A view record as the stream holds it. Its XML texts are parsed only once
// the whole payload has been read: a damaged one is refused before any work.
struct RawEntry
{
    qint32 id = 0;
    qint32 type = 0;
    QString text;
};

struct RawView
{
    qint32 uuid = 0;
    qint32 scanId = 0;
    qint32 configId = 0;
    QString className;
    qint32 subType = 0;
    bool noDataCursor = true;
    qint32 dataCursor = 0;
    qint32 referenceCursor = 0;
    QVector<RawEntry> cursors;
    QVector<RawEntry> annotations;
    QString options;
};

bool readEntries(QDataStream& stream, QVector<RawEntry>& entries)
{
    qint32 count = 0;
    stream >> count;
    if (!ok(stream))
        return false;
    // Bounds the loop before it starts: with 30 bytes left, 30 / 12 leaves room for 2 entries, so
    // a count of 3 is refused.
    if (count > 0 && count > bytesLeft(stream) / minEntryBytes) {
        corrupt(stream);
        return false;
    }
    for (qint32 i = 0; i < count; ++i) {
        RawEntry entry;
        stream >> entry.id >> entry.type;
        if (!ok(stream) || !readString(stream, entry.text))
            return false;
        entries.append(entry);
    }
    return true;
}

bool readView(QDataStream& stream, RawView& view)
{
    stream >> view.uuid >> view.scanId >> view.configId;
    if (!readString(stream, view.className))
        return false;
    stream >> view.subType >> view.noDataCursor >> view.dataCursor >> view.referenceCursor;
    return ok(stream) && readEntries(stream, view.cursors) && readEntries(stream, view.annotations)
        && readString(stream, view.options);
}

// Allocates entries that belong to the view record from then on; its clearEntries deletes them.
void appendEntries(const QVector<RawEntry>& raw, QList<StCursorInfo*>& entries)
{
    for (const RawEntry& r : raw) {
        auto* entry = new StCursorInfo;
        entry->id = r.id;
        entry->type = r.type;
        entry->content = parseXml(r.text);
        entries.append(entry);
    }
}

void apply(const RawView& raw, StViewInfo& view)
{
    view.uuid = raw.uuid;
    view.scanId = raw.scanId;
    view.configId = raw.configId;
    view.className = raw.className;
    view.subType = raw.subType;
    view.noDataCursor = raw.noDataCursor;
    view.dataCursor = raw.dataCursor;
    view.referenceCursor = raw.referenceCursor;
    appendEntries(raw.cursors, view.cursors);
    appendEntries(raw.annotations, view.annotations);
    view.options = parseXml(raw.options);
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const StViewInfo& view)
{
    stream << qint32(view.uuid) << qint32(view.scanId) << qint32(view.configId) << view.className
           << qint32(view.subType) << view.noDataCursor << qint32(view.dataCursor) << qint32(view.referenceCursor);
    writeEntries(stream, view.cursors);
    writeEntries(stream, view.annotations);
    stream << xmlText(view.options);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, StViewInfo& view)
{
    RawView raw;
    if (readView(stream, raw))
        apply(raw, view);
    return stream;
}

QByteArray LayoutItemDrag::toByteArray() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Writer and reader must select the same format before the first field, or the fields would be
    // misread.
    zel::useStoredFormat(stream);
    stream << sourceFile << className << view << qint32(context.encoderSetup) << context.live << context.fileName
           << context.scanName << context.probeName;
    return bytes;
}

bool LayoutItemDrag::readFrom(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    zel::useStoredFormat(stream);
    QString source;
    QString itemClass;
    RawView raw;
    qint32 encoderSetup = 0;
    StLayoutContext read;
    if (!readString(stream, source) || !readString(stream, itemClass) || !readView(stream, raw))
        return false;
    stream >> encoderSetup >> read.live;
    if (!ok(stream) || !readString(stream, read.fileName) || !readString(stream, read.scanName)
        || !readString(stream, read.probeName))
        return false;
    read.encoderSetup = encoderSetup;
    sourceFile = source;
    className = itemClass;
    // The stream does not carry this name and the reset below would empty it, so it is set aside
    // and put back.
    const QString keptFileName = view.fileName;
    // apply appends to the lists, so the entries of an earlier drag have to go first; this
    // assignment deletes them.
    view = StViewInfo();
    apply(raw, view);
    view.fileName = keptFileName;
    context = read;
    return true;
}
