// The annotation-table CSV document: the enabled columns, texts that hold a
// comma, a session without annotations, and annotations deleted while the
// export runs.
#include "cursorfixture.h"
#include "readingwalksetups.h"

#include "session/csv/annotationtablecsvdoc.h"
#include "session/cursors/annotationbox.h"

#include "config/prefs.h"
#include "ylib/numbertext.h"

#include <QFile>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>

#include <functional>
#include <memory>

namespace sessiontest {
namespace {

using session::AnnotationBox;
using session::AnnotationTableCSVDoc;

// The cells of one line as the CSV writer escapes them: a cell that holds a
// separator is wrapped in backslashes.
QStringList cellsOf(const QString& line)
{
    // Splitting "A1,\a, b\" shows the rule: the first comma ends the cell "A1", the backslash then
    // meets an empty cell and opens an escape, the comma in "a, b" is kept as text, and the last
    // backslash closes the escape. The result is two cells, "A1" and "a, b", with the backslashes
    // gone.
    QStringList cells;
    QString cell;
    bool escaped = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // A backslash counts as a wrapper just at the start of a cell or inside an escape. In the
        // middle of a plain cell it falls through and is kept as text.
        if (c == QLatin1Char('\\') && (cell.isEmpty() || escaped)) {
            escaped = !escaped;
        } else if (c == QLatin1Char(',') && !escaped) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no comma after it, so it is added here. A line that ends in a comma
    // therefore yields a final empty cell, and an empty line yields one empty cell.
    cells << cell;
    return cells;
}

// Runs an action when a progress dialog is shown.
class OnShow : public QObject
{
public:
    explicit OnShow(std::function<void()> action)
        : mAction(std::move(action))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The counter stands last in the condition, so it counts progress dialogs and no other
        // widgets. It is raised before the action is called, so a second dialog shown while the
        // action runs does not start it again.
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched) && shown++ == 0)
            mAction();
        // Returning false lets the event go on to its receiver, so the dialog is shown as usual.
        return false;
    }
    // Public so that a test can check that a dialog was shown at all; without one the action would
    // not have run.
    int shown = 0;

private:
    std::function<void()> mAction;
};

