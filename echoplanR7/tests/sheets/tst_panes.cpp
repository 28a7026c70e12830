/*
 * Runs one sheet in the fixture's window and works on its panes: contents are set, split, swapped,
 * closed and dropped. Drops reach a pane as events or through loadMimeData() with hand-made bytes,
 * while two hooks of SheetDrag replace what would need a live desktop drag: the resolver answers
 * who started the drag, the runner what became of it. A pane shows its item inside a frame, so the
 * checks look through shownItem(). Each test starts with a single pane that holds the placeholder.
 */
#include "sheetfixture.h"

#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "echoplanR7/sheets/sheet.h"

#include "dorvutils/storedvariant.h"
#include "layout/layoutitemdrag.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace sheettest {
namespace {

class PaneTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        mSheet = new Sheet(mWindow.get(), QStringLiteral("Sheet 1"));
        mWindow->setCentralWidget(mSheet);
        mWindow->show();
        // Any non-null source: a drag of this program.
        SheetDrag::setSourceResolver([this](const QDropEvent&) -> QObject* { return mSource; });
    }
    EpChildSheet* root() { return mSheet->tree().rootSheet(); }
    static LayoutItem* shownItem(ChildSheet* pane)
    {
        auto* container = qobject_cast<LayoutContainer*>(pane->content());
        return container ? container->item() : pane->content();
    }
    // The context says f1 whatever the source is, so the refusal of a payload from f2 rests on
    // sourceFile alone.
    static QByteArray itemPayload(const QString& source, const QString& className)
    {
        LayoutItemDrag drag;
        drag.sourceFile = source;
        drag.className = className;
        drag.context.fileName = QStringLiteral("f1");
        return drag.toByteArray();
    }
    static QByteArray sourcePayload(const QString& source)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        zel::useStoredFormat(out);
        out << source;
        return bytes;
    }
    // The event is set to refused beforehand, so true can only mean that the pane itself accepted
    // it.
    bool dragEnters(ChildSheet* pane, const QMimeData& data)
    {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(Qt::IgnoreAction);
        event.ignore();
        QCoreApplication::sendEvent(pane, &event);
        return event.isAccepted();
    }
    // Needs an accepted dragEnters() before it, since Qt hands a drop to the widget that took the
    // entry.
    bool drops(ChildSheet* pane, const QMimeData& data)
    {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(pane, &event);
        return event.isAccepted();
    }

    Sheet* mSheet = nullptr;
    QObject mOther;
    // Read by the resolver at each call, so a test changes the drag's origin by assigning here;
    // null stands for a drag from another program.
    QObject* mSource = &mOther;
};

TEST_F(PaneTest, EveryContentIsFramedAndThePaneNamedAfterTheFrame)
{
    EXPECT_EQ(root()->objectName(), QStringLiteral("ChildSheet_LayoutContainer_LayoutItem"));
    ASSERT_NE(qobject_cast<LayoutFrame*>(root()->content()), nullptr);
    EXPECT_EQ(shownItem(root())->layoutClassName(), QStringLiteral("LayoutItemDefault"));
    // A bare item goes in and comes back framed; the pane's name speaks of container and item in
    // general and stays the same for another item.
    root()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
    EXPECT_NE(qobject_cast<LayoutFrame*>(root()->content()), nullptr);
    EXPECT_EQ(root()->objectName(), QStringLiteral("ChildSheet_LayoutContainer_LayoutItem"));
}

