// Main windows over a real tree with the view classes and the sheet
// classes registered and the emulated units up, for tests of recordings
// shown with real views.
#pragma once

#include "echoplanR7/tests/filesfixture.h"

#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"
#include "echoplanR7/sheets/sheetclasses.h"
#include "views/class/kinds/registerviewkinds.h"
#include "views/tests/support/recordeddata.h"
#include "views/tests/support/recordingrecipe.h"

#include "config/config.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scanlist.h"
#include "device/list.h"
#include "device/utlist.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/ylayoutdoc.h"
#include "session/views/registerviewclasses.h"

#include <QFile>
#include <QTest>

namespace shelltest {

class RecordedViewsFixture : public FilesFixture
{
protected:
    void SetUp() override
    {
        qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
        zel::session::registerViewClasses();
        registerViewKinds();
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        registerSheetClasses();
        EchoplanMainWindow::setTabWidgetFactory(
            [](EchoplanMainWindow* window) -> QTabWidget* { return new MainTabWidget(window); });
        FilesFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                zel::param::Transaction guard(true);
                return !zel::device::List::local()->ut()->children().isEmpty();
            },
            10000));
    }
    void TearDown() override
    {
        FilesFixture::TearDown();
        EchoplanMainWindow::setTabWidgetFactory(nullptr);
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::DeInit();
    }

    Sheet* sheet(EchoplanMainWindow* window = nullptr) const
    {
        return static_cast<MainTabWidget*>((window ? window : mWindow)->tabWidget())->currentSheet();
    }
    // A copy of the recording, opened in mWindow with the layout on its
    // first sheet.
    QString openWithLayout(
        const viewtest::RecordingRecipe& recipe, const QString& name, const char* layoutXml)
    {
        const QString path = openRecording(recipe, name);
        loadLayout(mWindow, name, layoutXml);
        return path;
    }
    // A copy of the recording, opened through mWindow (made and shown
    // first): in it while it shows no file, else in a new window.
    QString openRecording(const viewtest::RecordingRecipe& recipe, const QString& name)
    {
        const viewtest::RecordedData& data = viewtest::RecordedData::of(recipe);
        EXPECT_TRUE(data.isValid()) << data.error().toStdString();
        const QString path = mDir.filePath(name);
        EXPECT_TRUE(QFile::copy(data.path(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (!mWindow) {
            mWindow = newWindow();
            mWindow->resize(1200, 900);
            mWindow->show();
        }
        EXPECT_TRUE(mWindow->openFile(path));
        return path;
    }
    // The layout on the window's current sheet, aimed at the window's file.
    void loadLayout(EchoplanMainWindow* window, const QString& name, const char* layoutXml)
    {
        const QString layoutPath = mDir.filePath(name + QStringLiteral(".xml"));
        {
            QFile out(layoutPath);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(layoutXml);
        }
        StLayoutContext context;
        context.fileName = window->fileId();
        context.live = false;
        {
            zel::param::Transaction guard(true);
            context.encoderSetup = fileOf(window)->config()->encoders()->setup()->value().toInt();
        }
        {
            // The layout names the kinds of the file's scans, as a layout saved
            // from a sheet of this file does.
            YLayoutDoc layout;
            layout.load(layoutPath);
            if (layout.mConfigs.isEmpty())
                layout.mConfigs.append(StConfigFile());
            zel::param::Transaction guard(true);
            const QList<zel::param::Param*> scans = fileOf(window)->config()->scans()->children();
            layout.mConfigs[0].scanCount = scans.size();
            for (int i = 0; i < scans.size(); ++i)
                layout.mConfigs[0].scanTypes.insert(
                    i, scans[i]->findChild(QStringLiteral("type"), 0)->variantValue().toInt());
            layout.save(layoutPath);
        }
        sheet(window)->slotLoadLayout(sheet(window)->tree().rootSheet(), layoutPath, context, 0);
    }

    EchoplanMainWindow* mWindow = nullptr;
};

} // namespace shelltest
