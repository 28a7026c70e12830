// The summary page of an open file: its sections, line formats, escaping,
// refresh cycle, and the probe, wedge and scan blocks.
#include "layout/summary/layoutitemsummary.h"

#include "config/tests/filefixture.h"

#include "config/configanalysis.h"
#include "config/inspection/dateofrecording.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/filtersselections.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/leaf.h"
#include "paramsys/prefs.h"
#include "ylib/uipalettes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace {

using zel::param::Transaction;

// The corner └, set before a line that closes its branch.
const QChar last(0x2514);
// The branch ├, set before a line that leaves its branch open.
const QChar middle(0x251C);
// The plain text shows the page's non-breaking spaces as spaces.
const QChar space(0x20);

// Holds one item that stays hidden unless a test shows it, so the page is rebuilt when lines() or
// the test itself grabs the item.
class Summary : public filetest::FileFixture
{
protected:
    void SetUp() override
    {
        filetest::FileFixture::SetUp();
        zel::gui::initUiPalettes();
        mItem = std::make_unique<LayoutItemSummary>();
        mItem->resize(500, 700);
    }
    void TearDown() override
    {
        // The item is destroyed before the base class tears down, the reverse of the order in
        // SetUp, so it does not outlive the files it may show.
        mItem.reset();
        filetest::FileFixture::TearDown();
    }
    // The page as painted now, one entry per line.
    QStringList lines()
    {
        // Pending events go first, so that an update still in the queue has reached the item. The
        // grab then makes it paint even while hidden, and painting is what rebuilds the text; the
        // picture itself is thrown away.
        QCoreApplication::processEvents();
        mItem->grab();
        // Splitting an empty text gives a list with one empty string, not an empty list. That is
        // what the page without a file is compared with.
        return mItem->textEdit()->toPlainText().split(QLatin1Char('\n'));
    }
    // The plain-text form of what treeLine() produces as HTML: mark, space, text.
    static QString tree(QChar mark, const QString& text) { return QString(mark) + space + text; }
    static QString contents(zel::param::Param* parent, const char* name)
    {
        // Expected texts are read from the leaf as the interface formats them, so they follow the
        // unit system instead of being written out in the tests.
        Transaction guard(true);
        // The cast is not checked at run time: the name has to be that of a child that is a Leaf.
        auto* leaf = static_cast<zel::param::Leaf*>((*parent)[QString::fromLatin1(name)]);
        return leaf->uiLeaf()->contentsString();
    }
    static zel::config::Probe* firstProbe(zel::config::File* file)
    {
        // Needs a file whose probe list is not empty, as the ones from newFile() are in these
        // tests.
        Transaction guard(true);
        return file->config()->probes()->at(0);
    }
    std::unique_ptr<LayoutItemSummary> mItem;
};

TEST_F(Summary, PageOfALiveFile)
{
    EXPECT_EQ(lines(), QStringList { QString() });

    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    mItem->setFile(file);
    // Lines are found by their heading and then by their distance from it. value() returns an
    // empty string past the end, so a page that is too short fails a comparison instead of reading
    // out of range.
    const QStringList page = lines();
    const int name = page.indexOf(QStringLiteral("File Name"));
    ASSERT_GE(name, 0) << page.join('\n').toStdString();
    EXPECT_EQ(page.value(name + 1), tree(last, QStringLiteral("weld.utcfg")));
    const int inspection = page.indexOf(QStringLiteral("Inspection"), name);
    ASSERT_GT(inspection, name);
    // Live: the frame size closes the section, no date.
    EXPECT_EQ(page.value(inspection + 1),
        tree(last, contents(file->config()->inspection(), "frameSize") + QStringLiteral(" per frame")));
    // The next heading right after the frame size shows that the section has no second line, and
    // so no date.
    EXPECT_EQ(page.value(inspection + 2), QStringLiteral("Part"));
    EXPECT_TRUE(page.value(inspection + 3).startsWith(tree(last, QStringLiteral("Velocity ( LW: "))));
    // Time-based: no encoder section.
    EXPECT_EQ(page.indexOf(QStringLiteral("Encoder")), -1);
    const int probes = page.indexOf(QStringLiteral("Probe / Wedge"));
    // indexOf() compares whole lines, so this finds the heading and not the "Scan 1 (" line below
    // it.
    const int scans = page.indexOf(QStringLiteral("Scan"));
    EXPECT_GT(probes, inspection);
    EXPECT_GT(scans, probes);
    // The mark is left open here, since it depends on whether the probe has a model; the probe
    // block test checks both forms.
    EXPECT_TRUE(page.value(probes + 1).contains(QStringLiteral("Probe 1 (")));
    EXPECT_TRUE(page.value(scans + 1).startsWith(tree(last, QStringLiteral("Scan 1 ("))));

    {
        // The transaction has to end before the page is read again. The file is not set a second
        // time, so the new section comes from the item following the change.
        Transaction guard;
        file->config()->encoders()->setup()->setValue(zel::enums::Encoder::Setup::ScanAndIndexAxes);
    }
    const QStringList encoded = lines();
    const int encoder = encoded.indexOf(QStringLiteral("Encoder"));
    ASSERT_GT(encoder, 0);
    EXPECT_TRUE(encoded.value(encoder + 1).startsWith(tree(last, QStringLiteral("2D Encoded ( Expected File Size : "))))
        << encoded.value(encoder + 1).toStdString();

    // The view record names the file.
    StViewInfo view;
    mItem->saveViewInfo(&view);
    EXPECT_EQ(view.className, QStringLiteral("LayoutItemSummary"));
    EXPECT_EQ(view.scanId, 0);
}

