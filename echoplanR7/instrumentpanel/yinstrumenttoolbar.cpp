/*
 * Wraps the instrument panel of one file in a dock whose title follows the file's name. The
 * constructor builds the panel, watches the file, sets the first title and wires the signals: help
 * requests and changed layout files go up from the panel, list refreshes go down to it. Later name
 * changes arrive through slotFileNameChanged, and a close request is turned into the window's own
 * close action.
 */
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"

#include "commonUI/guardedcall.h"
#include "config/file.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/instrumentpanel/paramlistview.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QAction>
#include <QCloseEvent>

using zel::param::Transaction;

YInstrumentToolbar::YInstrumentToolbar(QString fileId, QWidget* parent, QString name)
    : QDockWidget(parent)
    , mFileId(fileId)
{
    // The file id keeps the docks of two files apart: the name "dock" and the file "F1" give
    // "dock_F1".
    setObjectName(name + QLatin1Char('_') + fileId);
    mPanel = new YInstrumentToolbarWidget(fileId, this, QStringLiteral("pwMainWidget"));
    mPanel->show();
    connect(mPanel, &YInstrumentToolbarWidget::signalHelpWanted, this, &YInstrumentToolbar::signalHelpWanted);
    setWidget(mPanel);
    setFocusPolicy(Qt::StrongFocus);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    try {
        Transaction guard;
        ParamListView::fileOf(fileId)->connectAffectedTo(this, SLOT(slotFileNameChanged()));
    } catch (const zel::param::ChildNotFoundException&) {
        // The file is closed: nothing to watch.
    }
    // Called once by hand, since the connection reports only later changes; for a closed file this
    // gives the title "None".
    slotFileNameChanged();
    connect(this, &QDockWidget::visibilityChanged, this, &YInstrumentToolbar::slotSelected);
    connect(mPanel, &YInstrumentToolbarWidget::layoutFilesChanged, this, &YInstrumentToolbar::layoutFilesChanged);
    connect(this, &YInstrumentToolbar::refreshLayoutList, mPanel, &YInstrumentToolbarWidget::refreshLayoutList);
}

YInstrumentToolbar::~YInstrumentToolbar() = default;

void YInstrumentToolbar::slotFileNameChanged()
{
    commonui::guardedCall("YInstrumentToolbar::slotFileNameChanged", [&] {
        QString title;
        try {
            Transaction guard(true);
            title = ParamListView::fileOf(mFileId)->value().fileName();
            // An open file with an empty name is told apart from a missing file, which ends in the
            // handler below.
            if (title.isEmpty())
                title = tr("New File");
        } catch (const zel::param::ChildNotFoundException&) {
            title = tr("None");
        }
        setWindowTitle(title);
    });
}

void YInstrumentToolbar::slotSelected(bool visible)
{
    if (visible)
        mPanel->setFocus(Qt::OtherFocusReason);
}

void YInstrumentToolbar::closeEvent(QCloseEvent* event)
{
    // The dock goes with its file: closing it asks the window to close the
    // file, from the event loop, once this event is done.
    if (QAction* action = EchoplanMainWindow::actionOf(QStringLiteral("file_closeFile"), this))
        QMetaObject::invokeMethod(action, "trigger", Qt::QueuedConnection);
    // Ignoring the event keeps the dock in place for now; what follows is up to the queued action.
    // Where no action is found, nothing else happens.
    event->ignore();
}
