/*
 * Keeps a window's sheets as tabs and converts them to layout documents and back. Actions of the
 * window arrive as queued slots, and those that ask first pass on to a slot that does the work
 * without a question. A change of the current tab runs slotTabChanged, which moves the active
 * state from the sheet at mCurrentIndex to the new one. The tab text is what the user sees, while
 * the tab data can hold a pair of stored name and shown text; setSheetName writes that pair, and
 * storedSheetName and changeEvent use it only while the text still matches.
 */
#include "echoplanR7/sheets/maintabwidget.h"

#include "echoplanR7/dialogs/savelayoutdialog.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "layout/ylayoutfilter.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"
#include "ylib/myfilespath.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QTranslator>

namespace {

using zel::gui::MessageBox;
using zel::param::Param;

void postCritical(const QString& text, const QString& title)
{
    MessageBox::postMessage(QMessageBox::Critical, text, title);
}

} // namespace

MainTabWidget::MainTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTabWidget::currentChanged, this, &MainTabWidget::slotTabChanged);
    if (zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this)) {
        const struct
        {
            const char* name;
            void (MainTabWidget::*slot)();
        } bindings[] = {
            { "layout_addTabSheet", &MainTabWidget::slotAddTab },
            { "layout_copyTabSheet", &MainTabWidget::slotCopyTab },
            { "layout_clearTabSheet", &MainTabWidget::slotClearSheet },
            { "layout_removeTabSheet", &MainTabWidget::slotDeleteSheet },
            { "layout_renameTabSheet", &MainTabWidget::slotRenameSheet },
            { "layout_saveSheet", &MainTabWidget::slotSaveSheet },
        };
        // Queued, so a slot that deletes a sheet or opens a dialog runs from the event loop, after
        // the action's own handling has returned. An action the window lacks is skipped.
        for (const auto& binding : bindings)
            if (QAction* action = actions->action(QString::fromLatin1(binding.name)))
                connect(action, &QAction::triggered, this, binding.slot, Qt::QueuedConnection);
        auto* corner = new QToolBar(this);
        if (QAction* add = actions->action(QStringLiteral("layout_addTabSheet")))
            corner->addAction(add);
        setCornerWidget(corner, Qt::TopRightCorner);
    }
    // No sheet has been active yet; sheet(-1) gives null, so the first slotTabChanged has nothing
    // to deactivate.
    mCurrentIndex = -1;
    setTabsClosable(true);
    connect(this, &QTabWidget::tabCloseRequested, this, &MainTabWidget::slotRequestDeleteSheet);
    setMovable(true);
}

// Deleting a page makes the tab widget drop its tab, so count() falls with each pass and the loop
// ends.
MainTabWidget::~MainTabWidget()
{
    // The tab widget's parts emit while they go, when this part is gone.
    disconnect(this, &QTabWidget::currentChanged, this, &MainTabWidget::slotTabChanged);
    disconnect(this, &QTabWidget::tabCloseRequested, this, &MainTabWidget::slotRequestDeleteSheet);
    // The sheets go first, while their last (empty) annotation list can
    // still be relayed.
    while (count() > 0)
        delete widget(0);
}

// Null for an index out of range, -1 included. The callers use this as their bounds check.
Sheet* MainTabWidget::sheet(int index) const
{
    return qobject_cast<Sheet*>(widget(index));
}

Sheet* MainTabWidget::currentSheet() const
{
    return sheet(currentIndex());
}

void MainTabWidget::updateActions()
{
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    const int n = count();
    for (const char* name : { "layout_addTabSheet", "layout_copyTabSheet", "layout_clearTabSheet" })
        if (actions->action(QString::fromLatin1(name)))
            actions->setEnabled(QString::fromLatin1(name), n < maxSheets);
    // Matches slotRemoveTab, which refuses to go below one sheet.
    if (actions->action(QStringLiteral("layout_removeTabSheet")))
        actions->setEnabled(QStringLiteral("layout_removeTabSheet"), n > 1);
}