TEST_F(Summary, LoadsTheFileOfTheContextOrTheRecord)
{
    zel::config::File* first = newFile(QStringLiteral("first.utcfg"));
    zel::config::File* second = newFile(QStringLiteral("second.utcfg"));
    StViewInfo view;
    // The record refers to a file by its objectName, not by a path.
    view.fileName = first->objectName();
    mItem->loadViewInfo(&view, StLayoutContext());
    EXPECT_EQ(mItem->file(), first);
    StLayoutContext context;
    context.fileName = second->objectName();
    // The record still names the first file, so getting the second shows that a name in the
    // context goes before the one in the record.
    mItem->loadViewInfo(&view, context);
    EXPECT_EQ(mItem->file(), second);
    EXPECT_EQ(mItem->fileId(), second->objectName());
    // A file that is not open changes nothing.
    view.fileName = QStringLiteral("closed");
    // With an empty context the record decides again. Its name matches no open file, so the second
    // file stays.
    mItem->loadViewInfo(&view, StLayoutContext());
    EXPECT_EQ(mItem->file(), second);
    EXPECT_TRUE(lines().contains(tree(last, QStringLiteral("second.utcfg"))));
}

TEST_F(Summary, TextsFromTheFileShowLiterally)
{
    // A new file that was never saved has no path.
    zel::config::File* unsaved = addFile(QStringLiteral("unsaved"));
    mItem->setFile(unsaved);
    EXPECT_TRUE(lines().contains(tree(last, QStringLiteral("<New File>"))));
    // The plain text alone would not tell whether the angle brackets were escaped, so the HTML is
    // checked too.
    EXPECT_TRUE(mItem->textEdit()->toHtml().contains(QStringLiteral("&lt;New File&gt;")));

    // A file name and a probe model that are valid markup: if either went into the page unescaped,
    // the text document would read it as an image or as bold type.
    const QString hostile = QStringLiteral("<img src=\"x.png\">.utcfg");
    zel::config::File* file = newFile(hostile);
    {
        Transaction guard;
        firstProbe(file)->model()->setValue(QStringLiteral("<b>x</b>"));
    }
    mItem->setFile(file);
    QElapsedTimer timer;
    // The limit covers the events and one paint of the page.
    timer.start();
    const QStringList page = lines();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(page.contains(tree(last, hostile))) << page.join('\n').toStdString();
    EXPECT_TRUE(page.contains(tree(last, QStringLiteral("Model ( <b>x</b> )"))));
    const QString html = mItem->textEdit()->toHtml();
    // Escaped text comes back from toHtml() as "&lt;img", so a raw tag here would mean that the
    // name had been taken for markup.
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>x")));
}