// Fixture with one C-scan view and a window that stands for the open file. The tests choose
// columns with enableColumns, create boxes with addAnnotation, and compare what exportRows reads
// back from the written file.
class AnnotationCsv : public CursorFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the view and the window's property below are made
        // from its file.
        CursorFixture::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
        mWindow = std::make_unique<QWidget>();
        // The CSV document is given this window and not the file, so the file's object name
        // travels with the window as a property.
        mWindow->setProperty("fileId", mFile->objectName());
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the file whose name it carries.
        mWindow.reset();
        CursorFixture::TearDown();
    }

    // The cast is unchecked: it relies on the system's preferences object being a config::Prefs.
    config::Prefs* prefs() const { return static_cast<config::Prefs*>(param::System::instance()->prefs()); }

    // Only the column preferences given are set; the comments by index.
    void enableColumns(const QStringList& names, const QList<int>& comments = {})
    {
        // Every column item is written, true or false, so nothing carries over from an earlier
        // choice. A name that matches no item is ignored without an error, and a misspelt one
        // simply leaves its column off.
        Transaction guard;
        config::Prefs::AnnotationPrefs& groups = prefs()->annotationPrefs;
        // The element type is spelled out so that members of different group classes can share one
        // list as param::Param pointers.
        for (param::Param* group : std::initializer_list<param::Param*> {
                 &groups.generalPrefs, &groups.cursorPosPrefs, &groups.cursorMeasPrefs, &groups.defectZonePrefs }) {
            for (param::Param* child : group->children()) {
                if (auto* item = dynamic_cast<config::Prefs::AnnotationPrefsItem*>(child))
                    item->setValue(BaseType<bool>(names.contains(item->objectName())));
            }
        }
        // This runs after the loop over the names, so for the comment columns the index list has
        // the last word.
        for (int i = 0; i < groups.generalPrefs.commentCount(); ++i)
            groups.generalPrefs.comment(i)->setValue(BaseType<bool>(comments.contains(i)));
    }

    AnnotationBox* addAnnotation(const QString& name, const QString& shortName, const QString& comment = QString())
    {
        // The name becomes the object name, while the short name set below is what the table shows
        // in its Name column. The box sits in the session's annotation list, on the fixture's
        // view, with four points.
        auto* box = addCursorOf<AnnotationBox>(name, CT::Box, mView->objectName(), 4, session()->annotations());
        Transaction guard;
        box->shortName()->setValue(BaseType<QString>(shortName));
        box->setTextAt(comment, 0);
        return box;
    }

    // The exported lines split into cells; the write's result in ok.
    QList<QStringList> exportRows(bool* ok = nullptr)
    {
        // Each call makes a new document and writes to the same path, so one test can export
        // several times and read the latest result.
        AnnotationTableCSVDoc doc(mWindow.get());
        const QString target = mDir.filePath(QStringLiteral("annotations.csv"));
        const bool written = doc.writeFile(target);
        // The result is handed over before the file is opened for reading, so the caller gets it
        // even when no rows can be read.
        if (ok)
            *ok = written;
        QFile f(target);
        QList<QStringList> rows;
        // An unreadable file gives an empty list, which is why the tests assert the row count
        // before they index into the rows.
        if (!f.open(QIODevice::ReadOnly))
            return rows;
        // The headings hold characters such as Δ, so the bytes are decoded as UTF-8. The split is
        // at the line feed alone; a carriage return would stay in the last cell and break the
        // exact comparisons.
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            // Blank lines are dropped, so the row numbers used in the tests count lines with
            // content.
            if (!line.isEmpty())
                rows << cellsOf(line);
        }
        return rows;
    }

    session::View2dData* mView = nullptr;
    std::unique_ptr<QWidget> mWindow;
};

TEST_F(AnnotationCsv, TheEnabledColumnsAloneAreWritten)
{
    addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"), QStringLiteral("crack"));
    addAnnotation(QStringLiteral("a2"), QStringLiteral("A2"), QStringLiteral("slag"));
    enableColumns({QStringLiteral("defectMaxPref")}, {0});
    QString maxName, commentName;
    {
        // The expected headings are read from the preferences, so the test follows a change of
        // their wording. The guard's scope ends before the export starts.
        Transaction guard(true);
        maxName = prefs()->annotationPrefs.cursorMeasPrefs.defectMaxPref.uiNameLong();
        commentName = prefs()->annotationPrefs.generalPrefs.comment(0)->uiNameLong();
    }
    bool ok = false;
    const QList<QStringList> rows = exportRows(&ok);
    EXPECT_TRUE(ok);
    // Seven header rows, 0 to 6 with the column headings last, and one row for each of the two
    // annotations make nine.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.at(0), (QStringList {QStringLiteral("#Data export from file"), QStringLiteral("N/A")}));
    EXPECT_EQ(rows.at(5), QStringList {QStringLiteral("#Annotation Table :")});
    EXPECT_EQ(rows.at(6), (QStringList {QStringLiteral("Name"), maxName, commentName}));
    // The box's maximum was not measured, so its cell reads "--". The cell is still written, which
    // keeps the comment under its own heading.
    EXPECT_EQ(rows.at(7), (QStringList {QStringLiteral("A1"), QStringLiteral("--"), QStringLiteral("crack")}));
    EXPECT_EQ(rows.at(8), (QStringList {QStringLiteral("A2"), QStringLiteral("--"), QStringLiteral("slag")}));
}

