/*
 * Stores a trace of 16-bit samples in the configuration document and reads it back. Saving packs
 * the samples as little-endian pairs of bytes, compresses them and writes them as base64 text in
 * the element. Loading reverses this for version 2 and also reads version 1, where the samples are
 * a compressed list of decimal numbers in an attribute. Both versions pass through
 * boundedUncompress, so the size bound holds whichever layout a document uses. A refused or
 * damaged block gives an empty trace, not an error to the caller.
 */
#include "config/referenceascan.h"

#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QtEndian>

#include <zlib.h>

namespace zel::config {

ReferenceAScan::ReferenceAScan(param::Param* parent, const QString& name)
    : param::ParamT<QVector<short>>(parent, name)
{
}

ReferenceAScan::~ReferenceAScan() = default;

QDomElement ReferenceAScan::saveXml(param::ParamDoc& doc) const
{
    // An empty trace gives a null element, before the base class has built anything.
    const QVector<short>& samples = value();
    if (samples.isEmpty())
        return QDomElement();
    QDomElement element = param::Param::saveXml(doc);
    // Two bytes per sample in a fixed byte order, so that a document reads the same on any host.
    // The sample 258 is stored as the bytes 2 and 1. loadXml relies on the same layout.
    QByteArray raw(samples.size() * 2, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], raw.data() + 2 * i);
    element.appendChild(doc.createTextNode(QString::fromLatin1(qCompress(raw, 1).toBase64())));
    element.setAttribute(QStringLiteral("uiNameShort"), uiNameShort());
    return element;
}

QByteArray ReferenceAScan::boundedUncompress(const QByteArray& compressed)
{
    // The qCompress form: the size as 4 big-endian bytes, then a zlib stream.
    // The declared size is only a claim: the stream is inflated in steps and
    // abandoned as soon as it passes the bound, so that a few kilobytes of
    // document can never allocate more than that.
    if (compressed.size() < 4)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(compressed.constData());
    const auto refuse = [](const QString& why) {
        logger::warn(QStringLiteral("Reference A-scan refused: %1").arg(why));
        return QByteArray();
    };
    if (declared > quint32(maxUncompressedBytes))
        return refuse(QStringLiteral("it declares %1 bytes of samples, more than %2")
                          .arg(declared)
                          .arg(maxUncompressedBytes));

    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return refuse(QStringLiteral("the decompressor could not start"));
    // The zlib stream starts after the 4 size bytes. The cast drops const only because next_in may
    // be declared as a pointer to non-const; inflate reads the input and does not write to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()) + 4);
    stream.avail_in = uInt(compressed.size() - 4);
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        const int step = 64 * 1024;
        const int done = int(stream.total_out);
        if (done >= maxUncompressedBytes + 1)
            break;
        // The buffer grows by 64 KiB a step but stops one byte above the bound. That extra byte
        // tells a stream of exactly 16777216 bytes, which is accepted, from a longer one, which
        // fills it and is refused below. The output pointer is set again after each resize, since
        // the array may have moved.
        out.resize(qMin(done + step, maxUncompressedBytes + 1));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = uInt(out.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR means that inflate could make no progress. With output room left, the input
        // has run out; with none left, the stream only needs a larger buffer, so the loop goes on.
        if (status == Z_BUF_ERROR && stream.avail_out != 0)
            break; // the input ended before the stream did
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    const int total = int(stream.total_out);
    // Reached on every path once inflateInit has succeeded, so the refusal below does not leak
    // zlib's state.
    inflateEnd(&stream);
    if (total > maxUncompressedBytes)
        return refuse(QStringLiteral("its samples inflate past %1 bytes").arg(maxUncompressedBytes));
    if (status != Z_STREAM_END)
        return QByteArray(); // damaged or truncated, as qUncompress answers
    out.truncate(total);
    return out;
}

void ReferenceAScan::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    param::Param::loadXml(element);
    if (element.isNull())
        return;
    QVector<short>& samples = storedValue();
    // The samples are about to be overwritten in place, so the committed value has to be copied
    // first. If the parameter is already affected, the copy is skipped, as it would replace the
    // committed value with an uncommitted one.
    if (!isAffected())
        storedCommittedValue() = samples;
    switch (xmlVersionOf(element)) {
    case 1: {
        const QByteArray text = boundedUncompress(
            QByteArray::fromBase64(element.attribute(QStringLiteral("values")).toLatin1()));
        const int end = text.indexOf('\0');
        const QString list = QString::fromLatin1(end < 0 ? text : text.left(end));
        samples.clear();
        for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // An unreadable or out-of-range number becomes 0 and keeps its place, so later samples
            // do not shift: 12,70000,-5 loads as 12, 0, -5. Empty parts are dropped, so 1,,2 gives
            // two samples.
            bool ok = false;
            const int number = part.toInt(&ok, 10);
            samples.append(ok && number >= -32768 && number <= 32767 ? short(number) : short(0));
        }
        break;
    }
    case 2: {
        const QByteArray raw
            = boundedUncompress(QByteArray::fromBase64(element.firstChild().nodeValue().toLatin1()));
        // An odd last byte is ignored: 5 bytes give 2 samples.
        const int count = raw.size() / 2;
        samples.resize(count);
        for (int i = 0; i < count; ++i)
            samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
        break;
    }
    // An unknown version leaves the samples as they were, but the name and the change stamp below
    // are still set.
    default:
        break;
    }
    setUiNameShortKey(element.attribute(QStringLiteral("uiNameShort")));
    // The samples were written straight into the stored value, without setValue, so the change has
    // to be stamped and marked here.
    setChangeStamp(nextChangeStamp());
    markAffected();
}

bool ReferenceAScan::isStorable() const
{
    return true;
}

param::Param::TypeE ReferenceAScan::type() const
{
    return INPUT;
}

unsigned ReferenceAScan::xmlVersion() const
{
    return 2;
}

QString ReferenceAScan::className() const
{
    return staticClassName();
}

QString ReferenceAScan::classTag() const
{
    return staticClassTag();
}

const QString& ReferenceAScan::staticClassName()
{
    static const QString name = demangledName<ReferenceAScan>();
    return name;
}

const QString& ReferenceAScan::staticClassTag()
{
    static const QString tag = param::ParamT<QVector<short>>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