TEST_F(Summary, RebuildsOnlyWhenPaintedAndOncePerTransaction)
{
    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    mItem->setFile(file);
    // Builds the page once, so that the count below starts from a settled state.
    lines();
    const int built = mItem->rebuildCount();
    {
        Transaction guard;
        // Ten changes in one transaction, with "model 9" as the last value. They may cost one
        // rebuild in all.
        for (int i = 0; i < 10; ++i)
            firstProbe(file)->model()->setValue(QStringLiteral("model %1").arg(i));
    }
    // Events alone leave the count as it is, because nothing has painted the hidden item yet. The
    // rebuild comes with the grab in lines().
    QCoreApplication::processEvents();
    EXPECT_EQ(mItem->rebuildCount(), built);
    const QStringList page = lines();
    EXPECT_EQ(mItem->rebuildCount(), built + 1);
    EXPECT_TRUE(page.contains(tree(last, QStringLiteral("Model ( model 9 )"))));

    // The unit system: rebuilt with the new units.
    const QString metric = contents(file->config()->part(), "longWaveVelocity");
    {
        Transaction guard;
        zel::param::Prefs::systemPrefs()->unitSystem().setValue(zel::enums::Prefs::UnitSystem::Imperial);
    }
    const QString imperial = contents(file->config()->part(), "longWaveVelocity");
    // If both unit systems gave the same text, finding it on the page below would prove nothing.
    ASSERT_NE(metric, imperial);
    const QStringList converted = lines();
    // One more than after the model change: switching the unit system costs a single rebuild as
    // well.
    EXPECT_EQ(mItem->rebuildCount(), built + 2);
    const int part = converted.indexOf(QStringLiteral("Part"));
    EXPECT_TRUE(converted.value(part + 1).contains(imperial)) << converted.value(part + 1).toStdString();
}

TEST_F(Summary, ErrorLinesComeFirst)
{
    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    mItem->setFile(file);
    // Paints the page while the file has no error, so the red line below stems from the added
    // probes.
    lines();
    // Painted inside the transaction that holds too many probes, before
    // its end rolls them back: the list's red line with its reason first,
    // the probe blocks still shown.
    Transaction guard;
    zel::config::ProbeList* probes = file->config()->probes();
    // With the probe of the new file this makes at least eight.
    for (int i = 0; i < 7; ++i)
        probes->addNamedChild(QStringLiteral("extra%1").arg(i), zel::config::ProbeMono::staticClassName());
    // The transaction is still open, so the update is asked for directly and does not wait for its
    // end.
    mItem->callUpdate();
    mItem->grab();
    const QString html = mItem->textEdit()->toHtml();
    const QStringList page = mItem->textEdit()->toPlainText().split(QLatin1Char('\n'));
    int probeLine = -1;
    // The prefix " ! Probe: " is 10 characters long. A line of more than 12 therefore has at least
    // three characters of reason after it, and a bare prefix does not count. The loop stops at the
    // first match.
    for (int i = 0; i < page.size() && probeLine < 0; ++i)
        if (page[i].startsWith(QStringLiteral(" ! Probe: ")) && page[i].size() > 12)
            probeLine = i;
    EXPECT_GE(probeLine, 0) << page.join('\n').toStdString();
    // A missing "File Name" heading would give -1 and fail here too, since a found probeLine is at
    // least 0.
    EXPECT_LT(probeLine, page.indexOf(QStringLiteral("File Name")));
    // The line is written with #FF3333, but toHtml() writes the colours of the document in lower
    // case.
    EXPECT_TRUE(html.contains(QStringLiteral("#ff3333"), Qt::CaseInsensitive));
    EXPECT_GT(page.indexOf(QStringLiteral("Probe / Wedge")), 0);
}