// Each tab has its own close button, so this has to run again after a tab is added or removed; a
// new button starts out enabled.
void MainTabWidget::updateCloseButtons()
{
    for (int i = 0; i < count(); ++i)
        if (QWidget* button = tabBar()->tabButton(i, QTabBar::RightSide))
            button->setEnabled(count() > 1);
}

void MainTabWidget::slotAddTab()
{
    if (count() >= maxSheets)
        return;
    // The number comes from the count and not from the names in use: with Sheet 1 and Sheet 3
    // left, the next tab is named Sheet 3 as well.
    const int number = count() + 1;
    const QString name = tr("Sheet %1").arg(number);
    auto* sheet = new Sheet(this, name);
    const int index = addTab(sheet, name);
    // Replaces the plain text given to addTab with the text and tab data pair, so that the name
    // follows a later language switch.
    setSheetName(index, defaultSheetName(number));
    connect(sheet, &Sheet::signalCursorChanged, this, &MainTabWidget::signalCursorChanged);
    connect(sheet, &Sheet::signalViewChanged, this, &MainTabWidget::signalViewChanged);
    connect(sheet, &Sheet::signalAnnotationListChanged, this, &MainTabWidget::signalAnnotationListChanged);
    // A first sheet is already made current by addTab, and this call then changes nothing. For a
    // later one it runs slotTabChanged, with the relays above already connected.
    setCurrentIndex(index);
    updateActions();
    updateCloseButtons();
}

