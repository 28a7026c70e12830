/*
 * Writes one file's configuration as CSV in a single pass. build() lets the base class write the
 * header and find the file, then walks the sections in a fixed order and hands each parameter to
 * writeParam(), which recurses through groups. Rows are assembled in the shared writer: cells
 * added by addPathCells() wait there until the next write call ends the row, so enclosing names
 * land in front of the label. A missing child ends the walk and marks the build as failed.
 */
#include "config/csv/configcsvdoc.h"

#include "config/config.h"
#include "config/file.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leaftvalue.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "ylib/logger.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QHostAddress>
#include <QProgressDialog>

namespace zel::config {

namespace {

// The text form of a displayed value. Numbers are formatted here, never by
// QVariant (whose Qt 5 form of a double differs from the stored exports');
// enumerations and points have none, so their contents string is written.
QString valueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        // Fifteen significant digits keep binary noise out: 0.1 is written as "0.1", where
        // seventeen digits would give "0.10000000000000001".
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Float:
        return QString::number(double(value.toFloat()), 'g', 15);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    default:
        // The type id of QHostAddress is registered at run time, so it cannot be a case label. Any
        // other type gives an empty text, which makes writeParam() fall back to the contents
        // string.
        if (value.userType() == qMetaTypeId<QHostAddress>())
            return qvariant_cast<QHostAddress>(value).toString();
        return QString();
    }
}

QString afterLastScope(const QString& name)
{
    // "A::B::C" gives "C"; a name without a scope comes back whole.
    const int at = name.lastIndexOf(QStringLiteral("::"));
    return at < 0 ? name : name.mid(at + 2);
}

QString withoutListOf(QString name)
{
    return name.remove(QStringLiteral("List of "));
}

param::Param* childOf(param::Param* parent, const QString& name)
{
    return (*parent)[name];
}

} // namespace

ConfigCSVDoc::ConfigCSVDoc(QWidget* parent, int scanIndex)
    : CSVDoc(parent)
{
    mScanIndex = scanIndex;
}

ConfigCSVDoc::~ConfigCSVDoc() = default;

void ConfigCSVDoc::perform()
{
    // Does no work because build() writes everything itself and does not go through runSteps().
    qDebug() << "ConfigCSVDoc::perform step:" << mStep;
}