TEST_F(PaneTest, TheThreeFormatsAndTheirRefusals)
{
    QSignalSpy loads(root(), &ChildSheet::signalLoadLayout);
    struct Case
    {
        const char* what;
        QString format;
        QByteArray bytes;
        bool taken;
        const char* shownClass;
    };
    LayoutDrag missing;
    missing.sourceFile = QStringLiteral("f1");
    missing.layoutFile = mDir.filePath(QStringLiteral("no such layout.xml"));
    LayoutDrag stored;
    stored.sourceFile = QStringLiteral("f1");
    stored.context.fileName = QStringLiteral("f1");
    QByteArray truncated = itemPayload(QStringLiteral("f1"), QStringLiteral("TestItem"));
    truncated.chop(7);
    // Written field by field up to a count of 2^31-1 with no entries behind it; the reader has to
    // refuse it instead of relying on the number.
    QByteArray hugeCount;
    {
        QDataStream out(&hugeCount, QIODevice::WriteOnly);
        zel::useStoredFormat(out);
        out << QStringLiteral("f1") << QStringLiteral("TestItem") << qint32(0) << qint32(-1) << qint32(0)
            << QStringLiteral("TestItem") << qint32(0) << true << qint32(-1) << qint32(-1) << qint32(0x7fffffff);
    }
    // The rows share one root pane, so their order matters. The refusals come first, while the
    // placeholder still shows. Moved content is taken but changes nothing here, as the swap
    // belongs to the pane that started the drag. The stored layout comes last and raises
    // signalLoadLayout; the TestItem it shows is the one left by the row before.
    const Case cases[] = {
        { "missing layout file", QLatin1String(LayoutDrag::mimeType), missing.toByteArray(), false, "LayoutItemDefault" },
        { "damaged layout", QLatin1String(LayoutDrag::mimeType), QByteArray("\x00\x00", 2), false, "LayoutItemDefault" },
        { "unknown class", QStringLiteral("application/x-itemlayout-new"), itemPayload(QStringLiteral("f1"), QStringLiteral("Nope")), false, "LayoutItemDefault" },
        { "empty class", QStringLiteral("application/x-itemlayout-new"), itemPayload(QStringLiteral("f1"), QString()), false, "LayoutItemDefault" },
        { "truncated item", QStringLiteral("application/x-itemlayout-new"), truncated, false, "LayoutItemDefault" },
        { "count 2^31-1", QStringLiteral("application/x-itemlayout-new"), hugeCount, false, "LayoutItemDefault" },
        { "moved content", QStringLiteral("application/x-itemlayout"), sourcePayload(QStringLiteral("f1")), true, "LayoutItemDefault" },
        { "new item", QStringLiteral("application/x-itemlayout-new"), itemPayload(QStringLiteral("f1"), QStringLiteral("TestItem")), true, "TestItem" },
        { "stored layout", QLatin1String(LayoutDrag::mimeType), stored.toByteArray(), true, "TestItem" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData data;
        data.setData(c.format, c.bytes);
        EXPECT_EQ(root()->loadMimeData(&data), c.taken);
        EXPECT_EQ(shownItem(root())->layoutClassName(), QString::fromLatin1(c.shownClass));
    }
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.at(0).at(2).value<StLayoutContext>().fileName, QStringLiteral("f1"));
    // A layout deleted since it was offered says so; the other refusals are
    // not the user's doing and stay log lines.
    ASSERT_EQ(mMessages.size(), 1);
    EXPECT_EQ(mMessages[0].text,
              QStringLiteral("Unable to load layout: The file %1 no longer exists.").arg(missing.layoutFile));
    EXPECT_EQ(mMessages[0].title, QStringLiteral("Unable to load layout"));
    EXPECT_EQ(mMessages[0].icon, QMessageBox::Warning);
}

TEST_F(PaneTest, OnlyDragsOfThisProgramAndThisFileAreTaken)
{
    QMimeData data;
    data.setData(QStringLiteral("application/x-itemlayout-new"), itemPayload(QStringLiteral("f1"), QStringLiteral("TestItem")));
    QMimeData otherFile;
    otherFile.setData(QStringLiteral("application/x-itemlayout-new"), itemPayload(QStringLiteral("f2"), QStringLiteral("TestItem")));
    EXPECT_FALSE(dragEnters(root(), otherFile));
    mSource = nullptr;
    EXPECT_FALSE(dragEnters(root(), data));
    // An entry taken, then a drop without source: refused by the drop itself.
    mSource = &mOther;
    EXPECT_TRUE(dragEnters(root(), data));
    mSource = nullptr;
    EXPECT_FALSE(drops(root(), data));
    EXPECT_EQ(shownItem(root())->layoutClassName(), QStringLiteral("LayoutItemDefault"));
    mSource = &mOther;
    EXPECT_TRUE(dragEnters(root(), data));
    EXPECT_TRUE(drops(root(), data));
    EXPECT_EQ(shownItem(root())->layoutClassName(), QStringLiteral("TestItem"));
}

