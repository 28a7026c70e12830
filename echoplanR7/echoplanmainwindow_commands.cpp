// The window's commands on the current view and cursor, the interface
// toggles, the palette editor, the reference A-scan import and the dialogs.
#include "echoplanR7/echoplanmainwindow.h"

#include "echoplanR7/annotations/annotationpreferencedialog.h"
#include "echoplanR7/bridgeparamandaction.h"
#include "echoplanR7/palettes/palettesdialog.h"
#include "echoplanR7/shell/epaboutdialog.h"
#include "echoplanR7/shell/preferencedialog.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "config/config.h"
#include "config/file.h"
#include "config/prefs.h"
#include "config/referenceascanlist.h"
#include "enums/catalogue.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/csv/datacsvdoc.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/palettemonitor.h"
#include "session/views/view2ddata.h"
#include "ylib/logexceptions.h"
#include "ylib/dialogprovider.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

using zel::param::Transaction;

namespace {

// Null both when no file has this id and when the file's session is of another type; callers test
// the one pointer for both cases.
zel::session::Session* sessionOfFile(const QString& fileId)
{
    zel::config::File* file = SaveFilesDialog::fileById(fileId);
    return file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
}

// The line numbers of dropped rows as a message lists them: the first few,
// then how many more.
QString droppedLinesText(const QVector<int>& lines)
{
    // With 12 dropped rows the text lists the first ten line numbers and ends in "and 2 more";
    // with exactly ten it lists them all and adds nothing.
    constexpr int shown = 10;
    QStringList numbers;
    for (int i = 0; i < lines.size() && i < shown; ++i)
        numbers << QString::number(lines.at(i));
    const QString text = numbers.join(QStringLiteral(", "));
    if (lines.size() <= shown)
        return text;
    return QCoreApplication::translate("EchoplanMainWindow", "%1 and %2 more").arg(text).arg(lines.size() - shown);
}

// Every 2D data view of every open file.
QList<zel::session::View2dData*> allDataViews()
{
    // The list holds plain pointers into the open files, so it is good only as long as those views
    // exist: build it anew for each use and do not keep it.
    QList<zel::session::View2dData*> views;
    for (zel::param::Param* child : zel::param::System::instance()->files()->children()) {
        auto* file = dynamic_cast<zel::config::File*>(child);
        auto* session = file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
        // A file without a session of this type has no views to offer and is passed over; the
        // other files still count.
        if (!session)
            continue;
        for (zel::param::Param* view : session->views()->children()) {
            if (auto* data = dynamic_cast<zel::session::View2dData*>(view))
                views << data;
        }
    }
    return views;
}

// Null when the preferences object is of another type, so each caller checks the result before
// use.
zel::config::Prefs* userPrefs()
{
    return dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
}

} // namespace

void EchoplanMainWindow::runModal(QDialog& dialog)
{
    // The dialogs handed in by the slots below are locals of those slots and are destroyed when
    // the slot's body ends, so nothing may keep a reference to one after this call.
    zel::gui::DialogProvider::instance()->exec(dialog);
}

// Only the view's id is kept. It is looked up later in the session of whatever file is current
// then, so it may name no view there; slotShowPalettesDialog allows for that.
void EchoplanMainWindow::slotViewChanged(QString fileId, QString viewId)
{
    Q_UNUSED(fileId)
    mCurrentViewId = viewId;
}

void EchoplanMainWindow::deleteCursorBridges()
{
    // Each pointer leaves the list before its object is deleted, so the list never holds a deleted
    // bridge.
    while (!mCursorBridges.isEmpty())
        delete mCursorBridges.takeLast();
}

void EchoplanMainWindow::slotCursorChanged(QString fileId, QString cursorId)
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotCursorChanged"), [&] {
        // The bridges of the previous cursor go first, ahead of every early exit: with an empty id
        // or a failed lookup the actions must not stay tied to a cursor that is no longer the
        // current one.
        deleteCursorBridges();
        if (cursorId.isEmpty())
            return;
        // A failed lookup is logged here and leaves the slot without new bridges. Exceptions of
        // other types pass on to logExceptions.
        try {
            Transaction guard(true);
            zel::session::Session* session = sessionOfFile(fileId);
            if (!session)
                throw zel::Exception(
                    QStringLiteral("no open file %1").arg(fileId), zel::Exception::SeverityError);
            // An id that names something other than a Cursor gives null as well and is reported
            // like a missing one.
            auto* cursor = dynamic_cast<zel::session::Cursor*>(session->findCursorOrAnnotation(cursorId));
            if (!cursor)
                throw zel::Exception(QStringLiteral("no cursor %1 in %2").arg(cursorId, fileId),
                    zel::Exception::SeverityError);
            mCursorBridges << new BridgeParamAndAction(cursor->locked(), action("cursorprop_lock"));
            mCursorBridges << new BridgeParamAndAction(cursor->color(), action("cursorprop_color"));
            // Only a gate has this third parameter, so a gate ends up with three bridges and any
            // other cursor with two.
            if (auto* gate = dynamic_cast<zel::session::Gate*>(cursor))
                mCursorBridges << new BridgeParamAndAction(gate->triggeredBy(), action("cursorprop_triggeredby"));
        } catch (const zel::Exception& e) {
            zel::logger::error(QStringLiteral("EchoplanMainWindow::slotCursorChanged: ") + e.message());
        }
    });
}

