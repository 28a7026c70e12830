// Helpers of the layout tests: documents from text, thrown messages, and a
// description of a document in which ids and uuids are renumbered by first
// occurrence, so that two reads of one file compare equal.
#pragma once

#include "layout/ylayoutdoc.h"
#include "layout/yxmlviewlayout.h"

#include "dorvutils/exception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

#include <functional>

namespace layouttest {

inline QString dataPath(const QString& name)
{
    // ECHOPLAN_TEST_DATA has to expand to a string literal, because it is joined to the slash at
    // compile time.
    return QStringLiteral(ECHOPLAN_TEST_DATA "/") + name;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that cares
// has to check for emptiness itself.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the action and returns the message of the zel::Exception it throws, or a null string when
// it throws nothing. Exceptions of other types pass through to the caller.
inline QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const zel::Exception& e) {
        return e.message();
    }
    return QString();
}

inline YLayoutDoc fromText(const QString& xml)
{
    YLayoutDoc doc;
    doc.loadFromByteArray(xml.toUtf8());
    return doc;
}

// A layout of one sheet whose body is the given text.
inline QString inSheet(const QString& body, const QString& rootChildren = QString())
{
    // Both texts go in through one arg call, so a percent sequence inside the body is not taken
    // for a placeholder; with two chained calls a body containing %2 would be overwritten. The
    // root children land before the window element.
    return QStringLiteral("<ViewLayout version=\"1\" name=\"n\" desc=\"d\">%2<window><sheet name=\"s\">%1</sheet>"
                          "</window></ViewLayout>")
        .arg(body, rootChildren);
}

// Turns one document into text, handing out numbers as it meets ids: uuids 41, 57, 41 become u1,
// u2, u1. The tables keep their content between calls, so each document needs a fresh instance.
class Describer
{
public:
    // The file name is not part of the text, so a document read from a file can equal one read
    // from bytes.
    QString operator()(const YLayoutDoc& doc)
    {
        QStringList lines;
        lines << QStringLiteral("kind %1 name '%2' desc '%3'").arg(doc.mKind).arg(doc.mName, doc.mDesc);
        for (const StConfigFile& c : doc.mConfigs) {
            QStringList types;
            QList<int> keys = c.scanTypes.keys();
            // Sorted so that the text does not depend on the order in which the container hands
            // out its keys.
            std::sort(keys.begin(), keys.end());
            for (int k : keys)
                types << QStringLiteral("%1:%2").arg(k).arg(c.scanTypes.value(k));
            lines << QStringLiteral("config %1 [%2] '%3'").arg(c.scanCount).arg(types.join(QLatin1Char(' ')), c.file);
        }
        for (const QVector<StSheetInfo>& window : doc.mWindows) {
            lines << QStringLiteral("window");
            for (const StSheetInfo& sheet : window) {
                // The pane tree is described before the views, so a view whose uuid belongs to a
                // pane shows that pane's number.
                lines << QStringLiteral("sheet '%1' %2").arg(sheet.name, node(sheet.root));
                for (const StViewInfo* v : sheet.views) {
                    // The last field tells three states apart: "-" for null options, "empty" for a
                    // document without a root element, otherwise the XML itself.
                    lines << QStringLiteral("view %1 %2 %3 scan %4 config %5 data %6 %7 ref %8 options %9")
                                 .arg(id(v->uuid))
                                 .arg(v->className)
                                 .arg(v->subType)
                                 .arg(v->scanId)
                                 .arg(v->configId)
                                 .arg(v->noDataCursor ? 1 : 0)
                                 .arg(cursorId(v->dataCursor))
                                 .arg(cursorId(v->referenceCursor))
                                 .arg(v->options.isNull() ? QStringLiteral("-")
                                                          : v->options.documentElement().isNull()
                                              ? QStringLiteral("empty")
                                              : xml(v->options.documentElement()));
                    for (const StCursorInfo* c : v->cursors)
                        lines << entry(QStringLiteral("cursor"), c);
                    for (const StCursorInfo* c : v->annotations)
                        lines << entry(QStringLiteral("annotation"), c);
                }
            }
        }
        for (const StCursorLink* l : doc.mCursorLinks)
            lines << QStringLiteral("link %1.%2 %3.%4 axis %5")
                         .arg(cursorId(l->cursorIdA))
                         .arg(l->pointA)
                         .arg(cursorId(l->cursorIdB))
                         .arg(l->pointB)
                         .arg(l->axis);
        return lines.join(QLatin1Char('\n'));
    }

private:
    static QString xml(const QDomNode& node)
    {
        QString text;
        QTextStream out(&text);
        // An indent of -1 adds no whitespace, which keeps each description on one line.
        node.save(out, -1);
        return text;
    }
    QString entry(const QString& kind, const StCursorInfo* c)
    {
        return QStringLiteral("  %1 %2 type %3 %4")
            .arg(kind, cursorId(c->id))
            .arg(c->type)
            .arg(c->content.isNull() ? QStringLiteral("-") : xml(c->content.documentElement()));
    }
    QString node(const StSplitNode& n)
    {
        // Children are described before the node's own id is looked up, so a fresh root with two
        // leaves comes out as u3 over u1 and u2.
        QStringList children;
        for (const StSplitChild& c : n.children)
            children << QStringLiteral("%1:%2").arg(c.size).arg(node(c.node));
        return QStringLiteral("(%1 d%2 %3)").arg(id(n.uuid)).arg(n.direction).arg(children.join(QLatin1Char(' ')));
    }
    QString id(int uuid)
    {
        if (!mUuids.contains(uuid))
            mUuids.insert(uuid, mUuids.size() + 1);
        return QStringLiteral("u%1").arg(mUuids.value(uuid));
    }
    QString cursorId(int layoutId)
    {
        // -1 stands for no cursor; it takes no number and so does not shift those of the real
        // cursors.
        if (layoutId == -1)
            return QStringLiteral("none");
        if (!mCursors.contains(layoutId))
            mCursors.insert(layoutId, mCursors.size() + 1);
        return QStringLiteral("c%1").arg(mCursors.value(layoutId));
    }

    // Uuids and cursor ids are numbered apart, so equal values in the two tables do not mix.
    QHash<int, int> mUuids;
    QHash<int, int> mCursors;
};

inline QString describe(const YLayoutDoc& doc)
{
    return Describer()(doc);
}

} // namespace layouttest
