#pragma once

#include "layout/items/layoutitem.h"

#include "config/file.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QTextEdit;

namespace zel::param {
class Param;
}
namespace zel::config {
class Probe;
class Scan;
class Wedge;
}

// The summary page of one open file's inspection setup, a layout item: first
// what is wrong with the configuration (red) and what the warning rules say
// (yellow), then the file name, the inspection, the part, the encoder, every
// probe with its wedge and every scan. A change of the file, its
// configuration, its recording date, the unit system or the language only
// marks the page stale; the next paint rebuilds it, so a transaction of many
// changes gives one rebuild. Every text taken from the file is escaped before
// it reaches the HTML. GUI thread only.
class Q_DECL_EXPORT LayoutItemSummary : public LayoutItem
{
    Q_OBJECT
public:
    explicit LayoutItemSummary(QWidget* parent = nullptr);
    ~LayoutItemSummary() override;

    // Binds the item to the context's file, else the record's; a file that
    // is not open changes nothing.
    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;
    // Shows another file, or none for null.
    void setFile(zel::config::File* file);
    zel::config::File* file() const;
    // Replaces the page by one picture, shrunk to the page when it is as
    // wide as the page or wider.
    void showPicture(const QString& imagePath);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QTextEdit* textEdit() const { return mTextEdit; }
    // How many times the page text was rebuilt.
    int rebuildCount() const { return mRebuildCount; }

    // The blocks of one probe with its wedge, and of one scan; N counts from
    // 1 (-1 leaves the number out). Called inside a transaction.
    static QString probeSection(zel::config::Probe* probe, int number, bool withError);
    static QString wedgeSection(zel::config::Wedge* wedge, int number, bool withError);
    static QString scanSection(zel::config::Scan* scan, int number);

    // The line formats; the text is plain and escaped here.
    static QString errorLine(const QString& text);
    static QString warningLine(const QString& text);
    static QString headingLine(const QString& title);
    static QString treeLine(bool last, const QString& text);
    static QString subTreeLine(bool last, const QString& text);

public slots:
    void callUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The value with its unit as the interface shows it (its companion
    // interface leaf's text); empty for what is no leaf.
    static QString contentsText(const zel::param::Param* param);
    void rebuild();
    void appendSections(QString& page) const;
    // The texts of the file's failing general rules: the general ones, else
    // those of the probe, else those of the scan.
    QStringList warningTexts(bool general, const QString& probeName, const QString& scanName) const;

    QTextEdit* mTextEdit = nullptr;
    QPointer<zel::config::File> mFile;
    bool mNeedsRefresh = true;
    int mRebuildCount = 0;
};