// Shows the existing dock and creates no dialog; without a dock the call does nothing.
void EchoplanMainWindow::slotShowAnnotationPropertieDialog()
{
    if (mDefectZoneDock)
        mDefectZoneDock->show();
}

void EchoplanMainWindow::slotShowAnnotationPreferenceDialog()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotShowAnnotationPreferenceDialog"), [this] {
        AnnotationPreferenceDialog dialog(this, QStringLiteral("annotpreferenceDialog"));
        runModal(dialog);
    });
}

void EchoplanMainWindow::slotToggleUnits()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotToggleUnits"), [] {
        Transaction guard;
        zel::config::Prefs* prefs = userPrefs();
        // A locked unit system stays as it is, and the user gets no message.
        if (!prefs || prefs->unitSystem().isLocked())
            return;
        auto& units = prefs->unitSystem();
        using Units = zel::enums::Prefs::UnitSystem;
        // Imperial turns into Metric, and any other value turns into Imperial.
        const Units::E next = units.value().toInt() == Units::Imperial ? Units::Metric : Units::Imperial;
        units.setValue(Units::Value(next));
    });
}

void EchoplanMainWindow::slotToggleBackground()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotToggleBackground"), [] {
        Transaction guard;
        zel::config::Prefs* prefs = userPrefs();
        if (!prefs)
            return;
        auto& palette = prefs->uiPalette();
        // The result is only ever 0 or 1: 0 becomes 1, while 1 or any higher value becomes 0.
        palette.setValue(zel::enums::Prefs::UIPalette::Value(palette.value().toInt() != 0 ? 0 : 1));
    });
}

void EchoplanMainWindow::slotShowPalettesDialog()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotShowPalettesDialog"), [this] {
        QString name;
        {
            // The scope ends the transaction before the dialog runs, so it is not held open while
            // the user works in the dialog; only the name is carried out of it.
            Transaction guard;
            // The preference's palette is the starting value. The current view's own palette
            // replaces it below, if there is such a 2D data view.
            if (zel::config::Prefs* prefs = userPrefs())
                name = prefs->defaultPalette.value().value();
            try {
                if (zel::session::Session* session = sessionOfFile(currentFileId())) {
                    auto* view = dynamic_cast<zel::session::View2dData*>(
                        session->views()->findChild(mCurrentViewId, 0));
                    if (view)
                        name = view->options()->palette()->value().value();
                }
            } catch (const zel::Exception&) {
                // No such view: the preference's palette.
            }
        }
        PalettesDialog dialog(this, QStringLiteral("palettesDialog"));
        dialog.setCurrentPalette(name);
        // Connected before the dialog runs, so a change made in it reaches the views while it is
        // still open.
        connect(&dialog, &PalettesDialog::palettesChanged, this, &EchoplanMainWindow::slotPalettesChanged);
        runModal(dialog);
        // Cuts every connection from the dialog's signals, so nothing it emits from here on, its
        // destruction included, reaches the window.
        dialog.disconnect();
    });
}

void EchoplanMainWindow::slotPalettesChanged(QString paletteName)
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotPalettesChanged"), [&] {
        Transaction guard;
        const QList<zel::session::View2dData*> views = allDataViews();
        for (zel::session::View2dData* view : views) {
            // Every view is unwatched, not just those using the changed palette, because the
            // second loop watches the whole list again. Both loops must run over the same list.
            zel::session::PaletteMonitor::unwatchPalette(view);
            // The parameter holds the palette's name, which is the same before and after the edit,
            // so the parameter is marked as affected and no new value is set.
            if (view->options()->palette()->value().value() == paletteName)
                view->options()->palette()->markAffected();
        }
        // Finished explicitly, since the guard lives until the end of the lambda: the marks are
        // dealt with while the views are still unwatched, and watching resumes only afterwards.
        Transaction::finish();
        for (zel::session::View2dData* view : views)
            zel::session::PaletteMonitor::watchPalette(view);
    });
}

