#pragma once

#include "ylib/yxmlparser.h"

#include <QByteArray>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QtGlobal>

class YLayoutDoc;
struct StSheetInfo;
struct StSplitNode;

// Reads and writes View Layout XML, the one text form of a layout document
// (built-in and user layouts, the layouts of configuration and data files,
// session files), and checks and completes documents. Strict about structure
// (one message fails the whole read), lenient about vocabulary (unknown types
// and axes are logged). A short-lived object for one read, write or check.
class Q_DECL_EXPORT YXmlViewLayout : public YXmlParser
{
public:
    // Bounds of a document read: layout levels within a sheet, views and
    // split panes of one sheet. Files come from other people; nothing below
    // the reader recurses deeper than these allow.
    static constexpr int maxLevels = 64;
    static constexpr int maxViewsPerSheet = 256;
    static constexpr int maxPanesPerSheet = 1024;
    // Sizes are weights; anything larger is no layout of ours.
    static constexpr int maxSize = 1000000;

    YXmlViewLayout();
    ~YXmlViewLayout();

    // A type text as the tables hold it: every "-" and space removed, then
    // lower-cased.
    static QString normalizedKey(const QString& text);
    // The text a cursor type is written as; empty for a type with none.
    static QString cursorTypeKey(int cursorType);

    // On success doc becomes the document read; on failure it is unchanged
    // and the exception (severity 4) names the file or the bytes.
    void load(YLayoutDoc& doc, const QString& fileName);
    void loadFromByteArray(YLayoutDoc& doc, const QByteArray& bytes);

    // Writes the file (indented by 4) or the bytes (indented by 1). Nothing
    // is written when the document cannot be expressed.
    void save(const YLayoutDoc& doc, const QString& fileName);
    QByteArray saveToByteArray(const YLayoutDoc& doc);

    // The checks that the grammar cannot express; completes the document
    // (kind, scan tables, binary split trees, view order along the cursor
    // dependencies). Throws at the first rule broken.
    void validate(YLayoutDoc& doc);

protected:
    void scanElement(const QXmlStreamReader& reader, bool start) override;

private:
    struct SheetReading;

    YLayoutDoc readDocument();
    void readConfigsAndWindows(const QDomElement& root, YLayoutDoc& doc);
    void readLevel(const QDomNode& node, YLayoutDoc& doc, SheetReading& sheet, StSplitNode& splitNode, int depth);
    void readView(const QDomElement& element, YLayoutDoc& doc, SheetReading& sheet, StSplitNode& splitNode);
    void claimPlace(const QDomNode& node, SheetReading& sheet, const StSplitNode& splitNode);
    void readLink(const QDomElement& element, YLayoutDoc& doc);
    int mapCursorId(int documentId);

    void writeDom(const YLayoutDoc& doc);
    void writeNode(QDomElement& parent, const YLayoutDoc& doc, const StSheetInfo& sheet, const StSplitNode& node,
        int parentDirection, qint64 size, int depth, int& views);

    // Document cursor id to the layout id given to it in the current read.
    QHash<int, int> mCursorIds;
    // The scan of the input before it is parsed: element depth, and within
    // the sheet being scanned its layout levels, views and panes.
    struct Scan
    {
        int depth = 0;
        int sheetDepth = 0;
        int viewDepth = 0;
        int levels = 0;
        int views = 0;
        int panes = 0;
        bool inWindow = false;
    } mScan;
};
