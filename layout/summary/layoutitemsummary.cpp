/*
 * Builds the summary page as HTML text and shows it in a read-only text edit. Change signals from
 * the preferences, the file, its recording date and its configuration end in callUpdate, which
 * sets a stale flag and queues a paint; paintEvent then has rebuild collect the text through
 * appendSections and hand it to the text edit. appendSections puts errors and warnings first and
 * the description after them, appending straight to the caller's string, so that a look-up that
 * throws halfway still leaves the lines made so far. The static line formats escape their text, so
 * callers pass plain text and must not escape it themselves.
 */
#include "layout/summary/layoutitemsummary.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/inspection/dateofrecording.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/weld.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionbudget.h"
#include "config/inspection/rulesgroup.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace {

using zel::param::Transaction;

// Gives the corner sign for the last line of a branch and the tee sign when more lines follow
// under the same heading.
QString branchMark(bool last)
{
    return QString(last ? QChar(0x2514) : QChar(0x251C));
}

} // namespace

LayoutItemSummary::LayoutItemSummary(QWidget* parent)
    : LayoutItem(parent)
    , mTextEdit(new QTextEdit(this))
{
    mClassName = QStringLiteral("LayoutItemSummary");
    mContainerClassName = QStringLiteral("LayoutFrame");
    mTitle = tr("Summary");
    mTextEdit->setReadOnly(true);
    mTextEdit->setAlignment(Qt::AlignHCenter);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mTextEdit);
    setFocusProxy(mTextEdit);
    // The text edit is the focus proxy, so focus lands there and not on this widget; the filter
    // lets eventFilter see it and activate the item.
    mTextEdit->installEventFilter(this);
    Transaction guard;
    // Without system preferences the item still works, but a change of unit, language or date
    // format does not mark the page stale.
    if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs()) {
        prefs->unitSystem().connectAffectedTo(this, SLOT(callUpdate()));
        prefs->language().connectAffectedTo(this, SLOT(callUpdate()));
        prefs->dateFormat().connectAffectedTo(this, SLOT(callUpdate()));
    }
}

LayoutItemSummary::~LayoutItemSummary()
{
    // The text edit dies with the QWidget part, after this part.
    mTextEdit->removeEventFilter(this);
    mFile.clear();
}

void LayoutItemSummary::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    LayoutItem::loadViewInfo(viewInfo, context);
    // The context's file name wins over the record's. A null record is accepted here and, with an
    // empty context name, gives an empty key.
    const QString key = !context.fileName.isEmpty() ? context.fileName : viewInfo ? viewInfo->fileName : QString();
    // Kept before the look-up, so that saveViewInfo writes the name back even when no such file is
    // open now.
    mFileId = key;
    Transaction guard;
    if (!zel::param::System::exists())
        return;
    try {
        // An entry of another type gives null here and, like a missing one, leaves the binding as
        // it is.
        auto* file = dynamic_cast<zel::config::File*>((*zel::param::System::instance()->files())[key]);
        if (file)
            setFile(file);
    } catch (const zel::param::ChildNotFoundException&) {
        // No such file open: the item keeps what it shows.
    }
}

void LayoutItemSummary::saveViewInfo(StViewInfo* viewInfo)
{
    if (!viewInfo)
        return;
    viewInfo->scanId = 0;
    // This is the key of the last loadViewInfo, not a name asked from the bound file, so it can be
    // saved after the file is gone.
    viewInfo->fileName = mFileId;
    viewInfo->className = mClassName;
    viewInfo->subType = mSubType;
    viewInfo->noDataCursor = true;
}

zel::config::File* LayoutItemSummary::file() const
{
    // Null once the file has been destroyed, since the QPointer clears itself; callers must test
    // the result.
    return mFile.data();
}

