#pragma once

#include "layout/layoutrecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>

namespace zel::config {
class Config;
}
namespace zel::session {
class Cursor;
}

// The in-memory form of a sheet layout, independent of any widget: windows
// of sheets, each a split tree of views; the configuration files a workspace
// refers to; the links between cursor axes. Read from and written to View
// Layout XML, completed from the session cursors before a save, and
// re-targeted to the scans of a configuration and to the open files. A value
// with deep copies; GUI thread only.
class Q_DECL_EXPORT YLayoutDoc
{
public:
    // Appends the link records of one session cursor's points to the list
    // (the caller owns them); endSave calls it for every cursor and
    // annotation entry it finds in the session.
    using CursorLinkCollector = std::function<void(const zel::session::Cursor& cursor, QList<StCursorLink*>& links)>;

    YLayoutDoc();
    YLayoutDoc(const YLayoutDoc& other);
    YLayoutDoc& operator=(const YLayoutDoc& other);
    ~YLayoutDoc();

    void clear();

    // Not a workspace, one window of one sheet, one configuration entry: the
    // documents that can be previewed and offered for a configuration.
    bool isSingleSheetLayout() const;

    // Rewrites the tree under node so that no node has one child or more than
    // two; the sizes stay relative weights of siblings.
    static void binarizeSplitNode(StSplitNode& node);

    // Reads View Layout XML; on failure throws and leaves the document empty.
    void load(const QString& fileName);
    YLayoutDoc& loadFromByteArray(const QByteArray& bytes);
    // Writes View Layout XML; on failure throws, the file keeps its bytes and
    // mFileName stays.
    void save(const QString& fileName);
    QByteArray toByteArray() const;

    // Completes a document built from the live sheets: the cursor links of
    // the session cursors, then the checks of a read. Failed look-ups are
    // logged; a failed check throws, since such a document cannot be read
    // back. Nothing happens for a document without a window.
    void endSave();
    // Maps the views' scan indexes onto the scan order of config (the k-th
    // scan of each kind onto the k-th of that kind); false, views unchanged,
    // when the scans do not correspond or configIndex names no entry.
    bool reorderScanIds(int configIndex, const zel::config::Config* config);
    // Binds the configuration entries to the open files of the same path (the
    // last such file wins), then every view to its entry's file.
    void bindConfigFiles();

    // Where endSave gets the link records of a cursor; the cursor itself
    // (its points' links to other cursors) unless a test installs another.
    static void setCursorLinkCollector(CursorLinkCollector collector);

    int mKind = SingleScanLayout;
    QVector<QVector<StSheetInfo>> mWindows;
    QVector<StConfigFile> mConfigs;
    // Owned.
    QList<StCursorLink*> mCursorLinks;
    QString mFileName;
    QString mName;
    QString mDesc;
};
