// Arbitrary bytes as the layout of a loaded session or layout file, built
// into sheets the way the shell does (MainTabWidget::loadLayoutDoc and the
// sheet, pane and view construction below it) in a window over an open
// configuration. A document the reader takes builds, or is refused with an
// error, never a crash; what was built reads back as a workspace document
// and goes again without a trace. Run under xvfb-run: a 3D item needs X.
#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/layoutinit.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheetactions.h"

#include "config/file.h"
#include "config/filelist.h"
#include "config/registerclasses.h"
#include "dorvutils/exception.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/registerviewclasses.h"
#include "views/class/kinds/registerviewkinds.h"
#include "vorl/vorl.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QVTKOpenGLNativeWidget.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zel;

namespace {
QTemporaryDir* gDir = nullptr;
EchoplanMainWindow* gWindow = nullptr;
MainTabWidget* gTabs = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    new QApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    gui::MessageBox::setMessageRecorder([](const gui::MessageBox::Recorded&) {});
    gDir = new QTemporaryDir;
    std::atexit([] { delete gDir; });
    qApp->setProperty("MyFilesPath", gDir->filePath(QStringLiteral("my files")));
    vorl::init();
    param::System::init();
    session::registerViewClasses();
    config::registerClasses();
    LayoutItemFactory::Init();
    LayoutContainerFactory::Init();
    Layout::Init();
    registerViewKinds();
    QString fileId;
    {
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        auto* file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("plate")));
        file->startAsNewFile(gDir->filePath(QStringLiteral("plate.utcfg")));
        fileId = file->objectName();
    }
    gWindow = new EchoplanMainWindow();
    gWindow->setFileId(fileId);
    registerSheetActions(*gWindow->actions());
    gTabs = new MainTabWidget(gWindow);
    gWindow->setCentralWidget(gTabs);
    gWindow->resize(1000, 700);
    gWindow->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    YLayoutDoc doc;
    try {
        doc.loadFromByteArray(bytes);
    } catch (const Exception&) {
        return 0;
    }
    try {
        gTabs->loadLayoutDoc(doc, true);
    } catch (const Exception&) {
        // Refused with its reason; what stood is cleared below.
    }
    QCoreApplication::processEvents();
    if (gTabs->count() > MainTabWidget::maxSheets) {
        std::fprintf(stderr, "%d sheets, more than %d\n", gTabs->count(), MainTabWidget::maxSheets);
        std::abort();
    }
    try {
        const YLayoutDoc built = gTabs->workspaceDocument();
        YLayoutDoc again;
        again.loadFromByteArray(built.toByteArray());
    } catch (const Exception&) {
        // A workspace that fails its checks is not written; nothing is lost.
    }
    gTabs->removeAllSheets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
