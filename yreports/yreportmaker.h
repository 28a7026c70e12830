#pragma once

#include "yreports/reportcanvas.h"
#include "yreports/reportcolumn.h"
#include "yreports/reportrow.h"
#include "yreports/reportviewentry.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFontMetrics;
class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;

namespace zel::param {
class Leaf;
class Param;
} // namespace zel::param
namespace zel::config {
class Config;
class RulesGroup;
class File;
class Scan;
} // namespace zel::config
namespace zel::session {
class Cursor;
class CursorPos;
class Session;
class View2dData;
} // namespace zel::session

// Turns one sheet of one open file into an inspection report: a PDF of Letter
// pages (header, footer, file information, measurement bar, sheet picture,
// legend, setup summaries, cursor measurements and, in the long report, the
// detail sections), with a PNG copy of the sheet picture beside it. The
// sheet's create-report command makes one maker per report; everything but
// the pictures and the view entries is read from the parameter tree, starting
// from the file id.
class Q_DECL_EXPORT YReportMaker
{
public:
    // Section flags, made by the caller from the report preferences.
    enum Section : int {
        LongReport = 0x1,
        InspectionSection = 0x2,
        ProbeSections = 0x4,
        WedgeSections = 0x8,
        ScanSections = 0x10,
        EncoderSection = 0x20,
        CursorTables = 0x100,
        DgsSections = 0x200,
        PlanPicture = 0x400,
        OverallPicture = 0x1000,
        PartSection = 0x4000,
        Warnings = 0x8000,
        AnnotationsTable = 0x10000,
    };

    // A table: a list of columns, each a header cell followed by one cell per row.
    using ReportTable = QList<QStringList>;

    // One cell of a cursor table: which position of the cursor it reads and
    // which quantity it shows.
    struct CellChoice
    {
        int selector = 0;
        int quantity = 0;
    };
    // The columns a view type shows and the cells each cursor type fills.
    struct ViewLayout
    {
        QList<CellChoice> columns;
        QHash<int, QList<CellChoice>> cells;
    };

    YReportMaker(const QString& fileId, const QString& scanFilter);
    ~YReportMaker();
    YReportMaker(const YReportMaker&) = delete;
    YReportMaker& operator=(const YReportMaker&) = delete;

    void setPictures(const QPixmap& layoutPreview, const QPixmap& sheetPicture, const QPixmap& planPicture,
                     const QPixmap& overallPicture);
    void setContents(const QList<ReportViewEntry>& views, const QStringList* annotations, int sections);
    // Writes the report (".pdf" is the caller's business) and its PNG copy;
    // false when it could not be written, with the reason in errorMessage().
    // An earlier report of the same name survives a failure unchanged.
    bool makeReport(const QString& fileName);
    QString errorMessage() const { return mError; }
    // How long the last makeReport held its read-only transaction, in ms:
    // the time to read the tree and lay the pages out, not to write them.
    qint64 lastHoldTimeMs() const { return mHoldTimeMs; }
    // Runs when the laid-out pages start going to the file, the tree let go.
    void setOnWriting(std::function<void()> hook) { mOnWriting = std::move(hook); }
    // The first half of makeReport: reads the tree and lays the pages out
    // into pages(), under the read-only transaction, writing nothing; the
    // footers name fileName.
    bool layOutPages(const QString& fileName);
    const ReportCanvas& pages() const { return mCanvas; }

    bool collectScansAndProbes();

    // Paints on another device of the page's geometry instead of the printer
    // (previews and tests); onNewPage runs at each page break.
    bool beginPainting(QPaintDevice* device, std::function<void()> onNewPage = {});
    void endPainting();
    int page() const { return mPage; }
    int currentY() const { return mY; }
    int pageWidth() const;
    int pageHeight() const;
    QPrinter* printer() const { return mPrinter.get(); }

