#pragma once

#include "layout/ylayoutdoc.h"

#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Loads every View Layout XML file of a folder and its immediate sub-folders
// and selects those that fit one open configuration: the number and mix of
// phased-array, conventional and TOFD scans, and only views the configuration
// can feed. The instrument panel offers the built-in layouts (":/layouts")
// this way. A value object for one filtering; GUI thread only.
class Q_DECL_EXPORT YLayoutFilter
{
public:
    struct Filter
    {
        // SingleScanLayout for one scan, MultiScanLayout otherwise.
        int type = MultiScanLayout;
        bool bScanAllowed = true;
        bool dScanAllowed = false;
        // 0: scan counts are not compared.
        int scanCount = 0;
        bool analysis = false;
        bool zeroDegreeBeam = false;
        // zel::enums::Encoder::Setup value.
        int encoderSetup = 0;
        // zel::enums::Scan::Type of each scan; entries from scanCount on are
        // not read.
        QVector<int> scanTypes;
    };

    struct LayoutEntry
    {
        int scanCount = 0;
        // The scan type the layout expects at each of its scanCount scans.
        QVector<int> scanTypes;
        YLayoutDoc document;
    };

    // Loads the layouts below folder; files that do not load are logged and
    // skipped. Resource folders (":...") are parsed once per process.
    explicit YLayoutFilter(const QString& folder);
    ~YLayoutFilter();

    // The loaded layouts that match, ordered by name (equal names: the later
    // loaded first).
    void filter(Filter filter);
    const QList<YLayoutDoc>& filteredLayouts() const { return mFiltered; }
    const QList<LayoutEntry>& entries() const { return mEntries; }

    // The criteria of the open file of that object name; throws the look-up's
    // exception when no such file is open.
    static void filterForFile(Filter& filter, const QString& fileName);
    // False for a document that cannot be previewed; else the match.
    static bool matchesDocument(const YLayoutDoc& document, const Filter& filter);
    // The name of a built-in layout ("2 PA + 1 TOFD – S/A") as the interface's
    // language writes it; any other name as it is. Only shown: the stored
    // name is the one layouts are looked up by.
    static QString shownName(const QString& storedName);
    // A built-in layout's sheet name ("Calibration") as the interface's
    // language writes it; any other name as it is. Only shown: the sheet
    // record keeps the stored name.
    static QString shownSheetName(const QString& storedName);
    static bool isBuiltinSheetName(const QString& name);
    // A built-in layout's description in the interface's language; any
    // other description as it is.
    static QString shownDescription(const QString& storedDescription);

private:
    static QList<LayoutEntry> loadFolder(const QString& folder);
    static bool readEntry(LayoutEntry& entry);
    static bool matches(const LayoutEntry& entry, const Filter& filter);

    QList<LayoutEntry> mEntries;
    QList<YLayoutDoc> mFiltered;
};