void ConfigCSVDoc::build(QIODevice* device)
{
    // Has to come first: it writes the header and sets mFileId, which stays empty when the
    // window's file is not found.
    CSVDoc::build(device);
    // Held for the whole walk: the configuration cannot change while written.
    param::Transaction guard(true);
    if (mFileId.isEmpty())
        return;
    // The export does not stop on Cancel: a configuration is written whole.
    startProgress(tr("Generating CSV Config File..."), tr("Cancel"), tr("Export"), 100, false);
    try {
        File* file = findFile(mFileId);
        param::Param* config = file->config();
        if (!config)
            throw param::ChildNotFoundException(file, QStringLiteral("config"));

        mWriter.writeTitle(
            QStringLiteral("#The inspection section contains general information about the inspection"));
        for (const param::Param* child : childOf(config, QStringLiteral("inspection"))->children())
            writeParam(child, QString());

        mWriter.writeTitle(
            QStringLiteral("#The material section contains information about the inspected material"));
        for (const param::Param* child : childOf(config, QStringLiteral("part"))->children())
            writeParam(child, QString());

        mWriter.writeTitle(QStringLiteral(
            "#The probe section contains informations about the probes used for the inspection."));
        mProgress->setValue(50);
        // Probe numbers grow by two, as stored exports and their readers have them.
        int probeNumber = 1;
        for (const param::Param* probe : childOf(config, QStringLiteral("probes"))->children()) {
            mWriter.writeTitle(
                QStringLiteral("#Information about the probe #") + QString::number(probeNumber));
            for (const param::Param* child : probe->children()) {
                // "wedge" is a container: each child is one wedge and gets a title of its own, in
                // place of the group title writeParam() would give.
                if (child->objectName() != QLatin1String("wedge")) {
                    writeParam(child, QString());
                    continue;
                }
                // Starts again at 1 for each probe, so a wedge is identified by the pair of wedge
                // and probe number.
                int wedgeNumber = 1;
                for (const param::Param* wedge : child->children()) {
                    mWriter.writeTitle(
                        QStringLiteral("#Information about the wedge #%1 associated with the probe #%2")
                            .arg(wedgeNumber)
                            .arg(probeNumber));
                    for (const param::Param* wedgeChild : wedge->children())
                        writeParam(wedgeChild, QString());
                    ++wedgeNumber;
                }
            }
            probeNumber += 2;
        }

        param::Param* scans = childOf(config, QStringLiteral("scans"));
        const QList<param::Param*>& items = scans->children();
        if (mScanIndex == -1) {
            int scanNumber = 1;
            for (const param::Param* scan : items) {
                mWriter.writeTitle(
                    QStringLiteral("#Information about the scan #") + QString::number(scanNumber));
                for (const param::Param* child : scan->children())
                    writeParam(child, QString());
                ++scanNumber;
            }
        } else {
            // The index counts from 0 and the title from 1: index 2 is announced as scan #3. A
            // negative index other than -1 or one past the end ends the export as a missing child.
            if (mScanIndex < 0 || mScanIndex >= items.size())
                throw param::ChildNotFoundException(scans, QString::number(mScanIndex));
            mWriter.writeTitle(
                QStringLiteral("#Information about the scan #") + QString::number(mScanIndex + 1));
            for (const param::Param* child : items.at(mScanIndex)->children())
                writeParam(child, QString());
        }

        mWriter.endRow();
        mProgress->setValue(100);
        dropProgress();
    } catch (const param::ChildNotFoundException& e) {
        // The rows written so far are kept, as setBuildFailed() does not remove the output.
        // Exceptions of other types pass through to CSVDoc::write(), which deletes it.
        logger::error(QStringLiteral("ConfigCSVDoc::build failed... ") + e.message());
        dropProgress();
        setBuildFailed();
    }
}

void ConfigCSVDoc::addPathCells(const QString& pathText)
{
    // Every name in the path ends with a comma, so the empty piece after the last one is skipped:
    // "Gates,Gate A," gives two cells.
    for (const QString& piece : pathText.split(QLatin1Char(','), Qt::SkipEmptyParts))
        mWriter.addCell(afterLastScope(piece));
}

void ConfigCSVDoc::writeParam(const param::Param* param, const QString& pathText)
{
    if (param->type() == param::Param::LEAF) {
        const auto* leaf = dynamic_cast<const param::Leaf*>(param);
        // Tested before any cell is added; path cells left without a row end would slip into the
        // next row.
        if (!leaf || !leaf->isUiEnabled())
            return;
        addPathCells(pathText);
        // Value and unit come from the same leaf, the substitute if there is one, so that they
        // belong together; the label stays that of the original.
        const param::Leaf* shown = leaf->uiLeaf() ? leaf->uiLeaf() : leaf;
        const QString value = valueText(shown->variantValue());
        if (value.isEmpty()) {
            // Enumerations and points: the display text carries the unit.
            const QString contents = shown->contentsString();
            if (!contents.isEmpty()) {
                mWriter.writeLine(leaf->uiNameLong(), contents);
                return;
            }
        }
        // A value with neither text nor contents still gets an empty cell, which keeps the unit in
        // its column.
        mWriter.writeLineWithUnit(leaf->uiNameLong(), value, param::unitToString(shown->unit(), false));
        return;
    }
    // A group of one child or none is a wrapper: nothing of it is written.
    if (param->type() != param::Param::LIST && param->children().size() < 2)
        return;
    // The cells wait in the writer and writeTitle() completes the row, so a nested group's title
    // follows the names around it.
    addPathCells(pathText);
    const QString name = withoutListOf(param->uiNameLong());
    mWriter.writeTitle(afterLastScope(name));
    // Inside "Gates" at the top level the path becomes "Gates,", and a leaf "Start" there is
    // written as Gates, Start, value, unit.
    const QString childPath = pathText + name + QLatin1Char(',');
    for (const param::Param* child : param->children())
        writeParam(child, childPath);
}

} // namespace zel::config