    // --- page frame and table painter ---
    void drawHeader();
    void drawFooter(bool lastPage);
    void newPage();
    void drawSheetPicture(const QPixmap& picture);
    void draw3DPicture(const QPixmap& picture);
    void draw3DPictures(const QPixmap& left, const QPixmap& right);
    static bool elide(QString& text, const QRect& cell, const QFontMetrics& metrics);
    static void addRow(QList<ReportRow>& rows, const QString& label, zel::param::Param* first,
                       zel::param::Param* second = nullptr);
    static bool rowText(const ReportRow& row, QString& value, QString& label);
    bool drawTable(const ReportTable& table, int width, int& height, int x, int& y, bool centred, bool headerBrush);
    // Each column's width for its widest text, as drawTable gives it unscaled.
    QList<int> columnWidths(const ReportTable& table) const;
    bool drawSection(int width, int& height, int x, int& y, int blocks, int rowsPerBlock, int gap,
                     const QList<ReportRow>& rows, QStringList headerLabel, QStringList headerValue);

    // --- setup summaries ---
    QList<ReportRow> inspectionSummaryRows();
    QList<ReportRow> encoderInfoRows();
    QList<ReportRow> partSummaryRows();
    QList<ReportRow> scanRows(const QString& scanName, QString& title);
    bool drawInspectionSummary(int width, int& height, int x, int y);
    bool drawEncoderInfo(int width, int& height, int x, int y);
    bool drawPartSummary(int width, int& height, int x, int y);
    bool drawScanTables(int width, int& height, int x, int y);

    // --- file information, measurement bar, legend ---
    bool drawFileInfo();
    bool drawMeasurementBar();
    bool drawLegend(const QPixmap& picture, int x, int y);

    // --- view captions and cursor cells ---
    QString viewCaption(const ReportViewEntry& entry);
    static QString quantityLabel(const CellChoice& choice);
    static QString cursorNameText(const CellChoice& choice, zel::session::Cursor* cursor, bool longForm);
    QString cursorValueText(const CellChoice& choice, zel::session::Cursor* cursor);
    zel::param::Leaf* cursorValueLeaf(const CellChoice& choice, zel::session::Cursor* cursor);
    static void padTableColumns(ReportTable& table);

    // --- cursor tables ---
    bool drawViewCursorTables();
    bool drawViewCursorTable(const ReportViewEntry& entry, int width, int& height, int x, int y);
    void addViewTableTitles(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout);
    void addViewTableRows(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout);
    void addDeltaRows(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout);
    void addDeltaRow(ReportTable& table, const ViewLayout& layout, zel::session::Cursor* a, zel::session::Cursor* b);
    void removeInapplicableColumns(ReportTable& table, const ReportViewEntry& entry, const ViewLayout& layout);
    // The table of one view as drawViewCursorTable draws it (empty when none).
    ReportTable viewCursorTable(const ReportViewEntry& entry);

    // --- measurements table ---
    bool drawMeasurementsTable(int width, int& height, int x, int y);
    bool hasCursorPair(const ReportViewEntry& entry);
    // The table as drawMeasurementsTable draws it (only the titles when no row).
    ReportTable measurementsTable();

    // --- detail sections of the long report ---
    // Each row builder gives the rows of one section; a section without a
    // shown row draws nothing and takes no space.
    QList<ReportRow> inspectionRows();
    QList<ReportRow> probeRows(const QString& probeName, QString& title);
    QList<ReportRow> wedgeRows(const QString& probeName, QString& title);
    QList<ReportRow> encoderRows();
    QList<ReportRow> dgsRows(const QString& scanName);
    QList<ReportRow> partRows();
    QList<ReportRow> geometryRows();
    QList<ReportRow> scanSectionRows(const QString& scanName, QString& title);
    bool drawInspectionSection(int width, int& height, int x, int y);
    bool drawProbeSections(int width, int& height, int x, int y);
    bool drawWedgeSections(int width, int& height, int x, int y);
    bool drawEncoderSection(int width, int& height, int x, int y);
    bool drawDgsSections(int width, int& height, int x, int y);
    bool drawPartSection(int width, int& height, int x, int y);
    bool drawGeometrySection(int width, int& height, int x, int y);
    bool drawScanSections(int width, int& height, int x, int y);
    using RowsOf = QList<ReportRow> (YReportMaker::*)(const QString& name, QString& title);
    bool drawNamedSections(const QStringList& names, RowsOf rowsOf, int width, int& height, int x, int y);
    // Two blocks up to 5 rows, three from 6 on (blocks 0); y moves to the
    // section's top, height is its blocks' height.
    bool drawRowsSection(const QString& title, const QList<ReportRow>& rows, int width, int& height, int x, int& y,
                         int blocks = 0);

