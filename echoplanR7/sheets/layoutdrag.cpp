/*
 * Writes a layout drag to a byte stream and reads it back, both sides setting up the stream
 * through the same helper. Reading fills a local first and checks the stream's status before
 * assigning, which is why a failed read leaves the caller's value alone.
 */
#include "echoplanR7/sheets/layoutdrag.h"

#include "dorvutils/storedvariant.h"

#include <QDataStream>
#include <QIODevice>

const char* const LayoutDrag::mimeType = "application/x-layout-new";

QByteArray LayoutDrag::toByteArray() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    zel::useStoredFormat(out);
    // The fields carry no tags, so readFrom must extract them in this order; the qint32 fixes the
    // integer's width in the stream.
    out << sourceFile << layoutFile << qint32(context.encoderSetup) << context.live << context.fileName
        << context.scanName << context.probeName;
    return bytes;
}

bool LayoutDrag::readFrom(const QByteArray& bytes)
{
    QDataStream in(bytes);
    zel::useStoredFormat(in);
    LayoutDrag read;
    qint32 setup = 0;
    // Qt reads texts in bounded steps, so a damaged length ends the stream.
    in >> read.sourceFile >> read.layoutFile >> setup >> read.context.live >> read.context.fileName
        >> read.context.scanName >> read.context.probeName;
    if (in.status() != QDataStream::Ok)
        return false;
    read.context.encoderSetup = setup;
    *this = read;
    return true;
}

bool readSourceFile(const QByteArray& bytes, QString& sourceFile)
{
    QDataStream in(bytes);
    zel::useStoredFormat(in);
    QString read;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return false;
    sourceFile = read;
    return true;
}