// The body is wrapped because Qt's signal and event code does not support exceptions passing
// through it.
void MainTabWidget::slotTabChanged()
{
    zel::logger::logExceptions(QStringLiteral("MainTabWidget::slotTabChanged"), [this] {
        // mCurrentIndex still holds the index from the last activation here, while currentIndex()
        // is already the new one.
        if (Sheet* previous = sheet(mCurrentIndex))
            previous->setActive(false);
        // The empty ids go out between deactivation and activation, so that whatever the new sheet
        // reports comes after the reset and is not wiped by it.
        emit signalCursorChanged(QString(), QString());
        emit signalViewChanged(QString(), QString());
        mCurrentIndex = currentIndex();
        if (Sheet* current = sheet(mCurrentIndex)) {
            current->updateActions();
            current->setActive(true);
            current->slotUpdateAnnotation();
            // Handles whatever is pending, queued action slots included. Code that follows a
            // setCurrentIndex should therefore read count() and the current sheet afresh.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    });
}

void MainTabWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The event's position is in this widget's coordinates, while tabAt expects the tab bar's. It
    // gives -1 beside the tabs, and the current sheet then stays.
    const int tab = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    // The slots behind the menu act on the current sheet, so the tab under the mouse has to become
    // current first.
    if (tab >= 0)
        setCurrentIndex(tab);
    zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
    if (!actions)
        return;
    QMenu menu(this);
    for (const char* name : { "layout_addTabSheet", "layout_copyTabSheet", "layout_renameTabSheet",
             "layout_clearTabSheet", "layout_removeTabSheet", "", "layout_saveSheet" }) {
        // The empty name in the list stands for a separator.
        if (!*name)
            menu.addSeparator();
        else if (QAction* action = actions->action(QString::fromLatin1(name)))
            menu.addAction(action);
    }
    menu.exec(event->globalPos());
}

void MainTabWidget::slotRenameSheet()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    bool ok = false;
    const QString text = zel::gui::DialogProvider::instance()->getText(
        this, tr("Rename sheet"), tr("Enter the new name:"), QLineEdit::Normal, tabText(index), &ok);
    // Left as shown, a built-in name stays stored as it is.
    if (ok && !text.isEmpty() && text != tabText(index)) {
        setTabText(index, text);
        // The typed name is the one stored, even one that reads built in.
        tabBar()->setTabData(index, QVariant());
    }
}

void MainTabWidget::slotClearSheet()
{
    slotRequestClearSheet(currentIndex());
}

// The index is checked before its tab text goes into the question. slotClearTab clears without
// asking, for callers that have already decided.
void MainTabWidget::slotRequestClearSheet(int index)
{
    if (index < 0 || index >= count())
        return;
    if (MessageBox::question(tr("Do you really want to clear sheet \"%1\" ?").arg(tabText(index)), QString(),
            QMessageBox::No)
        == QMessageBox::Yes)
        slotClearTab(index);
}

void MainTabWidget::slotClearTab(int index)
{
    if (Sheet* s = sheet(index))
        s->clear();
}

void MainTabWidget::slotDeleteSheet()
{
    slotRequestDeleteSheet(currentIndex());
}

void MainTabWidget::slotRequestDeleteSheet(int index)
{
    Sheet* s = sheet(index);
    if (!s)
        return;
    // An empty sheet is passed on without a question; slotRemoveTab still keeps the last one.
    if (s->isEmpty()
        || MessageBox::question(tr("Do you really want to delete sheet \"%1\" ?").arg(tabText(index)), QString(),
               QMessageBox::No)
            == QMessageBox::Yes)
        slotRemoveTab(index);
}

void MainTabWidget::slotRemoveTab(int index)
{
    Sheet* s = sheet(index);
    if (!s || count() < 2)
        return;
    // This has to happen before the tab goes. With tabs 0 to 2 and the last one current, removeTab
    // makes 1 current while mCurrentIndex still says 2; sheet(2) is then null, and slotTabChanged
    // could not deactivate the removed sheet.
    s->setActive(false);
    removeTab(index);
    // removeTab takes the page out of the tab widget but does not delete it.
    delete s;
    updateActions();
    updateCloseButtons();
    // The current tab may be the same; the activation runs anyway.
    emit currentChanged(currentIndex());
}

void MainTabWidget::slotRemoveTab()
{
    if (count() >= 2)
        slotRemoveTab(currentIndex());
}

// Removes from the end, so the indices of the remaining tabs do not shift, and clears the one
// sheet that is left. That sheet keeps its tab name.
void MainTabWidget::removeAllSheets()
{
    while (count() > 1)
        slotRemoveTab(count() - 1);
    if (Sheet* s = sheet(0))
        s->clear();
    updateCloseButtons();
}

void MainTabWidget::slotCopyTab()
{
    // Taken before slotAddTab, which makes the new tab the current one.
    Sheet* source = currentSheet();
    if (!source || count() >= maxSheets)
        return;
    slotAddTab();
    if (source->isEmpty())
        return;
    try {
        YLayoutDoc copy;
        // Copies through the document's byte form, so the target is loaded from a document of its
        // own. The new tab keeps its default name and does not take over the source's.
        copy.loadFromByteArray(source->layoutDocument().toByteArray());
        setUpdatesEnabled(false);
        if (Sheet* target = currentSheet())
            target->loadSheetLayout(copy, 0);
        setUpdatesEnabled(true);
    } catch (const zel::Exception& e) {
        // Updates are switched back on in this path too, or the widget would stay unpainted. The
        // tab added above remains after a failure.
        setUpdatesEnabled(true);
        postCritical(tr("Error copying sheet: %1").arg(e.message()), tr("Error copying sheet"));
    }
}

void MainTabWidget::loadSheets(const YLayoutDoc& doc)
{
    // A document without a window record leaves the present sheets untouched.
    if (doc.mWindows.isEmpty())
        return;
    removeAllSheets();
    const QVector<StSheetInfo>& records = doc.mWindows.first();
    // With 20 records, 16 are loaded and the warning reports 4.
    const int loaded = qMin(records.size(), maxSheets);
    if (records.size() > maxSheets)
        zel::logger::warn(QStringLiteral("MainTabWidget::loadSheets: %1 sheet records beyond the 16th were left out")
                              .arg(records.size() - maxSheets));
    for (int i = 0; i < loaded; ++i) {
        // removeAllSheets has left one sheet, which takes record 0. Each later record adds a tab
        // at the end, so tab i and record i stay in step.
        if (i > 0)
            slotAddTab();
        // Overrides the default name slotAddTab has just given, and renames the reused first tab.
        setSheetName(i, records[i].name);
        if (Sheet* s = sheet(i))
            s->loadSheetLayout(doc, i);
    }
    // Each slotAddTab made its own tab current, so the first one is selected again at the end.
    setCurrentIndex(0);
}

YLayoutDoc MainTabWidget::workspaceDocument()
{
    // An empty map has no tab widget for any file, which leads sessionDocument to write this
    // widget's sheets as the one window record.
    return sessionDocument({});
}

YLayoutDoc MainTabWidget::fileDocument(const QString& fileId)
{
    YLayoutDoc doc = workspaceDocument();
    // Seeded with the file itself, so its entry is kept even when no view on the sheets shows it.
    QSet<QString> shown { fileId };
    for (const QVector<StSheetInfo>& window : qAsConst(doc.mWindows)) {
        for (const StSheetInfo& sheet : window) {
            for (const StViewInfo* view : sheet.views)
                shown.insert(view->fileName);
        }
    }
    QVector<StConfigFile> kept;
    for (const StConfigFile& entry : qAsConst(doc.mConfigs)) {
        if (shown.contains(entry.fileName))
            kept.append(entry);
    }
    doc.mConfigs = kept;
    return doc;
}

QVector<StSheetInfo> MainTabWidget::sheetRecords() const
{
    QVector<StSheetInfo> records;
    for (int i = 0; i < count(); ++i) {
        if (Sheet* s = sheet(i)) {
            StSheetInfo record = s->layoutRecord();
            // The tab and not the sheet carries the current name, since a rename changes just the
            // tab.
            record.name = storedSheetName(i);
            records.append(std::move(record));
        }
    }
    return records;
}

YLayoutDoc MainTabWidget::sessionDocument(const QHash<QString, MainTabWidget*>& tabsByFile)
{
    zel::param::Transaction guard;
    YLayoutDoc doc;
    doc.mKind = WorkspaceLayout;
    if (zel::param::System::exists()) {
        for (Param* p : zel::param::System::instance()->files()->children()) {
            auto* file = dynamic_cast<zel::config::File*>(p);
            if (!file)
                continue;
            StConfigFile entry;
            entry.fileName = file->objectName();
            entry.file = file->filePath();
            const QList<Param*> scans = file->config()->scans()->children();
            entry.scanCount = scans.size();
            // The scan types are keyed by the scan's position in the file's list.
            for (int i = 0; i < scans.size(); ++i)
                entry.scanTypes.insert(
                    i, static_cast<zel::config::Scan*>(scans[i])->scanType()->variantValue().toInt());
            doc.mConfigs.append(entry);
        }
    }
    // Starts false without open files; the loop below would otherwise have nothing to disprove and
    // leave it true.
    bool everyFileShown = !doc.mConfigs.isEmpty();
    for (const StConfigFile& entry : qAsConst(doc.mConfigs))
        everyFileShown = everyFileShown && tabsByFile.value(entry.fileName);
    // Windows are written in the order of mConfigs, which ties window record k to file k. With
    // files A and B and a tab widget for each, two records result; if B has none, there is one
    // record, holding this widget's sheets.
    if (everyFileShown && tabsByFile.size() > 1) {
        for (const StConfigFile& entry : qAsConst(doc.mConfigs))
            doc.mWindows.append(tabsByFile.value(entry.fileName)->sheetRecords());
    } else {
        doc.mWindows.append(sheetRecords());
    }
    // Comes last, when the file entries and the window records are both in place.
    doc.endSave();
    return doc;
}

QString MainTabWidget::defaultSheetName(int number)
{
    // Deliberately not translated: this is the stored form, which must not depend on the
    // interface's language.
    return QStringLiteral("Sheet %1").arg(number);
}

const QStringList& MainTabWidget::defaultNamePatterns()
{
    // Every language's form, read once from the catalogues: a file named its
    // sheets in the language of the window that saved it.
    static const QStringList patterns = [] {
        QStringList all { QStringLiteral("Sheet %1") };
        for (int language = 0;; ++language) {
            // An empty code marks the end of the languages, whereas a catalogue that does not load
            // just skips its language.
            const QString code = zel::param::Prefs::Language::localeCode(language);
            if (code.isEmpty())
                break;
            // The program's catalogue of that language, as the language
            // preference loads it.
            const QString file = QStringLiteral(":/translations/echoplan_") + code;
            QTranslator catalogue;
            if (!catalogue.load(file))
                continue;
            // Gives an empty text when the catalogue has no entry for the name; such a language
            // adds no pattern.
            const QString form = catalogue.translate("MainTabWidget", "Sheet %1");
            if (!form.isEmpty() && !all.contains(form))
                all.append(form);
        }
        return all;
    }();
    return patterns;
}

int MainTabWidget::defaultNameNumber(const QString& name)
{
    // A default name with its number as digits, whole, in any language's
    // form or the current translation's.
    QStringList patterns = defaultNamePatterns();
    patterns.append(tr("Sheet %1"));
    for (const QString& pattern : qAsConst(patterns)) {
        // "Sheet %1" splits into "Sheet " and an empty text. The expression then matches "Sheet 3"
        // as 3 but not "Sheet 3b" or "My Sheet 3", as it is anchored at both ends. A form without
        // exactly one placeholder is skipped.
        const QStringList parts = pattern.split(QStringLiteral("%1"));
        if (parts.size() != 2)
            continue;
        const QRegularExpression defaultName(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(parts[0]) + QStringLiteral("(\\d+)") + QRegularExpression::escape(parts[1])));
        const QRegularExpressionMatch match = defaultName.match(name);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return -1;
}

QString MainTabWidget::shownSheetName(const QString& storedName)
{
    // With a German interface a stored "Sheet 3" is shown as "Blatt 3", and with an English one a
    // stored "Blatt 3" as "Sheet 3".
    const int number = defaultNameNumber(storedName);
    if (number >= 0)
        return tr("Sheet %1").arg(number);
    return YLayoutFilter::shownSheetName(storedName);
}

void MainTabWidget::setSheetName(int index, const QString& storedName)
{
    const QString shown = shownSheetName(storedName);
    setTabText(index, shown);
    // A default name is kept in its source form and a built-in layout's
    // name as the layout has it: the tab text is only what the interface's
    // language shows, and a switch of language is no change to the file.
    // The text shown goes with it, so that a tab renamed since stores its
    // new text.
    QVariant stored;
    const int number = defaultNameNumber(storedName);
    // For "Blatt 3" the pair starts with "Sheet 3". For a name the user gave, the variant stays
    // invalid, which also clears data left from an earlier name.
    if (number >= 0)
        stored = QStringList { defaultSheetName(number), shown };
    else if (YLayoutFilter::isBuiltinSheetName(storedName))
        stored = QStringList { storedName, shown };
    tabBar()->setTabData(index, stored);
}

QString MainTabWidget::storedSheetName(int index) const
{
    const QStringList stored = tabBar()->tabData(index).toStringList();
    // With the pair "Sheet 3" and "Blatt 3", the tab text "Blatt 3" is stored as "Sheet 3", but a
    // text changed to "Liver" is stored as "Liver". A tab without data gives an empty list and
    // falls through to its text.
    if (stored.size() == 2 && stored[1] == tabText(index))
        return stored[0];
    return tabText(index);
}

QString MainTabWidget::proposedLayoutName(const QString& tabText) const
{
    return defaultNameNumber(tabText) >= 0 ? QString() : tabText;
}

void MainTabWidget::changeEvent(QEvent* event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (int i = 0; i < count(); ++i) {
        const QStringList stored = tabBar()->tabData(i).toStringList();
        // A tab whose text no longer matches its pair is left as it is. setSheetName writes a new
        // pair along with the new text, so the next switch finds a match again.
        if (stored.size() == 2 && stored[1] == tabText(i))
            setSheetName(i, stored[0]);
    }
}

void MainTabWidget::slotSaveSheet()
{
    zel::logger::logExceptions(QStringLiteral("MainTabWidget::slotSaveSheet"), [this] { saveSheet(); });
}

void MainTabWidget::saveSheet()
{
    Sheet* current = currentSheet();
    if (!current)
        return;
    const QString refused = tr("Operation not permitted");
    {
        // This record serves the checks and is gone before the dialog opens; the document to save
        // is built afterwards from the sheet as it then stands.
        const StSheetInfo record = current->layoutRecord();
        if (record.views.isEmpty()) {
            postCritical(tr("Cannot save empty layout."), refused);
            return;
        }
        QString firstFile;
        bool allDefault = true;
        bool hasData = false;
        for (const StViewInfo* view : record.views) {
            if (!view->fileName.isEmpty()) {
                // The first view with a file sets the file for the sheet, and any other name
                // refuses the save. Views without a file are passed over.
                if (firstFile.isEmpty())
                    firstFile = view->fileName;
                else if (view->fileName != firstFile) {
                    postCritical(tr("This layout could not be saved because it contains views extracted from "
                                    "multiple files.  To save your current session, use \"File->Save Session\" "
                                    "instead."),
                        refused);
                    return;
                }
                // Views of these classes do not make a layout worth saving by themselves. A sheet
                // of one placeholder and one summary passes the allDefault check but is refused
                // below, as hasData stays false.
                if (view->className != QLatin1String("LayoutItemMeasurement")
                    && view->className != QLatin1String("LayoutItemSummary")
                    && view->className != QLatin1String("LayoutItemModel3D"))
                    hasData = true;
            }
            if (view->className != QLatin1String("LayoutItemDefault"))
                allDefault = false;
        }
        if (allDefault) {
            postCritical(tr("Cannot save empty layout."), refused);
            return;
        }
        if (!hasData) {
            postCritical(tr("Cannot save config layout."), tr("Operation not supported"));
            return;
        }
    }
    SaveLayoutDialog dialog(this, tr("Save Layout"), proposedLayoutName(tabText(currentIndex())), QString());
    if (zel::gui::DialogProvider::instance()->exec(dialog) == QDialog::Rejected)
        return;
    const QString errorText = tr("Error while saving layout:\n");
    YLayoutDoc doc;
    try {
        doc = current->layoutDocument();
    } catch (const zel::Exception& e) {
        // A document that fails its checks could not be read back.
        postCritical(errorText + e.message(), QString());
        emit layoutFilesChanged();
        return;
    }
    // The saved layout carries no annotations. takeLast removes each pointer from the list before
    // it is deleted, so the document does not keep a dangling one.
    if (!doc.mWindows.isEmpty() && !doc.mWindows.first().isEmpty())
        for (StViewInfo* view : doc.mWindows.first().first().views)
            while (!view->annotations.isEmpty())
                delete view->annotations.takeLast();
    doc.mName = dialog.layoutName();
    doc.mDesc = dialog.layoutDescription();
    QString userFolder = qApp->property("MyFilesPath").toString();
    // Never a folder at the file system's root when the property is unset.
    if (userFolder.isEmpty())
        userFolder = zel::myFilesPath();
    const QString folder = userFolder + QStringLiteral("/db/layouts/");
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        postCritical(errorText + tr("Could not create directory %1.").arg(folder), tr("Error"));
        return;
    }
    static const QRegularExpression unsafe(QStringLiteral("[^\\s\\-A-Za-z0-9\\._\\(\\)]"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Works on a copy, so the layout's own name keeps characters that are dropped here. "Heart/LV
    // 1" gives the base "HeartLV 1", while a name made up of removed characters falls back to
    // "layout".
    QString base = doc.mName;
    base.remove(unsafe);
    if (base.isEmpty())
        base = QStringLiteral("layout");
    QString fileName = folder + base + QStringLiteral(".xml");
    // Looks for a free name so that an earlier layout is not overwritten: Liver.xml, then
    // Liver1.xml, then Liver2.xml.
    for (int n = 1; QFileInfo::exists(fileName); ++n)
        fileName = folder + base + QString::number(n) + QStringLiteral(".xml");
    try {
        doc.save(fileName);
        zel::logger::info(QStringLiteral("Saved layout file ") + fileName);
    } catch (const zel::Exception& e) {
        postCritical(errorText + e.message(), QString());
    }
    // Sent after a failed save as well, so a receiver should look at the folder and not take the
    // signal as proof of a new file.
    emit layoutFilesChanged();
}
