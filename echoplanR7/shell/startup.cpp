#include "echoplanR7/shell/startup.h"

#include "dorvutils/catchall.h"
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/platform/commandline.h"
#include "echoplanR7/platform/helpresource.h"
#include "echoplanR7/platform/singleinstance.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/layoutinit.h"
#include "echoplanR7/shell/echoplanapplication.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/recordingrecovery.h"
#include "config/file.h"
#include "config/registerclasses.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/palettemonitor.h"
#include "session/views/registerviewclasses.h"
#include "views/class/kinds/registerviewkinds.h"
#include "vorl/vorl.h"
#include "ylib/appsetupvalues.h"
#include "ylib/fatalsignals.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/myfilespath.h"
#include "ylib/partialcopy.h"
#include "ylib/translators.h"
#include "ylib/uipalettes.h"
#include "ylib/yxmlappsetup.h"
#include "ylib/yxmlcolorpalette.h"

#include <QVTKOpenGLNativeWidget.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace zel {
namespace shell {

namespace {

void logInfo(const char* message)
{
    logger::infof("thread:\"%s\" - %s", logger::threadName(), message);
}

// Watches the first window for its first paint, prints the time since the
// start and asks the windows to close, the ordinary way out.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(const QElapsedTimer& started)
        : mStarted(started)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !mSeen) {
            mSeen = true;
            watched->removeEventFilter(this);
            std::printf("first paint after %lld ms\n", static_cast<long long>(mStarted.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, EchoplanMainWindowContainer::instance(), &EchoplanMainWindowContainer::quit);
        }
        return false;
    }

private:
    const QElapsedTimer& mStarted;
    bool mSeen = false;
};

void createPaletteFolder(const QString& userFolder)
{
    const QString folder = userFolder + QStringLiteral("/db/palettes/");
    if (!QDir().mkpath(folder)) {
        gui::MessageBox::postMessage(QMessageBox::Critical,
                                     QStringLiteral("Error while creating palette directory:\n")
                                         + QStringLiteral("Could not create directory %1.").arg(folder),
                                     QStringLiteral("Error"));
    }
}

// A save that a crash interrupted leaves its partial copy beside the
// target: wherever the program noted one, and in the folders files are
// saved to and recorded in.
void removeInterruptedSaves()
{
    partialcopy::removeNotedCopies();
    QStringList folders = RecordingRecovery::recordingFolders();
    const QSettings settings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"));
    for (const QString& path : settings.value(QStringLiteral("recentFileList")).toStringList())
        folders << QFileInfo(path).absolutePath();
    folders << settings.value(QStringLiteral("lastdirectory")).toString();
    folders.removeDuplicates();
    for (const QString& folder : qAsConst(folders))
        config::File::removeInterruptedCopies(folder);
    // Saved layouts and palettes, and the temporary files of older saves.
    for (const char* folder : {"/db/layouts", "/db/palettes"})
        partialcopy::removeInterruptedXmlSaves(myFilesPath() + QLatin1String(folder));
}

} // namespace

int runEchoplan(int argc, char** argv)
{
    return runEchoplan(argc, argv, nullptr);
}