// Moves the connections from the old file to the new one and marks the page stale. The connections
// to the preferences have other senders and stay in place.
void LayoutItemSummary::setFile(zel::config::File* file)
{
    Transaction guard;
    // A file that was destroyed in the meantime reads as null here; Qt has already dropped its
    // connections.
    if (mFile) {
        try {
            zel::config::File* old = mFile.data();
            QObject::disconnect(old, nullptr, this, nullptr);
            QObject::disconnect(old->dateOfRecording(), nullptr, this, nullptr);
            QObject::disconnect(old->config(), nullptr, this, nullptr);
        } catch (const zel::Exception&) {
            // A failure while letting go of the old file is only logged, so the new file is still
            // bound below.
            zel::logger::error(QStringLiteral("Old config not found in ItemSummary"));
        }
        mFile.clear();
    }
    // Set before connecting: should a connect below throw, the new file is bound all the same.
    mFile = file;
    try {
        if (file) {
            file->connectAffectedTo(this, SLOT(callUpdate()));
            file->dateOfRecording()->connectAffectedTo(this, SLOT(callUpdate()));
            file->config()->connectAffectedRecursiveTo(this, SLOT(callUpdate()));
        }
        // Called for a null file too, so that the next paint empties the page.
        callUpdate();
    } catch (const zel::param::ChildNotFoundException&) {
        zel::logger::error(QStringLiteral("Config not found in ItemSummary"));
        // When a look-up above throws, callUpdate is not reached, so the text of the previous file
        // is removed here directly.
        mTextEdit->setPlainText(QString());
    }
}

void LayoutItemSummary::callUpdate()
{
    // The flag outlives a hidden widget, for which update() does nothing: the page is then built
    // at the first paint after it is shown.
    mNeedsRefresh = true;
    update();
}

bool LayoutItemSummary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTextEdit && event->type() == QEvent::FocusIn)
        activate();
    // The event is only watched: the result comes from the base class, so focus handling in the
    // text edit goes on unless the base stops it.
    return LayoutItem::eventFilter(watched, event);
}

void LayoutItemSummary::paintEvent(QPaintEvent* event)
{
    // rebuild clears the flag, so the repaint that setHtml causes does not build the page a second
    // time.
    if (mNeedsRefresh)
        rebuild();
    QFrame::paintEvent(event);
}

void LayoutItemSummary::rebuild()
{
    // Declared outside the try block, so that the part built before an exception is still shown.
    QString page;
    try {
        Transaction guard(true);
        // Cleared before the build, not after: a change reported meanwhile sets it again and is
        // not lost, and a file whose sections throw is not rebuilt at each paint.
        mNeedsRefresh = false;
        if (mFile) {
            try {
                appendSections(page);
            } catch (const zel::param::ChildNotFoundException&) {
                // A look-up failed: the page shows what was built before it.
            } catch (const zel::Exception& e) {
                zel::logger::error(QStringLiteral("Summary page of %1: %2").arg(mFileId, e.message()));
            }
        }
    } catch (...) {
        zel::reportCaught([this](const QString& message) {
            zel::logger::error(QStringLiteral("Summary page of %1: %2").arg(mFileId, message));
        });
    }
    // Reached after a failure as well, and with no file it sets an empty page. The counter below
    // therefore counts empty and partial pages too.
    mTextEdit->setHtml(page);
    ++mRebuildCount;
}