    // --- warning messages ---
    static QString warningTexts(const zel::config::RulesGroup* rules, bool general, const QString& probeName,
                                const QString& scanName);
    // The subject and text columns, each headed; only the headers when no
    // rule is in warning.
    ReportTable warningsTable();
    bool drawWarnings(int width, int& height, int x, int y);

    // --- annotations table ---
    static const char* const kMissingCell;
    bool drawAnnotations(const QStringList& annotations);
    void annotationColumns(QList<ReportColumn>& columns);
    void annotationRows(QList<ReportColumn>& columns, const QStringList& annotations);
    static void padColumns(QList<ReportColumn>& columns);
    static void addAnnotationColumn(QList<ReportColumn>& columns, const zel::param::Param* item);
    // The bands of a grouped table: each band's columns (the name column
    // repeated at the head of every band after the first) and their widths.
    struct TableBand
    {
        QList<int> columns;
        QList<int> widths;
    };
    QList<TableBand> groupedTableBands(const QList<ReportColumn>& columns, int width) const;
    bool drawGroupedTable(const QList<ReportColumn>& columns, int width, int& height, int x, int& y, bool centred,
                          bool titleRow, bool groupRow);

    const QStringList& probeNames() const { return mProbeNames; }
    bool hasPhasedArray() const { return mHasPhasedArray; }
    bool hasConventional() const { return mHasConventional; }
    int userState() const { return mUserState; }
    bool isEncoded() const { return mIsEncoded; }

private:
    zel::config::File* file() const;
    zel::config::Config* config() const;
    zel::session::Session* session() const;
    zel::session::Cursor* cursorNamed(const QString& name) const;
    zel::session::View2dData* viewOf(const ReportViewEntry& entry) const;
    zel::session::CursorPos* positionOf(const CellChoice& choice, zel::session::Cursor* cursor) const;
    // The vertical and horizontal distance between the cursor's points 0 and
    // 1 in a pattern of the form "%1 %3, %2 %4".
    QString deltaText(zel::session::Cursor* cursor, const char* pattern) const;
    bool writeReport(const QString& fileName);
    bool layOutReport();
    bool startPainter(QPaintDevice* device);
    void drawTableRows(const ReportTable& table, const QList<int>& widths, int x, int y, int first, int count,
                       bool withHeader, bool centred, bool headerBrush);
    void fillViewLayouts();

    int mPage = 1;
    int mY = 0;
    std::unique_ptr<QPainter> mPainter;
    ReportCanvas mCanvas;
    std::unique_ptr<QPrinter> mPrinter;
    QString mFileName;
    QFont mFont;
    QString mFileId;
    QString mScanFilter;
    QStringList mScanNames;
    QStringList mProbeNames;
    bool mHasPhasedArray = false;
    bool mHasConventional = false;
    int mUserState = 0;
    bool mIsEncoded = false;
    QPixmap mLayoutPreview;
    QPixmap mSheetPicture;
    QPixmap mPlanPicture;
    QPixmap mOverallPicture;
    QList<ReportViewEntry> mViews;
    QStringList mAnnotations;
    int mSections = 0;
    QHash<int, ViewLayout> mViewLayouts;

    QPaintDevice* mDevice = nullptr;
    std::function<void()> mOnNewPage;
    std::function<void()> mOnWriting;
    QString mError;
    qint64 mHoldTimeMs = 0;
    // The header's logos, loaded and scaled once a report: one picture in the
    // PDF however many pages show it.
    QHash<QString, QPixmap> mLogos;
};