void EchoplanMainWindow::slotOpenRefAScanFile()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotOpenRefAScanFile"), [this] {
        {
            Transaction guard;
            zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
            if (!file)
                return;
            zel::config::ReferenceAScanList* list = file->config()->referencesAScansList();
            // Checked before the file is asked for, so the user does not pick one in vain. With a
            // limit of 8, the eighth reference is still taken and a ninth is refused.
            if (unsigned(list->children().size()) >= list->maxQty()) {
                zel::gui::MessageBox::postMessage(
                    QMessageBox::Critical,
                    tr("References A-Scan files imported limit (%1) is already reached.").arg(list->maxQty()));
                return;
            }
        }
        // The file dialog starts in the folder of the last import, or in the application's
        // "MyFilesPath" when none is stored yet.
        QSettings settings = zel::programSettings();
        const QString start = settings
                                  .value(QStringLiteral("lastdirectoryrefascan"),
                                         qApp->property("MyFilesPath").toString())
                                  .toString();
        const QString path =
            askOpenFileName(tr("Import Reference A-Scan CSV File"), start, tr("CSV files (*.csv)"));
        if (path.isEmpty())
            return;
        // Stored before the file is read, so the next import starts in this folder even if this
        // file is refused.
        settings.setValue(QStringLiteral("lastdirectoryrefascan"), QFileInfo(path).absolutePath());
        if (!QFileInfo::exists(path))
            return;
        // These results are declared outside the transaction's scope because the messages that use
        // them come after it has ended.
        bool read = false;
        bool committed = false;
        int taken = 0;
        QVector<int> dropped;
        {
            Transaction guard;
            // Looked up again by id: the first transaction ended before the file dialog, so its
            // pointer is not carried over.
            zel::config::File* file = SaveFilesDialog::fileById(currentFileId());
            if (!file)
                return;
            QVector<short> samples;
            zel::session::DataCSVDoc doc(this, 0, 0, 1, 0, 1, false);
            // The document is given the address of the local vector, and the rows taken are
            // counted from it after readFile. The vector is declared first and so outlives the
            // document.
            doc.setSamples(&samples);
            read = doc.readFile(path);
            taken = samples.size();
            dropped = doc.skippedLines();
            // A file of which no row could be used draws nothing: refused.
            if (read && taken > 0) {
                // The reference is named after the file up to its first dot: "probe.v2.csv" gives
                // "probe".
                file->config()->referencesAScansList()->addReference(QFileInfo(path).baseName(), samples);
                // Success shows only once the list took the reference.
                committed = Transaction::finish();
            }
        }
        if (committed && dropped.isEmpty()) {
            statusBar()->showMessage(
                tr("Reference A-Scan file imported successfully, see A-Scan view properties panel."));
        } else if (committed) {
            const QString said = tr("Reference A-Scan file imported, see A-Scan view properties panel. Rows "
                                    "taken: %1; rows dropped: %2 (lines %3).")
                                     .arg(taken)
                                     .arg(dropped.size())
                                     .arg(droppedLinesText(dropped));
            statusBar()->showMessage(said);
            zel::gui::MessageBox::postMessage(QMessageBox::Warning, said);
        } else if (read && taken == 0) {
            // The file was read but gave no samples, so addReference was not called. The dropped
            // lines are added only when there are some, as an empty file has none to list.
            QString said = tr("File %1 has no usable data row: nothing was imported.").arg(path);
            if (!dropped.isEmpty())
                said += QLatin1Char(' ')
                    + tr("Rows dropped: %1 (lines %2).").arg(dropped.size()).arg(droppedLinesText(dropped));
            zel::gui::MessageBox::postMessage(QMessageBox::Critical, said);
        } else {
            zel::gui::MessageBox::postMessage(
                QMessageBox::Critical,
                tr("File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.").arg(path));
        }
    });
}

void EchoplanMainWindow::slotShowPreferenceDialog()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotShowPreferenceDialog"), [this] {
        PreferenceDialog dialog(this, QStringLiteral("preferenceDialog"));
        runModal(dialog);
    });
}

void EchoplanMainWindow::slotShowAboutDialog()
{
    zel::logger::logExceptions(QStringLiteral("EchoplanMainWindow::slotShowAboutDialog"), [this] {
        EpAboutDialog dialog(this);
        runModal(dialog);
    });
}
