// The fixture of the annotation tests: the sheet fixture's window showing
// "f1", with the annotation commands of the window's action table, and
// helpers to add annotation boxes and to wait for queued refreshes.
#pragma once

#include "sheetfixture.h"

#include "echoplanR7/shell/actiontable.h"

#include "enums/viewenums.h"
#include "session/cursors/cursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace annotationtest {

class AnnotationFixture : public sheettest::SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        addWindowActions(*mWindow);
    }

    // The annotation commands the context menu shows.
    static void addWindowActions(EchoplanMainWindow& window)
    {
        for (const char* name : { "edit_annotpreference", "edit_annotproperties", "export_annotation_csv" }) {
            if (!window.actions()->action(QString::fromLatin1(name)))
                window.actions()->addAction(QString::fromLatin1(name), QString(), QString::fromLatin1(name),
                                            QKeySequence(), QString(), 0, true, false, false);
        }
    }

    // An annotation of the file's session, owned by the sectorial view.
    zel::session::Cursor* addAnnotation(const QString& name,
                                        zel::enums::CursorType::E type = zel::enums::CursorType::Box,
                                        const QString& owner = viewName(zel::enums::View2dType::SLScan))
    {
        return addCursor(mFile, name, type, owner, zel::enums::Axis::X, zel::enums::Axis::Z, true);
    }

    static QString pathOf(const QString& name, const QString& fileId = QStringLiteral("f1"))
    {
        return QStringLiteral("/files/%1/session/annotations/%2").arg(fileId, name);
    }

    // Runs the event loop until the condition holds (at most 5 s).
    static bool waitUntil(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 5000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents();
        }
        return true;
    }
};

} // namespace annotationtest
