/*
 * Shows the parameters of the current view and the current cursor in two tabs, each a tree rooted
 * at the parameter system. The slots receive ids, and inside a transaction they hand the tree the
 * file's id and the paths that MenuBuilder gives for the view or cursor. An empty list of paths
 * clears a tab, which happens when an id is empty or no system exists. Requests for help from
 * either tree leave through the same signal.
 */
#include "echoplanR7/shell/propertiesdock.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/file.h"
#include "paramsys/model.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/logexceptions.h"

#include <QAction>
#include <QIcon>
#include <QTabBar>
#include <QTabWidget>

using zel::param::Transaction;

namespace {

// The cursor's settings with their readings: a reading the point has not
// (a beam coordinate of a point off the scan area) says "--", as the view's
// header and the report say, not the value it was left at.
class CursorPropertiesDelegate : public zel::param::ParamItemDelegate
{
public:
    using ParamItemDelegate::ParamItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills in the text first; the dashes must come after it or they would be
        // overwritten.
        ParamItemDelegate::initStyleOption(option, index);
        auto* param = index.data(zel::param::Model::ParamRole).value<zel::param::Param*>();
        // An index that carries no parameter keeps the text the base class gave it.
        if (param && !zel::session::CursorPos::readsValue(param))
            option->text = QStringLiteral("--");
    }
};

} // namespace

PropertiesDock::PropertiesDock(QWidget* parent, const QString& name)
    : QDockWidget(parent)
    , mTabs(new QTabWidget(nullptr))
    , mViewTree(new ParamTreeView(nullptr, QStringLiteral("TabViewProperties")))
    , mCursorTree(new ParamTreeView(nullptr, QStringLiteral("TabCursorProperties")))
{
    setObjectName(name);
    connect(mViewTree, &ParamTreeView::signalHelpWanted, this, &PropertiesDock::signalHelpWanted);
    connect(mCursorTree, &ParamTreeView::signalHelpWanted, this, &PropertiesDock::signalHelpWanted);
    // Only column 1 gets the dashes; the other columns keep the tree's usual delegate. A Qt view
    // does not take ownership of a delegate set this way.
    mCursorTree->setItemDelegateForColumn(1, new CursorPropertiesDelegate(mCursorTree, 28));
    mTabs->addTab(mViewTree, QIcon(), tr("View Properties"));
    mTabs->addTab(mCursorTree, QIcon(), tr("Cursor Properties"));
    // Both tabs whole, whatever the language's words: the dock is at least
    // as wide as the two names instead of scrolling one out of sight.
    mTabs->tabBar()->setUsesScrollButtons(false);
    mTabs->tabBar()->setElideMode(Qt::ElideNone);
    setWindowTitle(tr("Properties"));
    setWidget(mTabs);
    toggleViewAction()->setIcon(QIcon(QStringLiteral(":/icons/crystalsvg/22x22/edit.png")));
    toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F4")));
    // Without a running system the trees stay without a root, and the slots test for it again
    // before they fill them.
    if (zel::param::System::exists()) {
        Transaction guard;
        mViewTree->setRootParam(zel::param::System::instance(), false);
        mCursorTree->setRootParam(zel::param::System::instance(), false);
    }
}

PropertiesDock::~PropertiesDock()
{
    // addTab has made the trees children of the tab widget. Deleting them here takes them out of
    // it, so the later destruction of the dock's children does not delete them twice.
    delete mViewTree;
    delete mCursorTree;
}

void PropertiesDock::showViewProperties()
{
    // The index follows the order of the addTab calls in the constructor: 0 for the view, 1 for
    // the cursor.
    mTabs->setCurrentIndex(0);
    mViewTree->setFocus(Qt::OtherFocusReason);
}

void PropertiesDock::showCursorProperties()
{
    mTabs->setCurrentIndex(1);
    mCursorTree->setFocus(Qt::OtherFocusReason);
}

void PropertiesDock::slotViewChanged(QString fileId, QString viewId)
{
    zel::logger::logExceptions(QStringLiteral("PropertiesDock::slotViewChanged"), [&] {
        if (viewId.isEmpty() || fileId.isEmpty() || !zel::param::System::exists()) {
            mViewTree->setParams(QStringList());
            return;
        }
        Transaction guard;
        // The file's id is set before the paths that belong to that file.
        mViewTree->setFileId(fileId);
        mViewTree->setParams(MenuBuilder::menuView(fileId, viewId));
    });
}

void PropertiesDock::slotCursorChanged(QString fileId, QString cursorId)
{
    // Set to true only as the last step, so each early return below leaves it false and the tab is
    // cleared at the end.
    bool shown = false;
    zel::logger::logExceptions(QStringLiteral("PropertiesDock::slotCursorChanged"), [&] {
        if (cursorId.isEmpty() || fileId.isEmpty() || !zel::param::System::exists())
            return;
        Transaction guard;
        // A signal queued for a file closed since finds no file: the tab is
        // emptied instead of failing.
        zel::param::Param* files = zel::param::System::instance()->files();
        auto* file = dynamic_cast<zel::config::File*>(files ? files->findChild(fileId, 0) : nullptr);
        auto* session = file ? dynamic_cast<zel::session::Session*>(file->session()) : nullptr;
        if (!session)
            return;
        zel::param::Param* cursors = session->cursors();
        zel::param::Param* annotations = session->annotations();
        // The id may belong to a cursor or to an annotation, so both lists are searched and either
        // match is enough. An id found in neither, such as that of a cursor deleted meanwhile,
        // clears the tab.
        const bool known = (cursors && cursors->findChild(cursorId, 0))
            || (annotations && annotations->findChild(cursorId, 0));
        if (!known)
            return;
        mCursorTree->setFileId(fileId);
        mCursorTree->setParams(MenuBuilder::menuCursor(fileId, cursorId));
        shown = true;
    });
    // Runs after the lambda, when its transaction has ended, and is the one place where this tab
    // is cleared.
    if (!shown)
        mCursorTree->setParams(QStringList());
}
