// Test entry point: a Qt application object, an isolated settings and data
// folder, and GoogleTest.
#include <gmock/gmock.h>

#include "threadsatexit.h"

#include <QTemporaryDir>
#include <QtGlobal>

#ifdef ECHOPLAN_TEST_3D
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

#include "gldriver.h"
#endif

#if defined(ECHOPLAN_TEST_GUI) || defined(ECHOPLAN_TEST_3D)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    testsupport::endThreadsBeforeTheLeakCheck();
#ifdef ECHOPLAN_TEST_3D
    // With an X display (xvfb-run) the 3D tests render through xcb, where
    // widget grabs work too; without one they stay offscreen and the
    // rendering tests skip themselves.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    testsupport::keepGlDriverLoaded();
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
#endif
    // Test discovery runs the binary without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Tests must never read or write the user's own settings store.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());

    testsupport::TbbWorkers workers;
    ::testing::InitGoogleMock(&argc, argv);
    int code = 0;
    {
        TestApplication app(argc, argv);
        code = RUN_ALL_TESTS();
    }
    workers.endWorkers();
    return code;
}
