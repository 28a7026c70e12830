/*
 * Writes a title, a heading row and then a row for each annotation that is still a live box.
 * build() first records the annotations' names, then fixes the set of enabled columns, and uses
 * both for the rest of the run. Each row looks its annotation up again by name under a transaction
 * of its own, so one deleted meanwhile is skipped instead of being reached through an old pointer.
 * Heading and rows walk the same column list, which keeps the cells aligned.
 */
#include "session/csv/annotationtablecsvdoc.h"

#include "session/csv/annotationmeasurementcolumn.h"

#include "session/cursors/annotationbox.h"
#include "session/cursors/cursorlist.h"
#include "session/session.h"
#include "session/views/view2ddata.h"

#include "config/file.h"
#include "config/prefs.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zel::session {

namespace {

using Item = config::Prefs::AnnotationPrefsItem;
using TextOf = std::function<QString(const Box&)>;

// One column of the table: its switch and the text of its cell.
struct Column
{
    // Points into the preferences and is not owned, so a column must not outlive them.
    const Item* pref;
    TextOf text;
    QString heading; // empty: the preference's name
};

// Gives an empty title when the owner is not a View2dData or when reaching it throws, so the row
// keeps its cell either way.
QString ownerViewTitle(const Box& box)
{
    try {
        if (auto* view = dynamic_cast<View2dData*>(box.ownerView()->item()))
            return view->title()->value().value();
    } catch (const Exception&) {
        // A view that is gone has no title.
    }
    return QString();
}

// Every column in the table's order, the comment columns last.
QVector<Column> allColumns(const config::Prefs& prefs)
{
    const auto& general = prefs.annotationPrefs.generalPrefs;
    QVector<Column> columns {
        { &general.generalViewPref, &ownerViewTitle, {} },
        { &general.generalTypePref, [](const Box& box) { return box.cursorType()->uiLeaf()->contentsString(); }, {} },
    };
    // The heading is resolved here, once, so the heading row needs no knowledge of distinct names.
    for (const AnnotationMeasurementColumn& column : AnnotationMeasurementColumn::all(prefs))
        columns.append({ column.pref, column.text, column.heading() });
    for (int i = 0; i < general.commentCount(); ++i) {
        // The comment number is captured by value because the function runs long after this loop
        // has ended. A box that is not an AnnotationBox gives an empty cell, not a shorter row.
        columns.append({ general.comment(i), [i](const Box& box) {
                            const auto* annotation = dynamic_cast<const AnnotationBox*>(&box);
                            return annotation ? annotation->commentText(i) : QString();
                        }, {} });
    }
    return columns;
}

QVector<Column> enabledColumns()
{
    QVector<Column> enabled;
    param::Transaction guard(true);
    const auto* prefs = dynamic_cast<const config::Prefs*>(param::System::instance()->prefs());
    // With no usable preferences the list is empty, and the export still goes out with names
    // alone.
    if (!prefs)
        return enabled;
    for (const Column& column : allColumns(*prefs)) {
        // The null test also serves the heading row, which reads column.pref without checking it
        // again.
        if (column.pref && column.pref->value().value())
            enabled.append(column);
    }
    return enabled;
}

} // namespace

AnnotationTableCSVDoc::AnnotationTableCSVDoc(QWidget* parent)
    : CSVDoc(parent)
{
}

AnnotationTableCSVDoc::~AnnotationTableCSVDoc() = default;

void AnnotationTableCSVDoc::build(QIODevice* device)
{
    CSVDoc::build(device);
    if (mFileId.isEmpty())
        return;
    // Written before the session is looked up, so a failed lookup leaves this title without a
    // table.
    mWriter.writeTitle(QStringLiteral("#Annotation Table :"));
    CursorList* annotations = nullptr;
    try {
        param::Transaction guard(true);
        config::File* file = findFile(mFileId);
        auto* session = dynamic_cast<Session*>(file->session());
        // A session of another type takes the same path as a missing one: logged, and no rows.
        if (!session)
            throw param::ChildNotFoundException(file, QStringLiteral("session"));
        annotations = session->annotations();
        for (const param::Param* child : annotations->children())
            mAnnotationNames.append(child->objectName());
    } catch (const param::ChildNotFoundException& e) {
        logger::error(QStringLiteral("AnnotationTableCSVDoc::build failed to find file... ") + e.message());
        // Leaves before startProgress(), so finish() is not called on this path.
        return;
    }

    startProgress(tr("Generating CSV Annotation File..."), tr("Cancel"), tr("Export"), 100);

    // Taken once: a preference changed during the export cannot give the rows other columns than
    // the heading.
    const QVector<Column> columns = enabledColumns();
    {
        param::Transaction guard(true);
        mWriter.addCell(tr("Name"));
        // Each heading names one column: the defect zone's extents and area
        // say so rather than repeat the box's.
        for (const Column& column : columns)
            mWriter.addCell(column.heading.isEmpty() ? column.pref->uiNameLong() : column.heading);
        // Readers of stored tables expect a cell after the name.
        if (columns.isEmpty())
            mWriter.addCell(QString());
        mWriter.endRow();
    }
    mProgress->setValue(10);

    const int start = mProgress->value();
    const int maximum = mProgress->maximum();
    const int count = mAnnotationNames.size();
    // Counting from 1 makes i the number of annotations handled. With no names the body never
    // runs, so the division by count is not reached. Cancelling ends the loop but still leads to
    // finish().
    for (int i = 1; i <= count && !mProgress->wasCanceled(); ++i) {
        const QString& name = mAnnotationNames.at(i - 1);
        // Keeps the part after the last slash, so "a/b/c" gives "c". Without a slash lastIndexOf()
        // gives -1 and the whole name is kept.
        const QString childName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        {
            param::Transaction guard(true);
            param::Param* child = nullptr;
            try {
                child = (*annotations)[childName];
            } catch (const param::ChildNotFoundException& e) {
                // Deleted while the export ran: the others still go out.
                logger::warn(QStringLiteral("AnnotationTableCSVDoc: annotation %1 is gone: %2").arg(name, e.message()));
            }
            const auto* box = dynamic_cast<const Box*>(child);
            // A failed lookup leaves child null, the cast then gives null, and the row is left
            // out. Boxes about to be deleted and cursors of another type are left out too.
            if (box && !box->isOnDeathRow() && box->cursorType()->value().toInt() == enums::CursorType::Box) {
                // Cell by cell: the writer escapes a comma inside a text.
                mWriter.addCell(box->shortName()->value().value());
                for (const Column& column : columns)
                    mWriter.addCell(column.text(*box));
                if (columns.isEmpty())
                    mWriter.addCell(QString());
                mWriter.endRow();
            }
        }
        const double progress = start + double(maximum - start) * i / count;
        // Set outside the row's transaction, as a modal progress dialog may process events here.
        // From 10 to 100 with three names the values are 40, 70 and 99: the cap holds the dialog
        // below its maximum until finish().
        mProgress->setValue(std::min(99, int(std::lround(progress))));
    }
    finish();
}

} // namespace zel::session
