// Qt's file dialogs in the interface language: sizes and dates of the file
// list in the language's locale with a decimal point, and every column of
// the list as wide as its header and its texts.
#include "ylib/filedialoglook.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(FileDialogLook, SizesAndDatesSpeakTheLanguageAndEveryColumnHasRoom)
{
    // The folder holds a single file, and it is removed with everything in it when dir goes out of
    // scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big4.utdata"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize sets the length without writing data. 1536 * 1024 bytes are exactly 1.5 units of
        // 1024 * 1024, so the size text must show a decimal.
        ASSERT_TRUE(file.resize(1536 * 1024));
        const QDateTime moment(QDate(2026, 12, 31), QTime(22, 15));
        ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    for (const char* code : { "fr", "it", "de", "ru", "zh_CN", "pt" }) {
        SCOPED_TRACE(code);
        const QLocale locale{ QLatin1String(code) };
        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path(), QStringLiteral("*.utdata"));
        zel::gui::giveInterfaceLook(dialog, locale);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // "treeView" is the object name inside Qt's own dialog. A native platform dialog has no
        // such child, and findChild would return null.
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel* model = list->model();
        QModelIndex row;
        // Qt fills the file list in the background, so the row may not exist yet. Root and rows
        // are looked up again on each try, for at most 5 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < model->rowCount(root); ++r)
                if (model->index(r, 0, root).data().toString() == QLatin1String("big4.utdata"))
                    row = model->index(r, 0, root);
            return row.isValid();
        }, 5000));
        // In Qt's file model column 0 is the name, 1 the size, 2 the type and 3 the modification
        // date.
        const QString size = row.sibling(row.row(), 1).data().toString();
        QString expectedSize = locale.formattedDataSize(1536 * 1024, 1, QLocale::DataSizeTraditionalFormat);
        // French formats the number as 1,5 and the list must show 1.5. For a locale that already
        // uses a point the replacement changes nothing.
        expectedSize.replace(locale.decimalPoint(), QLatin1Char('.'));
        EXPECT_EQ(size, expectedSize);
        EXPECT_TRUE(size.contains(QLatin1String("1.5"))) << size.toStdString();
        EXPECT_FALSE(size.contains(QLatin1String("iB"))) << size.toStdString();
        const QString date = row.sibling(row.row(), 3).data().toString();
        // The expected date is read back from the disk, so a file system that stores times more
        // coarsely does not matter.
        EXPECT_EQ(date, locale.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
        EXPECT_FALSE(date.contains(QLatin1String("Dec"))) << date.toStdString();

        // Lets events still in the queue run before the column widths are read.
        QCoreApplication::processEvents();
        const QHeaderView* header = list->header();
        for (int column = 1; column < 4; ++column) {
            SCOPED_TRACE(column);
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            // The text's advance without margins is a lower bound: a narrower section would be
            // sure to cut the title.
            EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(title)) << title.toStdString();
            const QString text = row.sibling(row.row(), column).data().toString();
            EXPECT_GE(header->sectionSize(column), list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
        // The name column only has to be visible; its width is not measured against its text.
        EXPECT_GT(header->sectionSize(0), 0);
    }
}

} // namespace