// Needs a bound file: mFile is used without a test, which rebuild makes before the call.
void LayoutItemSummary::appendSections(QString& page) const
{
    zel::config::File* file = mFile.data();
    zel::config::Config* config = file->config();
    zel::config::ProbeList* probes = config->probes();
    zel::config::ScanList* scans = config->scans();
    const int probeCount = probes->count();
    const int scanCount = scans->count();

    // Runs one validity test and adds a red line, the title followed by the reason, when it fails;
    // a valid part adds nothing.
    auto check = [&page](const QString& title, auto&& isValid) {
        // Empty, not null: a null reason asks the check for no text.
        QString reason(QLatin1String(""));
        if (!isValid(reason))
            page += errorLine(title + QStringLiteral(": ") + reason);
    };
    check(tr("Inspection"), [&](QString& r) { return config->inspection()->isValid(r); });
    // A part without a weld has nothing to test, so it gives no error line.
    if (zel::param::Param* weld = config->part()->weld())
        check(tr("Weld"), [&](QString& r) { return weld->isValid(r); });
    check(tr("Encoder"), [&](QString& r) { return config->encoders()->isValid(r); });
    check(tr("Probe"), [&](QString& r) { return probes->isListValid(false, r); });
    check(tr("Scan"), [&](QString& r) { return scans->isListValid(false, r); });
    // The lists were tested as a whole above; here each member is tested alone. Titles count from
    // 1 and at() from 0, so index 0 is reported as "Probe / Wedge 1".
    for (int i = 0; i < probeCount; ++i)
        check(tr("Probe / Wedge %1").arg(i + 1), [&](QString& r) { return probes->at(unsigned(i))->isValid(r); });
    for (int i = 0; i < scanCount; ++i)
        check(tr("Scan %1").arg(i + 1), [&](QString& r) { return scans->at(unsigned(i))->isValid(r); });

    // General warnings come first, then those of each probe and each scan, which the rules find by
    // object name. A text "x" for the second probe becomes "Probe 2: x".
    QStringList warnings = warningTexts(true, QString(), QString());
    for (int i = 0; i < probeCount; ++i)
        for (const QString& text : warningTexts(false, probes->at(unsigned(i))->objectName(), QString()))
            warnings << tr("Probe %1").arg(i + 1) + QStringLiteral(": ") + text;
    for (int i = 0; i < scanCount; ++i)
        for (const QString& text : warningTexts(false, QString(), scans->at(unsigned(i))->objectName()))
            warnings << tr("Scan %1").arg(i + 1) + QStringLiteral(": ") + text;
    for (const QString& text : warnings)
        page += warningLine(text);

    page += headingLine(tr("File Name"));
    QString name = QFileInfo(file->filePath()).fileName();
    // A file without a path shows as <New File>; treeLine escapes the angle brackets, which would
    // otherwise be read as a tag.
    if (name.isEmpty())
        name = QLatin1Char('<') + tr("New File") + QLatin1Char('>');
    page += treeLine(true, name);

    zel::config::Inspection* inspection = config->inspection();
    const bool analysis = file->isAnalysis();
    page += headingLine(tr("Inspection"));
    // The frame size closes the branch unless the date line of an analysis file follows it.
    page += treeLine(!analysis, tr("%1 per frame").arg(contentsText(inspection->frameSize())));
    if (analysis)
        page += treeLine(true, tr("Date: %1").arg(zel::param::Prefs::dateTimeText(
                                   file->dateOfRecording()->value().value(), QStringLiteral("hh:mm:ss"))));

    zel::config::Part* part = config->part();
    page += headingLine(tr("Part"));
    // The wave names are words of their own: a language that writes the
    // velocity's name as one word has no second word to take from it.
    page += treeLine(true, tr("Velocity ( %1: %2, %3: %4 )")
                               .arg(tr("LW"), contentsText(part->longWaveVelocity()), tr("SW"),
                                    contentsText(part->shearWaveVelocity())));

    zel::config::EncodersConfig* encoders = config->encoders();
    if (encoders->setup()->isEncoded()) {
        page += headingLine(tr("Encoder"));
        QString reason(QLatin1String(""));
        // An invalid encoder keeps its heading but gets no line here; its reason is already among
        // the errors at the top.
        if (encoders->isValid(reason)) {
            // The setup value is printed as the number of axes: 2 gives "2D Encoded".
            const QString setup = QString::number(encoders->setup()->value().toInt());
            if (config->analysis()->variantValue().toBool())
                page += treeLine(true, tr("%1D Encoded").arg(setup));
            else
                page += treeLine(true, tr("%1D Encoded ( Expected File Size : %2 )")
                                           .arg(setup, contentsText(inspection->encodedFileSize())));
        }
    }

    page += headingLine(tr("Probe / Wedge"));
    // Called without errors, because the checks at the top have already listed them for each
    // probe.
    for (int i = 0; i < probeCount; ++i)
        page += probeSection(probes->at(unsigned(i)), i + 1, false);
    page += headingLine(tr("Scan"));
    for (int i = 0; i < scanCount; ++i)
        page += scanSection(scans->at(unsigned(i)), i + 1);
}