// With every column on, no heading repeats another: a reader finds each
// column by its name. The defect zone's extents and area say they are the
// zone's; the box's keep their names.
TEST_F(AnnotationCsv, EveryHeadingNamesOneColumn)
{
    addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"));
    QStringList all;
    {
        Transaction guard(true);
        config::Prefs::AnnotationPrefs& groups = prefs()->annotationPrefs;
        // The names are collected from the groups themselves, so a column item added to one of
        // them is tested without a change here.
        for (param::Param* group : std::initializer_list<param::Param*> {
                 &groups.generalPrefs, &groups.cursorPosPrefs, &groups.cursorMeasPrefs, &groups.defectZonePrefs }) {
            for (param::Param* child : group->children())
                if (dynamic_cast<config::Prefs::AnnotationPrefsItem*>(child))
                    all << child->objectName();
        }
    }
    enableColumns(all, {0, 1, 2, 3});
    const QList<QStringList> rows = exportRows();
    ASSERT_GE(rows.size(), 8);
    const QStringList headings = rows.at(6);
    // One box is exported, so row 7 is its row. It must have as many cells as there are headings,
    // or the values would stand under the wrong names.
    ASSERT_EQ(headings.size(), rows.at(7).size());
    for (const QString& heading : headings)
        EXPECT_EQ(headings.count(heading), 1) << heading.toStdString();
    for (const char* kept : { "Δ Scan", "Δ Index", "Δ Depth", "Area" })
        EXPECT_TRUE(headings.contains(QString::fromUtf8(kept))) << kept;
    for (const char* zone : { "Defect Zone Δ Scan", "Defect Zone Δ Index", "Defect Zone Δ Depth", "Defect Zone Area" })
        EXPECT_TRUE(headings.contains(QString::fromUtf8(zone))) << zone;
    // The zone's headings follow its limits, in the table's order.
    EXPECT_EQ(headings.indexOf(QString::fromUtf8("Defect Zone Δ Scan")), headings.indexOf(QStringLiteral("Scan 2")) + 1);
}

TEST_F(AnnotationCsv, WithoutColumnsEachRowHasOneEmptyCellAndOnlyBoxesHaveRows)
{
    addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"));
    // A Cartesian cursor in the same annotation list is not an annotation box and must add no row:
    // the count below is seven header rows plus one.
    addCursor(QStringLiteral("mark"), CT::Cartesian, mView->objectName(), 1, -1, {}, session()->annotations());
    enableColumns({});
    const QList<QStringList> rows = exportRows();
    ASSERT_EQ(rows.size(), 8);
    // The heading line still has its separator after "Name" when no column follows, and cellsOf
    // turns that into an empty second cell.
    EXPECT_EQ(rows.at(6), (QStringList {QStringLiteral("Name"), QString()}));
    EXPECT_EQ(rows.at(7), (QStringList {QStringLiteral("A1"), QString()}));
}

TEST_F(AnnotationCsv, ASessionWithoutAnnotationsGivesTheHeaderRowsOnly)
{
    enableColumns({QStringLiteral("generalTypePref")});
    bool ok = false;
    const QList<QStringList> rows = exportRows(&ok);
    // Having nothing to export is not a failure: the write still reports success.
    EXPECT_TRUE(ok);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(5), QStringList {QStringLiteral("#Annotation Table :")});
    EXPECT_EQ(rows.at(6).first(), QStringLiteral("Name"));
}

TEST_F(AnnotationCsv, ACommaInACommentKeepsTheColumns)
{
    addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"), QStringLiteral("a, b"));
    enableColumns({QStringLiteral("generalViewPref"), QStringLiteral("generalTypePref")}, {0});
    {
        Transaction guard;
        // The title is set after the annotation was created, so the view cell has to show the
        // title as it is at export time.
        mView->title()->setValue(BaseType<QString>(QStringLiteral("1: S-scan | C-Scan")));
    }
    const QList<QStringList> rows = exportRows();
    ASSERT_EQ(rows.size(), 8);
    // Without the escape the comma in "a, b" would split the comment and give five cells instead
    // of four.
    EXPECT_EQ(rows.at(7), (QStringList {QStringLiteral("A1"), QStringLiteral("1: S-scan | C-Scan"),
                              QStringLiteral("Box"), QStringLiteral("a, b")}));
}

