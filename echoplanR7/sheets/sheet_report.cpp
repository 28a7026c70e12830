// The sheet's create-report command: the report dialog, the pictures and
// views of the sheet, the section flags, the target file and the report.
#include "echoplanR7/sheets/sheet.h"

#include "echoplanR7/dialogs/reportdialog.h"
#include "echoplanR7/echoplanmainwindow.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/prefs.h"
#include "layout/preview/ylayoutwidget.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"
#include "ylib/programsettings.h"
#include "ylib/uipalettes.h"
#include "yreports/yreportmaker.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>

#include <memory>

namespace {

using zel::gui::MessageBox;
using zel::param::Param;
using zel::param::Transaction;

// The static sits inside the function so that it is built on the first call, whichever code asks
// first. It starts as an empty function, which slotCreateReport tests for before calling it.
Sheet::ReportPictureSource& pictureSource()
{
    static Sheet::ReportPictureSource source;
    return source;
}

// Throws ChildNotFoundException when the parameter system or its file list is absent, so
// slotCreateReport can end the command through one handler. Both callers open a Transaction before
// calling and use the returned pointer only while that guard lives.
zel::config::File* reportFile(const QString& fileId)
{
    auto* files = zel::param::System::exists() ? zel::param::System::instance()->files() : nullptr;
    if (!files)
        throw zel::param::ChildNotFoundException(QStringLiteral("no parameter tree"));
    return static_cast<zel::config::File*>((*files)[fileId]);
}

// Reads through variantValue, so a leaf is judged by QVariant's conversion to bool and not by its
// stored type.
bool flag(const zel::param::Param& leaf)
{
    return leaf.variantValue().toBool();
}

} // namespace

// Replaces the one source shared by all sheets. Setting an empty function makes reports go without
// the plan and overall pictures.
void Sheet::setReportPictureSource(ReportPictureSource source)
{
    pictureSource() = std::move(source);
}

// Turns the preferences into the bit mask that YReportMaker::setContents receives. Each setting
// only adds bits, so the order of the tests is free. With cursorsInfo and wedgeInfo on and a Long
// report the result is 0x100 | 0x8 | 0x1 = 0x109. Preferences of another type give 0, a mask with
// no section.
int Sheet::reportSections()
{
    Transaction guard(true);
    auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
    if (!prefs)
        return 0;
    int sections = 0;
    if (flag(prefs->cursorsInfo))
        sections |= 0x100;
    if (flag(prefs->annotationsInfo))
        sections |= 0x10000;
    // One preference switches two bits together, giving 0x4002.
    if (flag(prefs->inspectionInfo))
        sections |= 0x2 | 0x4000;
    if (flag(prefs->probeInfo))
        sections |= 0x4;
    if (flag(prefs->wedgeInfo))
        sections |= 0x8;
    if (flag(prefs->scanInfo))
        sections |= 0x10;
    if (flag(prefs->encoderInfo))
        sections |= 0x20;
    if (flag(prefs->dacInfo))
        sections |= 0x40;
    if (flag(prefs->dgsInfo))
        sections |= 0x200;
    // Adds 0x1400. The 0x1000 part is tested again in slotCreateReport, where it is one of the
    // conditions for the plan and overall pictures.
    if (flag(prefs->view3DInfo))
        sections |= 0x400 | 0x1000;
    if (flag(prefs->warningInfo))
        sections |= 0x8000;
    // A report type other than Long leaves this bit clear, and slotCreateReport then skips the
    // plan and overall pictures whatever the other bits say.
    if (prefs->reportType.value() == zel::enums::Prefs::ReportType::Long)
        sections |= 0x1;
    return sections;
}

// Appends one entry for each leaf that holds an item of the given file, in the tree's leaf order.
// An empty fileId takes the items of all files. The list is not cleared first, so the caller
// passes an empty one.
void Sheet::collectReportViews(QList<ReportViewEntry>& views, const QString& fileId)
{
    for (LayoutTree<EpChildSheet>::LeafIterator it(&mTree); !it.atEnd(); it.step()) {
        LayoutItem* item = itemOf(it.current());
        if (!item || (!fileId.isEmpty() && item->fileId() != fileId))
            continue;
        ReportViewEntry entry;
        entry.viewType = item->subType();
        entry.viewName = item->viewId();
        entry.viewNumber = item->viewNumber();
        // The guard covers one leaf at a time. The session is looked up again for each leaf
        // because, with an empty fileId, neighbouring leaves can belong to different files.
        Transaction guard(true);
        auto* session = static_cast<zel::session::Session*>(reportFile(item->fileId())->session());
        for (Param* cursor : session->cursors()->children()) {
            // A cursor belongs to the view whose id equals its ownerView text, so the match is by
            // name and a cursor owned by another view of the same session is left out.
            if (static_cast<zel::session::Cursor*>(cursor)->ownerView()->variantValue().toString() == entry.viewName)
                entry.cursorNames << cursor->objectName();
        }
        views << entry;
    }
}

void Sheet::collectReportAnnotations(QStringList& names)
{
    names << annotationList(false);
}