int runEchoplan(int argc, char** argv, const std::function<void(EchoplanMainWindow*)>& onFirstWindow)
{
    // First, before any thread: a crash anywhere leaves its cause in the log.
    FatalSignals::install();
    QElapsedTimer started;
    started.start();
    const QString startFolder = QDir::currentPath();

    // 3D panes move between sheets and windows: one shared context family.
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    EchoplanApplication app(argc, argv);

    QCoreApplication::setOrganizationName(QStringLiteral("dorv"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("echoplan.dorv.example"));
    auto icon = std::make_unique<QIcon>();
    QCoreApplication::setApplicationName(QStringLiteral("Echoplan Viewer"));
    for (const char* size : {"16x16", "24x24", "32x32", "48x48", "256x256"})
        icon->addFile(QStringLiteral(":/icons/echoplanlogo-square-viewer-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(*icon);
    QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));

    if (platform::registerHelpResource(QCoreApplication::applicationDirPath()).isEmpty())
        gui::MessageBox::postMessage(QMessageBox::Critical,
                                     QStringLiteral("Could not find help.rcc in application directory."));

    // The file argument is made absolute before the working folder changes,
    // and keeps its bytes when its name is not UTF-8.
    platform::keepFileNameBytes();
    const platform::CommandLine commandLine = platform::parseCommandLine(QCoreApplication::arguments(), startFolder);
    const QString userFolder = myFilesPath();
    QDir::setCurrent(userFolder);
    app.setProperty("MyFilesPath", userFolder);

    platform::SingleInstance instance(QStringLiteral("echoplan_orvane"));
    if (!commandLine.force && platform::handOverToRunningInstance(instance, commandLine.file))
        return 0;

    logger::init();
    logInfo("\n\n\nSTARTING INIT...");
    if (!commandLine.force && !instance.reason().isEmpty())
        logger::warn(QStringLiteral("Running without the single-instance channel: ") + instance.reason());

    gui::initUiPalettes();
    YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
    YXmlColorPalette::loadPalettes(userFolder + QDir::separator() + QStringLiteral("db/palettes"), false);
    createPaletteFolder(userFolder);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    QCoreApplication::installTranslator(&gui::qtTranslator);
    QCoreApplication::installTranslator(&gui::appTranslator);
    QCoreApplication::installTranslator(&gui::embeddedTranslator);

    logInfo("VORL INIT...");
    vorl::init();
    logInfo("STEP 2 ParamSys init");
    param::System::init();

    session::registerViewClasses();
    config::registerClasses();
    LayoutItemFactory::Init();
    LayoutContainerFactory::Init();
    Layout::Init();
    registerViewKinds();
    EchoplanMainWindow::setTabWidgetFactory(
        [](EchoplanMainWindow* window) -> QTabWidget* { return new MainTabWidget(window); });

    QApplication::setStartDragDistance(10);

    logInfo("EchoplanR7: Loading preferences ...");
    {
        param::Transaction guard;
        if (auto* prefs = dynamic_cast<param::Prefs*>(param::System::instance()->prefs()))
            prefs->loadPrefs();
    }

    auto setup = std::make_unique<YXmlAppSetup>();
    try {
        setup->load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
    } catch (const Exception& e) {
        gui::MessageBox::postMessage(QMessageBox::Critical, QStringLiteral("Error loading app setup file. : %1")
                                                                .arg(QString::fromLocal8Bit(e.what())));
    }

    EchoplanMainWindowContainer* container = EchoplanMainWindowContainer::instance();
    QObject::connect(&instance, &platform::SingleInstance::messageReceived, container,
                     &EchoplanMainWindowContainer::handleMessageReceived);
    EchoplanMainWindow* first = container->createMainWindow(commandLine.file);

    logger::logExceptions(QStringLiteral("runEchoplan: removing interrupted saves"), [] { removeInterruptedSaves(); });
    const bool exitAfterFirstPaint = qgetenv("ECHOPLAN_EXIT_AFTER_FIRST_PAINT") == "1";
    if (exitAfterFirstPaint) {
        // A start that ends by itself asks nothing: its shut-down would come
        // under the question. The leftovers wait for an ordinary start.
        logger::logExceptions(QStringLiteral("runEchoplan: recovering recordings"), [] {
            for (const QString& leftover : RecordingRecovery::leftovers(RecordingRecovery::recordingFolders()))
                logger::info(QStringLiteral("runEchoplan: %1 is offered back at the next start").arg(leftover));
        });
    } else {
        // Recordings a crash left behind are offered back first, in the
        // event loop so that the window shows behind the question.
        QPointer<EchoplanMainWindow> recoveryWindow(first);
        QTimer::singleShot(0, &app, [recoveryWindow] {
            logger::logExceptions(QStringLiteral("runEchoplan: recovering recordings"), [&] {
                if (recoveryWindow)
                    RecordingRecovery::offer(recoveryWindow, RecordingRecovery::recordingFolders());
            });
        });
    }

    FirstPaintWatch watch(started);
    if (exitAfterFirstPaint)
        first->installEventFilter(&watch);

    if (onFirstWindow) {
        QPointer<EchoplanMainWindow> window(first);
        QTimer::singleShot(0, &app, [window, &onFirstWindow] {
            try {
                if (window)
                    onFirstWindow(window);
            } catch (...) {
                zel::reportCaught([&](const QString& message) {
                    logger::error(QStringLiteral("runEchoplan: ") + message);
                });
            }
        });
    }

    logInfo("STARTING EXEC...");
    const int result = app.exec();

    // Windows and their views go before the parameter system they read,
    // however the loop ended: first the windows that closed during the loop,
    // then those still open (each saving the preferences and closing its
    // file), then what their closing handed to deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A copy: a window leaves the container's list while it is deleted.
    const QList<EchoplanMainWindow*> windows = container->mainWindows();
    for (EchoplanMainWindow* window : windows)
        delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    logInfo("DeInit() paramsys");
    session::PaletteMonitor::destroy();
    config::deInit();
    vorl::deInit();
    param::System::deInit();
    LayoutItemFactory::DeInit();
    LayoutContainerFactory::DeInit();
    logInfo("Finished.");
    logger::shutdown();

    setup.reset();
    icon.reset();
    return result;
}

} // namespace shell
} // namespace zel
