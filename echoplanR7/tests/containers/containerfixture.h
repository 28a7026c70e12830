// The fixture of the view container tests: a recorded data file with test
// views of any kind, the layout factories filled by Layout::Init, a main
// window with the sheet actions, and recorders for the message boxes.
#pragma once

#include "views/tests/viewfixture.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/frames/layoutcontainerviewdata2d.h"
#include "echoplanR7/layoutinit.h"
#include "echoplanR7/sheets/sheetactions.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "views/class/yviewcreators.h"
#include "views/class/yviewframe.h"
#include "ylib/messagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace containertest {

using namespace viewtest;

// Prepares what a view container needs and builds containers on request. SetUp fills the layout
// factories, hooks the message boxes, registers a view maker per class and opens a window on a
// data file; container() then loads a new YViewFrame through a StViewInfo. mNextType carries the
// wanted type from container() to the maker. Messages and questions collect in lists, and mAnswer
// is the reply given to a question.
class ContainerFixture : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        // Runs after both factories are initialised, since it registers the layout classes with
        // them.
        Layout::Init();
        zel::gui::MessageBox::setMessageRecorder(
            [this](const zel::gui::MessageBox::Recorded& m) { mMessages.append(m); });
        zel::gui::MessageBox::setQuestionHook(
            [this](const QString& text, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                mQuestions << text;
                // Read when the question is asked, so a test can change mAnswer at any point
                // before that.
                return mAnswer;
            });
        // Every class of the table makes a test view of the type asked for.
        QStringList registered;
        for (int type = 0; type < 46; ++type) {
            const YViewFrame::FactoryRow row = YViewFrame::factoryRow(type);
            const QString className = QString::fromLatin1(row.className);
            // Rows without a class are skipped, and a class serving several types is registered
            // once.
            if (!row.className || registered.contains(className))
                continue;
            registered << className;
            // The maker is not told the type, so it reads mNextType at the moment a view is
            // created, not when it is registered.
            mRegistrations.emplace_back(className, [this](const QString& file, const QString& scan,
                                                          const QString& cursor) {
                return static_cast<YView*>(new TestNcView(file, scan, cursor, mNextType));
            });
        }
        mFile = dataFile(QStringLiteral("d1"), 4);
        mWindow = std::make_unique<EchoplanMainWindow>();
        mWindow->setFileId(mFile->objectName());
        registerSheetActions(*mWindow->actions());
        mWindow->resize(800, 600);
    }
    void TearDown() override
    {
        mWindow.reset();
        // No event loop runs here, so objects left to deleteLater are destroyed now, while the
        // factories and hooks still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mRegistrations.clear();
        // Both hooks capture this and must not outlive the fixture.
        zel::gui::MessageBox::setQuestionHook({});
        zel::gui::MessageBox::setMessageRecorder({});
        // Layout::Init throws when its classes are already registered, so the factories are
        // emptied for the next test.
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
        ViewFixture::TearDown();
    }

    // A 2D container in the window, framing a view frame of the type.
    LayoutContainerViewData2D* container(int type, bool live = false)
    {
        // Must come before loadViewInfo: container(3) sets both this and info.subType to 3, and a
        // maker run earlier would still see the previous type.
        mNextType = type;
        auto* frame = new YViewFrame;
        auto* c = new LayoutContainerViewData2D(mWindow.get());
        c->setItem(frame);
        c->resize(400, 300);
        StViewInfo info;
        info.className = QStringLiteral("YViewFrame");
        info.fileName = mFile->objectName();
        info.subType = type;
        StLayoutContext context;
        context.live = live;
        c->loadViewInfo(&info, context);
        c->show();
        // Delivers the pending show and resize events, so the caller gets a container that has
        // already handled them.
        QCoreApplication::processEvents();
        return c;
    }
    QAction* action(const QString& name) const { return mWindow->actions()->action(name); }
    // Keeps the order of names; a name without an action is left out just like a disabled one.
    QStringList enabledOf(const QStringList& names) const
    {
        QStringList on;
        for (const QString& name : names)
            if (action(name) && action(name)->isEnabled())
                on << name;
        return on;
    }

    std::vector<YViewCreators::Registration> mRegistrations;
    int mNextType = 0;
    config::File* mFile = nullptr;
    std::unique_ptr<EchoplanMainWindow> mWindow;
    QList<zel::gui::MessageBox::Recorded> mMessages;
    QStringList mQuestions;
    QMessageBox::StandardButton mAnswer = QMessageBox::No;
};

} // namespace containertest