TEST_F(Summary, LineFormats)
{
    struct Case
    {
        QString line;
        QString expected;
    };
    const QString text = QStringLiteral("a<b>&");
    // The ampersand is escaped once: "&" turns into "&amp;", while the "&lt;" made from "<" is not
    // escaped again.
    const QString escaped = QStringLiteral("a&lt;b&gt;&amp;");
    // The lines are made while the array is filled, so the warning line in it has the colour of
    // the palette in force before the switch further down.
    const Case cases[] = {
        { LayoutItemSummary::errorLine(text),
            QStringLiteral("<font color=\"#FF3333\"><B>&nbsp;!&nbsp;%1</B></font><br>").arg(escaped) },
        { LayoutItemSummary::headingLine(text), QStringLiteral("<big><font color='#AAAAAA'>%1</font></big><br>").arg(escaped) },
        { LayoutItemSummary::treeLine(true, text), QString(last) + QStringLiteral("&nbsp;%1<br>").arg(escaped) },
        { LayoutItemSummary::treeLine(false, text), QString(middle) + QStringLiteral("&nbsp;%1<br>").arg(escaped) },
        { LayoutItemSummary::subTreeLine(true, text),
            QStringLiteral("&nbsp;&nbsp;&nbsp;") + last + QStringLiteral("&nbsp;<i>%1</i><br>").arg(escaped) },
        { LayoutItemSummary::warningLine(text),
            QStringLiteral("<font color=\"#FFFF00\">&nbsp;!&nbsp;%1</font><br>").arg(escaped) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected);
    {
        Transaction guard;
        zel::param::Prefs::systemPrefs()->uiPalette().setValue(zel::enums::Prefs::UIPalette::HighContrast);
    }
    // The same text gets a darker yellow, #CCCC00 in place of #FFFF00. The function looks up the
    // palette at each call.
    EXPECT_EQ(LayoutItemSummary::warningLine(text),
        QStringLiteral("<font color=\"#CCCC00\">&nbsp;!&nbsp;%1</font><br>").arg(escaped));
}

TEST_F(Summary, ProbeAndWedgeBlocks)
{
    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    zel::config::Probe* probe = firstProbe(file);
    // Reduces a block to its tree marks, so that its shape can be compared without the texts
    // between them.
    auto marks = [](const QString& html) {
        QString found;
        for (QChar c : html)
            if (c == last || c == middle)
                found += c;
        return found;
    };
    // Stays open to the end of the test. The section functions read the parameters directly, so
    // each block shows the values set just before it, without a paint.
    Transaction guard;
    // The title expected below says "1D", which holds for this user type.
    ASSERT_EQ(probe->userType()->value().toInt(), 0);
    // No wedge, no model.
    QString block = LayoutItemSummary::probeSection(probe, 1, false);
    // Both lines close their branch: the probe, and the wedge line one step further in.
    EXPECT_EQ(marks(block), QString(last) + last);
    EXPECT_TRUE(block.startsWith(QString(last) + QStringLiteral("&nbsp;Probe 1 ( 1D, ")));
    EXPECT_TRUE(block.endsWith(QString(last) + QStringLiteral("&nbsp;<i>No Wedge</i><br>")));

    probe->wedge()->wedgeType()->setValue(zel::enums::Wedge::Type::Angular);
    block = LayoutItemSummary::probeSection(probe, 1, false);
    EXPECT_EQ(marks(block), QString(last) + last);
    EXPECT_TRUE(block.contains(QString(last) + QStringLiteral("&nbsp;<i>Wedge 1 ( Angular, ")));

    probe->model()->setValue(QStringLiteral("P1"));
    probe->wedge()->model()->setValue(QStringLiteral("W1"));
    block = LayoutItemSummary::probeSection(probe, 1, false);
    // In order: the probe line, its model, the wedge line, the model of the wedge. Each title now
    // has a line after it and so changes from └ to ├.
    EXPECT_EQ(marks(block), QString(middle) + last + middle + last);
    EXPECT_TRUE(block.contains(QString(last) + QStringLiteral("&nbsp;Model ( P1 )<br>")));
    EXPECT_TRUE(block.contains(QString(last) + QStringLiteral("&nbsp;<i>Model ( W1 )</i>")));
    // Without a number the number is left out.
    EXPECT_TRUE(LayoutItemSummary::probeSection(probe, -1, false).contains(QStringLiteral("Probe  ( 1D")));

    // A mono-element probe shows the refracted angle and the X offset.
    auto* mono = static_cast<zel::config::Probe*>(
        file->config()->probes()->addNamedChild(QStringLiteral("mono"), zel::config::ProbeMono::staticClassName()));
    ASSERT_TRUE(mono->isMono());
    mono->wedge()->wedgeType()->setValue(zel::enums::Wedge::Type::Angular);
    // The wedge block can be built without its probe block, and 2 is the number shown in its
    // title.
    block = LayoutItemSummary::wedgeSection(mono->wedge(), 2, false);
    EXPECT_TRUE(block.contains(QStringLiteral("<i>Wedge 2 ( Angular, ")));
    EXPECT_TRUE(block.contains(QStringLiteral("Refracted Angle"))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("X Offset")));
    // The cut angle is absent: for a mono-element probe the refracted angle stands in its place.
    // Its name is taken from the parameter, not spelled out.
    EXPECT_FALSE(block.contains(probe->wedge()->cutAngle()->uiNameShort()));
}

