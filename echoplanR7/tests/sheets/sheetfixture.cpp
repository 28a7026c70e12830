/*
 * Builds and takes down the surroundings of a sheet test, and gives the test item a record it can
 * load and save. SetUp registers the item classes, routes message boxes and dialogs to members of
 * the fixture, then opens the file and makes the window that shows it. TearDown starts from the
 * window and its pending deletions, goes on to the hooks and ends with the factories.
 */
#include "sheetfixture.h"

#include "echoplanR7/sheets/sheetactions.h"
#include "echoplanR7/sheets/sheetclasses.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

namespace sheettest {

bool TestItem::sAllowClose = true;
int TestItem::sLoaded = 0;

TestItem::TestItem(QWidget* parent)
    : LayoutItem(parent)
{
    mClassName = QStringLiteral("TestItem");
    mContainerClassName = QStringLiteral("LayoutFrame");
    mTitle = QStringLiteral("Test");
    setMinimumSize(20, 20);
}

void TestItem::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    LayoutItem::loadViewInfo(viewInfo, context);
    ++sLoaded;
    // The walk does not stop at a match, so with nested sheets the outermost decides; with no
    // sheet above, the flag keeps its value.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (p->inherits("Sheet"))
            mLoadedWithUpdates = p->updatesEnabled();
    // The context's file wins; the record's is used when the context names none.
    mFileId = context.fileName.isEmpty() ? viewInfo->fileName : context.fileName;
    if (!viewInfo->options.isNull())
        mViewId = viewInfo->options.documentElement().attribute(QStringLiteral("view"));
}

void TestItem::saveViewInfo(StViewInfo* viewInfo)
{
    LayoutItem::saveViewInfo(viewInfo);
    viewInfo->fileName = mFileId;
    QDomDocument doc(QStringLiteral("options"));
    QDomElement root = doc.createElement(QStringLiteral("options"));
    root.setAttribute(QStringLiteral("view"), mViewId);
    doc.appendChild(root);
    viewInfo->options = doc;
    if (mCursorRing) {
        auto* cursor = new StCursorInfo;
        cursor->type = 0;
        cursor->id = 4242;
        viewInfo->cursors.append(cursor);
        viewInfo->dataCursor = 4242;
        viewInfo->noDataCursor = false;
    }
}

void SheetFixture::SetUp()
{
    PanelFixture::SetUp();
    LayoutItemFactory::Init();
    LayoutContainerFactory::Init();
    registerSheetClasses();
    LayoutItemFactory::Register<TestItem>(QStringLiteral("TestItem"));
    // Statics outlive a test, so what an earlier one left in them is cleared here.
    TestItem::sAllowClose = true;
    TestItem::sLoaded = 0;
    zel::gui::MessageBox::setMessageRecorder(
        [this](const zel::gui::MessageBox::Recorded& m) { mMessages.append(m); });
    // mAnswer is read when the question comes, so a test can change it between two questions.
    zel::gui::MessageBox::setQuestionHook(
        [this](const QString& text, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton def) {
            mQuestions << text;
            mDefaults << def;
            return mAnswer;
        });
    zel::gui::DialogProvider::setInstance(&mDialogs);
    mFile = openFile(QStringLiteral("f1"));
    mWindow.reset(makeWindow());
}

void SheetFixture::TearDown()
{
    mWindow.reset();
    // Panes waiting in deleteLater have to go while the factories and hooks are still in place.
    deliverDeletes();
    SheetDrag::setRunner({});
    SheetDrag::setSourceResolver({});
    // The provider and the two hooks below refer to this fixture, which is about to be destroyed.
    zel::gui::DialogProvider::setInstance(nullptr);
    zel::gui::MessageBox::setQuestionHook({});
    zel::gui::MessageBox::setMessageRecorder({});
    LayoutContainerFactory::DeInit();
    LayoutItemFactory::DeInit();
    PanelFixture::TearDown();
}

// The window comes back without a parent: SetUp gives its own to mWindow, and other callers must
// delete theirs.
EchoplanMainWindow* SheetFixture::makeWindow(const QString& fileId)
{
    auto* window = new EchoplanMainWindow;
    window->setFileId(fileId);
    registerSheetActions(*window->actions());
    window->resize(800, 600);
    return window;
}

// The item has no parent, so the caller must place it in a pane or delete it.
LayoutItem* SheetFixture::testItem(const QString& fileId, const QString& viewId, const QString& title)
{
    auto* item = new TestItem;
    item->setIds(fileId, viewId, title);
    return item;
}

QAction* SheetFixture::action(const QString& name) const
{
    return mWindow->actions()->action(name);
}

} // namespace sheettest
