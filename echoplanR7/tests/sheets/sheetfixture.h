// The fixture of the sheet tests: an open file "f1" (and "f2") from the panel
// fixture, the layout factories with the sheet classes and a test item, a
// main window showing "f1" with the sheet actions, and stand-ins for the
// message boxes, the dialogs and the drags.
#pragma once

#include "panelfixture.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/sheets/sheetdrag.h"

#include "layout/items/layoutitem.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace sheettest {

// A view-like item of the tests ("TestItem", framed by "LayoutFrame"): it
// keeps the file, view and title of its record, and can make its record fail
// the document's checks (a view that depends on its own cursor).
class TestItem : public LayoutItem
{
    Q_OBJECT
public:
    explicit TestItem(QWidget* parent = nullptr);

    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* viewInfo) override;
    bool confirmClose() override { return sAllowClose; }

    void setIds(const QString& fileId, const QString& viewId, const QString& title = QStringLiteral("Test"))
    {
        mFileId = fileId;
        mViewId = viewId;
        mTitle = title;
    }

    bool mCursorRing = false;
    // Whether the parent sheet painted while this item loaded.
    bool mLoadedWithUpdates = true;
    static bool sAllowClose;
    static int sLoaded;
};

// Answers of the dialogs: texts, and what a dialog of the program does.
class TestDialogs : public zel::gui::DialogProvider
{
public:
    QString getText(QWidget*, const QString&, const QString&, QLineEdit::EchoMode, const QString& text,
                    bool* ok) override
    {
        if (ok)
            *ok = mOk;
        return mOk ? mText : text;
    }
    int exec(QDialog& dialog) override { return mExec ? mExec(dialog) : 0; }

    bool mOk = true;
    QString mText;
    std::function<int(QDialog&)> mExec;
};

class SheetFixture : public paneltest::PanelFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window showing the file, with the sheet actions.
    EchoplanMainWindow* makeWindow(const QString& fileId = QStringLiteral("f1"));
    // A framed test item of the file and view.
    static LayoutItem* testItem(const QString& fileId, const QString& viewId,
                                const QString& title = QStringLiteral("Test"));
    QAction* action(const QString& name) const;

    // Panes and contents leave the tree through deleteLater.
    static void deliverDeletes()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<zel::gui::MessageBox::Recorded> mMessages;
    QStringList mQuestions;
    QMessageBox::StandardButton mAnswer = QMessageBox::No;
    QList<QMessageBox::StandardButton> mDefaults;
    TestDialogs mDialogs;
    zel::config::File* mFile = nullptr;
    std::unique_ptr<EchoplanMainWindow> mWindow;
};

} // namespace sheettest