// The first selector that is set decides: the general flag, then the probe name, then the scan
// name. With none set, as for an object with an empty name, the list stays empty.
QStringList LayoutItemSummary::warningTexts(bool general, const QString& probeName, const QString& scanName) const
{
    QStringList texts;
    if (!mFile)
        return texts;
    auto* group = dynamic_cast<zel::config::RulesGroup*>(mFile->generalRulesGroup());
    if (!group)
        return texts;
    for (const zel::config::Rule* rule : group->failingRules()) {
        if (general)
            texts << rule->generalMessages();
        else if (!probeName.isEmpty())
            texts << rule->probeMessages(probeName);
        else if (!scanName.isEmpty())
            texts << rule->scanMessages(scanName);
    }
    return texts;
}

void LayoutItemSummary::showPicture(const QString& imagePath)
{
    mTextEdit->clear();
    QImage image(imagePath);
    const int width = mTextEdit->width();
    // Only the width decides whether to shrink. In an edit 400 wide, a picture of 388 keeps its
    // size, while one of 389 or more is fitted into 388 by the height less 12, keeping its
    // proportions.
    if (!image.isNull() && image.width() >= width - 11)
        image = image.scaled(width - 12, mTextEdit->height() - 12, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Just a key that ties the resource to the inserted image; nothing is loaded from it. The
    // resource has to be added under this name before the image is inserted.
    const QString name = QStringLiteral("mydata://preview.png");
    QTextDocument* document = mTextEdit->document();
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextCursor cursor = document->rootFrame()->lastCursorPosition();
    cursor.insertImage(name);
}

// A null parameter fails the cast as well and gives an empty text, which scanSection relies on. A
// leaf without an interface leaf shows its own text.
QString LayoutItemSummary::contentsText(const zel::param::Param* param)
{
    const auto* leaf = dynamic_cast<const zel::param::Leaf*>(param);
    if (!leaf)
        return QString();
    const zel::param::Leaf* ui = leaf->uiLeaf();
    return (ui ? ui : leaf)->contentsString();
}

QString LayoutItemSummary::errorLine(const QString& text)
{
    return QStringLiteral("<font color=\"#FF3333\"><B>&nbsp;!&nbsp;%1</B></font><br>").arg(text.toHtmlEscaped());
}

QString LayoutItemSummary::warningLine(const QString& text)
{
    // Palette 1 gets the darker yellow, any other value the bright one. The transaction ends as
    // soon as the palette is read.
    int palette = 0;
    {
        Transaction guard(true);
        palette = zel::param::Prefs::currentUiPalette();
    }
    const QString format = palette == 1 ? QStringLiteral("<font color=\"#CCCC00\">&nbsp;!&nbsp;%1</font><br>")
                                        : QStringLiteral("<font color=\"#FFFF00\">&nbsp;!&nbsp;%1</font><br>");
    return format.arg(text.toHtmlEscaped());
}

QString LayoutItemSummary::headingLine(const QString& title)
{
    return QStringLiteral("<big><font color='#AAAAAA'>%1</font></big><br>").arg(title.toHtmlEscaped());
}

QString LayoutItemSummary::treeLine(bool last, const QString& text)
{
    // Both arguments go into one arg call, which replaces them in a single pass, so a "%2" inside
    // the mark or the text is not taken for a placeholder.
    return QStringLiteral("%1&nbsp;%2<br>").arg(branchMark(last), text.toHtmlEscaped());
}

// The second level of the tree: a treeLine indented by three hard spaces, with its text in
// italics.
QString LayoutItemSummary::subTreeLine(bool last, const QString& text)
{
    return QStringLiteral("&nbsp;&nbsp;&nbsp;%1&nbsp;<i>%2</i><br>")
        .arg(branchMark(last), text.toHtmlEscaped());
}