TEST_F(Summary, ScanBlocks)
{
    zel::config::File* file = newFile(QStringLiteral("weld.utcfg"));
    Transaction guard;
    zel::config::ScanList* scans = file->config()->scans();
    zel::config::Scan* sectorial = scans->at(0);
    // The title and the angle line checked below belong to a scan of type 0, so another default
    // scan has to stop the test here.
    ASSERT_EQ(sectorial->scanType()->value().toInt(), 0);
    const QString block = LayoutItemSummary::scanSection(sectorial, 1);
    // "( user type, focalisation focal distance )".
    EXPECT_TRUE(block.startsWith(LayoutItemSummary::treeLine(true,
        QStringLiteral("Scan 1 ( %1, %2 %3 )")
            .arg(contents(sectorial, "userType"), contents(sectorial, "focalisation"), contents(sectorial, "focalDistance")))))
        << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("<i>Angle ( Start ")));
    EXPECT_TRUE(block.contains(QStringLiteral("<i>Elements Used ( TX ")));
    EXPECT_TRUE(block.contains(QString(middle) + QStringLiteral("&nbsp;<i>Path ( Start ")));

    // The class name passed in has to match the cast, which is not checked at run time.
    auto* linear = static_cast<zel::config::LScan*>(scans->addNamedChild(QStringLiteral("linear"), QStringLiteral("config::LScan")));
    linear->doubleResolution()->setValue(true);
    const QString lblock = LayoutItemSummary::scanSection(linear, 2);
    // Two values here against three for the sectorial scan: the title of a linear scan leaves out
    // the focalisation.
    EXPECT_TRUE(lblock.startsWith(LayoutItemSummary::treeLine(true, QStringLiteral("Scan 2 ( %1, %2 )")
        .arg(contents(linear, "userType"), contents(linear, "focalDistance")))));
    EXPECT_TRUE(lblock.contains(QStringLiteral(", Double Resolution )")));
    // Singular for the linear scan, where the sectorial one has "Elements Used".
    EXPECT_TRUE(lblock.contains(QStringLiteral("<i>Element Used ( TX ")));

    // TOFD: the title and the path, then the filter lines.
    auto* probes = file->config()->probes();
    // The scan names its two probes by these strings, so the probes are added before the names are
    // set.
    probes->addNamedChild(QStringLiteral("tx"), zel::config::ProbeMono::staticClassName());
    probes->addNamedChild(QStringLiteral("rx"), zel::config::ProbeMono::staticClassName());
    auto* tofd = static_cast<zel::config::Scan*>(scans->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
    tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
    tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
    const QString tblock = LayoutItemSummary::scanSection(tofd, 3);
    const QString title = LayoutItemSummary::treeLine(true, QStringLiteral("Scan 3 ( %1 )").arg(contents(tofd, "userType")));
    // The path follows the title directly, without an angle or element line between them.
    EXPECT_TRUE(tblock.startsWith(title + QStringLiteral("&nbsp;&nbsp;&nbsp;") + middle + QStringLiteral("&nbsp;<i>Path ( Start ")))
        << tblock.toStdString();
    // Without filter selections the path line ends the block and keeps its ├.
    if (tofd->gain().filtersSelections()->children().isEmpty()) {
        // Two line breaks are the title and the path.
        EXPECT_EQ(tblock.count(QStringLiteral("<br>")), 2);
    }
    EXPECT_FALSE(tblock.contains(QStringLiteral("Angle (")));
    EXPECT_FALSE(tblock.contains(QStringLiteral("Used (")));
}

