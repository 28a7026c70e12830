// What the end-to-end tests share: waiting on a condition with the event
// loop running, a main window's file and its committed state, and the start
// of a test program that drives the real application.
#pragma once

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/savefilesdialog.h"
#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "paramsys/transaction.h"
#include "testsupport/threadsatexit.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <dlfcn.h>
#include <functional>

namespace e2e {

inline bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

inline zel::config::File* fileOf(EchoplanMainWindow* window)
{
    return SaveFilesDialog::fileById(window->fileId());
}

inline int committedState(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    return file ? int(file->config()->userState()->committedState()) : -1;
}

// The first emulated unit the new file's inspection page offers; empty while
// it offers none.
inline QString emulatedDeviceOffered(EchoplanMainWindow* window)
{
    zel::param::Transaction guard(true);
    zel::config::File* file = fileOf(window);
    if (!file)
        return QString();
    QString device;
    for (const auto& choice : file->config()->inspection()->device()->choices(true)) {
        if (choice.value.toString().startsWith(QLatin1String("emu-")))
            device = choice.value.toString();
    }
    return device;
}

// The program makes its own application object, on the display when there
// is one.
inline int runTests(int argc, char** argv)
{
    testsupport::endThreadsBeforeTheLeakCheck();
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Keeps Mesa's driver loaded until the leak check at exit has run.
    if (!dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE))
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    testsupport::TbbWorkers workers;
    ::testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();
    workers.endWorkers();
    return code;
}

} // namespace e2e