// Runs the command in stages: report dialog, pictures, target name, progress window, contents,
// report. Cancelling the report dialog or the file dialog, or refusing to replace a file, ends it
// without a message.
void Sheet::slotCreateReport()
{
    zel::logger::logExceptions(QStringLiteral("Sheet::slotCreateReport"), [this] {
        {
            // The enclosing block destroys the dialog before the snapshot of the sheet is taken
            // below.
            ReportDialog dialog(windowFileId(), this);
            if (zel::gui::DialogProvider::instance()->exec(dialog) != QDialog::Accepted)
                return;
        }
        // Declared outside the try block so that the handlers can close the window before they
        // open a message box. An early return deletes it too.
        std::unique_ptr<QProgressDialog> progress;
        // Set once the user has named the file: from then on a failure says so.
        QString fileName;
        auto fail = [&](const QString& reason) {
            progress.reset();
            // The cause in the box's own text, where the user reads.
            if (!fileName.isEmpty())
                MessageBox::error(tr("Error creating report file.") + QLatin1Char('\n') + reason, tr("Report"));
        };
        try {
            const QString fileId = windowFileId();
            const QPixmap sheetPicture = snapshot();

            const YLayoutDoc doc = mTree.toLayoutDoc();
            QPixmap preview(66, 44);
            QString defaultName;
            {
                // The guard ends with this block, so it is not held while the save dialog waits
                // for the user.
                Transaction guard(true);
                zel::config::File* file = reportFile(fileId);
                YLayoutWidget::renderPreview(doc, file->config(), &preview, zel::gui::uiPaletteHighContrast, true);
                // Only the last suffix is dropped: "weld.01.dat" suggests "weld.01.pdf".
                defaultName = QFileInfo(file->filePath()).completeBaseName();
                // A file never saved has no name of its own to lend.
                if (defaultName.isEmpty())
                    defaultName = tr("Report");
                defaultName += QStringLiteral(".pdf");
            }

            // Reports keep a folder of their own: File > Open goes on
            // starting where the data files are. The first report starts
            // there too.
            QSettings settings = zel::programSettings();
            // The nested defaults are tried from the outside in: the last report folder, then the
            // last data folder, then the application's MyFilesPath property.
            const QString folder = settings
                                       .value(QStringLiteral("lastdirectoryreport"),
                                           settings.value(QStringLiteral("lastdirectory"),
                                               qApp->property("MyFilesPath")))
                                       .toString();
            QString chosen = zel::gui::DialogProvider::instance()->getSaveFileName(
                this, tr("Save report as..."), folder + QDir::separator() + defaultName, tr("Report files (*.pdf)"));
            if (chosen.isEmpty())
                return;
            // Stored before the question about replacing a file, so answering "No" still moves the
            // folder offered next time.
            settings.setValue(QStringLiteral("lastdirectoryreport"), QFileInfo(chosen).absolutePath());
            // "weld" becomes "weld.pdf" and "weld.txt" becomes "weld.txt.pdf", while "weld.PDF"
            // stays as typed.
            if (!chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
                // The dialog confirmed the name without the suffix: ask
                // before replacing the file the report really writes.
                chosen += QStringLiteral(".pdf");
                if (QFileInfo::exists(chosen) &&
                    MessageBox::question(tr("%1 already exists.\nDo you want to replace it?")
                                             .arg(QFileInfo(chosen).fileName()),
                                         tr("Save report as..."), QMessageBox::No) != QMessageBox::Yes)
                    return;
            }
            // From this assignment on, fail() shows its message.
            fileName = chosen;
            // The progress shows once the name is settled: shown before, it
            // stood over the file dialog and its question to replace a file,
            // and stayed there after the answer "No".
            progress = std::make_unique<QProgressDialog>(tr("In Progress... Please wait..."), QString(), 0, 100,
                                                         QApplication::activeWindow(), Qt::Dialog);
            progress->setWindowTitle(tr("Report"));
            progress->setMinimumSize(400, 500);
            progress->setCancelButton(nullptr);
            progress->setValue(40);

            QList<ReportViewEntry> views;
            QStringList annotations;
            collectReportViews(views, fileId);
            collectReportAnnotations(annotations);
            const int sections = reportSections();

            QPixmap plan;
            QPixmap overall;
            // All three conditions must hold; otherwise both pixmaps stay null and are handed on
            // as such. A mask of 0x1401 passes when a source is set, 0x1400 does not.
            if ((sections & 0x1) && (sections & 0x1000) && pictureSource()) {
                progress->setValue(60);
                plan = pictureSource()(fileId, 2, this);
                progress->setValue(80);
                overall = pictureSource()(fileId, 6, this);
            }
            progress->setValue(90);
            YReportMaker maker(fileId, QString());
            maker.setPictures(preview, sheetPicture, plan, overall);
            maker.setContents(views, &annotations, sections);
            // The maker reports this failure by its return value, not by an exception, so the
            // reason has to be fetched from it.
            if (!maker.makeReport(fileName)) {
                fail(maker.errorMessage());
                return;
            }
            // Reaching the maximum makes QProgressDialog reset and hide itself by default; the
            // unique_ptr deletes it afterwards.
            progress->setValue(100);
        } catch (const zel::param::ChildNotFoundException& e) {
            // The file, a view or a cursor went away meanwhile.
            fail(e.message());
        } catch (const zel::Exception& e) {
            // Unlike fail(), this branch logs and shows its message even when no file name has
            // been chosen yet.
            zel::logger::error(QStringLiteral("Sheet::slotCreateReport: %1").arg(e.message()));
            progress.reset();
            MessageBox::error(tr("Error creating report file."), QString(), e.message());
        }
    });
}
