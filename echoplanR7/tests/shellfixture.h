// Main windows built by the container over a real parameter tree with the
// emulated devices, and the program's identity that their titles show.
#pragma once

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/shell/echoplanmainwindowcontainer.h"
#include "echoplanR7/shell/savefilesdialog.h"

#include "config/file.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace shelltest {

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("Echoplan Viewer"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
        QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7")).clear();
        if (withTree()) {
            zel::vorl::init();
            zel::param::System::init();
        }
        // Message boxes the windows show are answered and kept.
        QObject::connect(&mBoxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                mBoxes << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<SaveFilesDialog*>(QApplication::activeModalWidget())) {
                // A save question no test answers would wait for good:
                // cancelled and kept.
                mBoxes << dialog->windowTitle();
                dialog->reject();
            }
        });
        mBoxCloser.start(10);
    }
    void TearDown() override
    {
        EchoplanMainWindow::setSaveDialogHook(nullptr);
        EchoplanMainWindow::setSavePathHook(nullptr);
        auto* container = EchoplanMainWindowContainer::instance();
        const QList<EchoplanMainWindow*> windows = container->mainWindows();
        for (EchoplanMainWindow* window : windows) {
            window->setSaveQuestionAsked(true);
            container->closeMainWindow(window, true);
        }
        // Refusing windows (a test's leftovers) go anyway.
        for (EchoplanMainWindow* window : container->mainWindows())
            delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (withTree()) {
            zel::param::System::deInit();
            zel::vorl::deInit();
        }
        qApp->setProperty("MyFilesPath", QVariant());
        // Boxes still queued are shown (and answered) now, not in a later test.
        QTest::qWait(30);
        mBoxCloser.stop();
        for (const QString& box : qAsConst(mBoxes))
            std::printf("[ box ] %s\n", qPrintable(box));
    }
    virtual bool withTree() const { return true; }

    EchoplanMainWindow* newWindow() { return EchoplanMainWindowContainer::instance()->createMainWindow(QString()); }

    static zel::param::ParamList* files()
    {
        return static_cast<zel::param::ParamList*>(zel::param::System::instance()->files());
    }

    // A new configuration file in the file list, attached to the window;
    // with a path it is saved there once, so it starts unmodified.
    zel::config::File* attachNewFile(EchoplanMainWindow* window, const QString& id, bool saved = true)
    {
        zel::config::File* file = nullptr;
        {
            zel::param::Transaction guard;
            file = static_cast<zel::config::File*>(files()->addNamedChild(id));
            file->startAsNewFile(saved ? mDir.filePath(id + QStringLiteral(".utcfg")) : QString());
        }
        if (saved) {
            zel::param::Transaction guard;
            file->save();
        }
        window->attachFile(id);
        return file;
    }
    static bool isListed(const QString& id)
    {
        zel::param::Transaction guard(true);
        return files()->findChild(id, 0) != nullptr;
    }

    QTemporaryDir mDir;
    QTimer mBoxCloser;
    QStringList mBoxes;
};

} // namespace shelltest