TEST_F(PaneTest, TheDragStartsAtTheDistanceWithTheLeftButton)
{
    QApplication::setStartDragDistance(10);
    int drags = 0;
    // Takes the place of the nested drag loop, which would wait for a real mouse. The empty result
    // names no target, so no contents are swapped.
    SheetDrag::setRunner([&drags](QDrag& drag) {
        ++drags;
        EXPECT_TRUE(drag.mimeData()->hasFormat(QStringLiteral("application/x-itemlayout")));
        return SheetDrag::Result();
    });
    auto press = [this] {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(root(), &e);
    };
    auto move = [this](int x, int y, Qt::MouseButtons buttons) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(root(), &e);
    };
    press();
    // Distance counts as the sum of both axes: 4 + 5 = 9 stays under 10, 6 + 4 = 10 reaches it.
    // The move without a button in between starts nothing, yet the press stays on record, since
    // the last move needs no new one.
    move(4, 5, Qt::LeftButton);
    EXPECT_EQ(drags, 0);
    move(6, 4, Qt::NoButton);
    EXPECT_EQ(drags, 0);
    move(6, 4, Qt::LeftButton);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(mWindow->draggableImageFiles().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(mWindow->draggableImageFiles().first()));
    // The mask keeps the read bits of group and others; an empty result means that neither can
    // read the drag's image.
    EXPECT_EQ(QFileInfo(mWindow->draggableImageFiles().first()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
        QFile::Permissions());
}

TEST_F(PaneTest, ADragOntoAnotherPaneSwapsTheContents)
{
    root()->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0"), QStringLiteral("first")));
    // Splitting hands the content to the first child and gives the second a placeholder, so after
    // the swap the checks below find the two exchanged.
    root()->split(Qt::Horizontal);
    auto* left = static_cast<EpChildSheet*>(root()->firstChild());
    auto* right = static_cast<EpChildSheet*>(root()->secondChild());
    // Reports a drop on right without sending one; the swap is then made by the dragging pane once
    // the runner returns. The move of 20 pixels exceeds Qt's default start distance of 10.
    SheetDrag::setRunner([right](QDrag&) { return SheetDrag::Result{ Qt::CopyAction, right }; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(left, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(left, &move);
    EXPECT_EQ(shownItem(left)->layoutClassName(), QStringLiteral("LayoutItemDefault"));
    EXPECT_EQ(shownItem(right)->title(), QStringLiteral("first"));
}

TEST_F(PaneTest, CloseGivesThePlaceholderAndASecondCloseRemovesThePane)
{
    root()->split(Qt::Vertical);
    auto* second = static_cast<EpChildSheet*>(root()->secondChild());
    second->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
    // The first close swaps the item for the placeholder and keeps the pane; closing a placeholder
    // removes the pane, after which second must not be used again. The root, as the last pane,
    // stays and keeps its placeholder.
    second->closeContent();
    EXPECT_EQ(mSheet->paneCount(), 2);
    EXPECT_EQ(shownItem(second)->layoutClassName(), QStringLiteral("LayoutItemDefault"));
    second->closeContent();
    EXPECT_EQ(mSheet->paneCount(), 1);
    root()->closeContent();
    EXPECT_EQ(shownItem(root())->layoutClassName(), QStringLiteral("LayoutItemDefault"));
}

TEST_F(PaneTest, ClosingAFileClosesOnlyItsPanes)
{
    root()->split(Qt::Horizontal);
    auto* left = static_cast<EpChildSheet*>(root()->firstChild());
    auto* right = static_cast<EpChildSheet*>(root()->secondChild());
    left->setContent(testItem(QStringLiteral("f1"), QStringLiteral("v0")));
    right->setContent(testItem(QStringLiteral("f2"), QStringLiteral("v0")));
    // Sent by hand, with no file really closing; the id decides which panes are emptied, so right
    // keeps its content.
    emit mWindow->signalFileAboutToBeClosed(QStringLiteral("f1"));
    EXPECT_EQ(shownItem(left)->layoutClassName(), QStringLiteral("LayoutItemDefault"));
    EXPECT_EQ(shownItem(right)->layoutClassName(), QStringLiteral("TestItem"));
}

} // namespace
} // namespace sheettest
