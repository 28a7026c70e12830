/*
 * Sets up and clears away the main window of the panel tests, and turns parameter lists and tree
 * items into plain string lists that a test can compare.
 */
#include "instrumentpanelfixture.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

#include <QTreeWidgetItem>

namespace paneltest {

using namespace zel;
using param::Transaction;

void InstrumentPanelFixture::SetUp()
{
    PanelFixture::SetUp();
}

void InstrumentPanelFixture::TearDown()
{
    // The window goes first and pending events are handled, while the base fixture's set-up still
    // stands.
    mWindow.reset();
    QCoreApplication::processEvents();
    PanelFixture::TearDown();
}

// The window has no parent and is returned hidden; the caller owns it.
EchoplanMainWindow* InstrumentPanelFixture::makeWindow(const QString& fileId)
{
    auto* window = new EchoplanMainWindow;
    window->setFileId(fileId);
    for (const char* name : { "file_closeFile", "layout_renameFile", "layout_deleteFile" })
        window->actions()->addAction(QLatin1String(name), QString(), QLatin1String(name), QKeySequence(), QString(), 1,
                                     true, false, false);
    window->resize(900, 700);
    return window;
}

QStringList InstrumentPanelFixture::namesOf(const param::Param* list)
{
    Transaction guard(true);
    QStringList names;
    for (const param::Param* p : list->children())
        names.append(p->objectName());
    return names;
}

// Takes the first column of the direct children only, not of deeper levels.
QStringList textsOf(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

} // namespace paneltest