TEST_F(AnnotationCsv, AnAnnotationDeletedDuringTheExportIsSkipped)
{
    AnnotationBox* first = addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"));
    addAnnotation(QStringLiteral("a2"), QStringLiteral("A2"));
    enableColumns({QStringLiteral("defectMinPref")});
    // The user deletes it once the progress dialog shows, after the names
    // were listed.
    OnShow deletion([&] {
        Transaction guard;
        session()->annotations()->removeChild(first);
    });
    // The dialog is created inside writeFile, out of the test's reach. A filter on the application
    // object sees its show event all the same.
    qApp->installEventFilter(&deletion);
    bool ok = false;
    const QList<QStringList> rows = exportRows(&ok);
    qApp->removeEventFilter(&deletion);
    // This proves the deletion took place during the export; if no dialog had been shown, both
    // boxes would have been written.
    EXPECT_EQ(deletion.shown, 1);
    EXPECT_TRUE(ok);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.at(7).first(), QStringLiteral("A2"));
    Transaction guard(true);
    EXPECT_EQ(session()->annotations()->count(), 1u);
}

// The document keeps the names of the annotations it exported, in the
// session's order.
TEST_F(AnnotationCsv, TheExportKeepsTheNamesOfItsAnnotations)
{
    // The boxes are added as a2 and then a1, so a list sorted by name would differ from the
    // session's order.
    addAnnotation(QStringLiteral("a2"), QStringLiteral("A2"));
    addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"));
    AnnotationTableCSVDoc doc(mWindow.get());
    EXPECT_TRUE(doc.annotationNames().isEmpty());
    EXPECT_TRUE(doc.writeFile(mDir.filePath(QStringLiteral("names.csv"))));
    // The kept names are the object names "a2" and "a1", not the short names shown in the table.
    EXPECT_EQ(doc.annotationNames(), (QStringList {QStringLiteral("a2"), QStringLiteral("a1")}));
}

// The annotation table's cells that carry a depth, walked on the reading
// walk's set-ups: the box's deepest echo, placed on the echo's sample of the
// echo's law as the box places it, is written as its depth down that law to
// the leaf's last digit.
TEST_F(AnnotationCsv, TheDepthCellsWriteTheEchoOnTheDigitisersAxis)
{
    enableColumns({QStringLiteral("defectDepthPref")});
    AnnotationBox* box = addAnnotation(QStringLiteral("a1"), QStringLiteral("A1"));
    // One box serves all set-ups; each round places its deepest echo anew and exports again.
    for (const readingwalk::WalkSetup& s : readingwalk::kSetups) {
        SCOPED_TRACE(s.name);
        const readingwalk::Echo e = readingwalk::prepare(sectorial(), s);
        int precision = 0;
        {
            Transaction guard;
            // The guard must end before the export, so that the new position is committed when the
            // document reads it.
            box->maxDepthValue()->calculateFromUTPos(e.sample, e.law);
            // The number of digits is taken from the leaf after the placing, and the expected text
            // below is formed with it.
            precision = box->maxDepthValue()->zUser()->uiLeaf()->precision();
            // The cursor's leaves hold single precision.
            EXPECT_FLOAT_EQ(float(box->maxDepthValue()->zUser()->uiLeaf()->variantValue().toDouble()), float(e.depth()));
        }
        const QList<QStringList> rows = exportRows();
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows.last().value(0), QStringLiteral("A1"));
        // The expected text starts from the echo's own depth, not from the value stored in the
        // box, so an error in placing or in formatting shows up here.
        EXPECT_EQ(rows.last().value(1), datatype::fixedText(e.depth(), precision) + QStringLiteral(" mm"));
    }
}

} // namespace
} // namespace sessiontest
