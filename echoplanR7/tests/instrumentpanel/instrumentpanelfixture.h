// The fixture of the instrument panel tests: the open files of the panel
// fixture or small ones of a chosen product, a bare main window with the
// actions the panel uses, and stand-ins for the user's answers.
#pragma once

#include "panelfixture.h"
#include "paneldialogs.h"

#include "echoplanR7/echoplanmainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace paneltest {

class InstrumentPanelFixture : public PanelFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A bare main window of the file with "file_closeFile",
    // "layout_renameFile" and "layout_deleteFile".
    EchoplanMainWindow* makeWindow(const QString& fileId);
    static QStringList namesOf(const zel::param::Param* list);

    // Runs the event loop until `done` holds (queued refreshes); false after
    // five seconds.
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    PanelDialogs mDialogs;
    std::unique_ptr<EchoplanMainWindow> mWindow;
};

// The children of a node, by text.
QStringList textsOf(const QTreeWidgetItem* item);

} // namespace paneltest