// A recorded file's date reads in the order the preferences choose, as the
// report's header does, and a change of the order rebuilds the page.
TEST_F(Summary, TheRecordingDateFollowsTheDateFormat)
{
    zel::config::File* file = newFile(QStringLiteral("recorded.utcfg"));
    // Day 4, month 3 and year 2026 are all different, so a wrong order cannot pass by chance.
    const QDateTime recorded(QDate(2026, 3, 4), QTime(5, 6, 7));
    {
        Transaction guard;
        // Marks the file as recorded. The page of a live file has no date line.
        file->config()->analysis()->setValue(true);
        file->dateOfRecording()->setValue(zel::datatype::DateTime(recorded));
    }
    mItem->setFile(file);
    using Format = zel::enums::Prefs::DateFormat;
    const struct
    {
        Format::E format;
        const char* date;
    } orders[] = {
        { Format::DDMMYY, "04-03-2026 05:06:07" },
        { Format::MMDDYY, "03-04-2026 05:06:07" },
        { Format::YYMMDD, "2026-03-04 05:06:07" },
    };
    // The file is set once, before the loop. Later rounds get their new date through the change of
    // the preference alone.
    for (const auto& o : orders) {
        SCOPED_TRACE(o.date);
        {
            Transaction guard;
            zel::param::Prefs::systemPrefs()->dateFormat().setValue(Format::Value(o.format));
        }
        const QStringList page = lines();
        const int inspection = page.indexOf(QStringLiteral("Inspection"), page.indexOf(QStringLiteral("File Name")));
        ASSERT_GT(inspection, 0) << page.join('\n').toStdString();
        // The date is the second line of the section and closes it, after the frame size.
        EXPECT_EQ(page.value(inspection + 2), tree(last, QStringLiteral("Date: ") + QLatin1String(o.date)));
    }
}

} // namespace

TEST_F(Summary, APictureReplacesThePageAndShrinksToIt)
{
    lines();
    // The item is shown and its events handled before the size of the text area is taken, since
    // the expected picture sizes are worked out from it.
    mItem->show();
    QCoreApplication::processEvents();
    QTextEdit* edit = mItem->textEdit();
    const QSize page = edit->size();
    // Keeps the sizes derived from the width well above zero and the 10 by 10 picture well inside
    // the page.
    ASSERT_GT(page.width(), 100);
    struct Case
    {
        QSize image;
        QSize shown;
    };
    // A margin of 12 pixels each way. On a page of 500 by 700 the limit is 488 by 688, and 4000 by
    // 1000 shrinks to 488 by 122 with its proportions kept.
    const QSize wide = QSize(4000, 1000).scaled(page - QSize(12, 12), Qt::KeepAspectRatio);
    // On the same page the second picture is 489 by 20 and becomes 488 by 19, as the height is
    // rounded down; the third is 488 by 20 and stays.
    const Case cases[] = {
        { { 4000, 1000 }, wide },
        // As wide as the page less 11: shrunk too; one pixel narrower: kept.
        { { page.width() - 11, 20 }, QSize(page.width() - 11, 20).scaled(page - QSize(12, 12), Qt::KeepAspectRatio) },
        { { page.width() - 12, 20 }, { page.width() - 12, 20 } },
        { { 10, 10 }, { 10, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image.width());
        // Each round writes the same path again, so a picture kept from the round before would
        // show up with the wrong size.
        const QString picture = path(QStringLiteral("picture.png"));
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(picture));
        edit->setPlainText(QStringLiteral("before"));
        mItem->showPicture(picture);
        // The picture is looked up in the document under a fixed URL, and the size of that stored
        // image is compared. Without such a resource the image would be null and its size 0 by 0.
        const QImage shown = edit->document()
                                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("mydata://preview.png")))
                                 .value<QImage>();
        EXPECT_EQ(shown.size(), c.shown);
        // One image and nothing else.
        EXPECT_EQ(edit->toPlainText(), QString(QChar::ObjectReplacementCharacter));
        EXPECT_TRUE(edit->toHtml().contains(QStringLiteral("mydata://preview.png")));
    }
    // A missing picture empties the page and breaks nothing.
    mItem->showPicture(path(QStringLiteral("none.png")));
    EXPECT_FALSE(edit->toPlainText().contains(QStringLiteral("before")));
}
