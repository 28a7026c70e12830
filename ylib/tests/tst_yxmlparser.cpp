// Saving the program's small XML files (layouts, sessions, palettes): a
// failed save names its cause and keeps the old file, every legal name
// saves, and what a killed save leaves is removed at the next start.
#include "testsupport/smallfilesystem.h"

#include "dorvutils/exception.h"
#include "dorvutils/writefailure.h"
#include "ylib/colorpalette.h"
#include "ylib/partialcopy.h"
#include "ylib/yxmlcolorpalette.h"
#include "ylib/yxmlparser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString saveFailure(YXmlParser& parser, const QString& path)
{
    QFile file(path);
    try {
        parser.save(file);
    } catch (const zel::Exception& e) {
        return e.message();
    }
    return QString();
}

// A full disk and a write-protected one: the old file stays whole, no
// partial copy is left, and the message names the cause.
TEST(YXmlParserSave, AFullOrReadOnlyDiskIsNamedAsTheCauseAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("small"));
    testsupport::SmallFileSystem disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = folder + QStringLiteral("/layout.xml");
    writeBytes(path, "<old/>");
    ASSERT_TRUE(disk.fill());
    // Free a little, so that the save's write is cut short rather than
    // refused outright: that once read "Unknown error".
    {
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.resize(filler.size() - 16 * 1024));
    }

    // Larger than the room left: the failure comes while writing.
    QByteArray big("<layout>");
    for (int i = 0; i < 4000; ++i)
        big += "<item name=\"" + QByteArray::number(i) + "\"/>";
    big += "</layout>";
    YXmlParser parser;
    parser.loadFromByteArray(big);

    const QString full = saveFailure(parser, path);
    EXPECT_TRUE(full.endsWith(zel::writeFailureCause(ENOSPC))) << full.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray("<old/>"));

    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
    ASSERT_TRUE(disk.makeReadOnly());
    const QString readOnly = saveFailure(parser, path);
    EXPECT_TRUE(readOnly.endsWith(zel::writeFailureCause(EROFS))) << readOnly.toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray("<old/>"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("layout.xml")});
}

// A name of up to the folder's limit saves, over an old file or anew; one
// beyond it, or in a folder that is gone, names that cause.
TEST(YXmlParserSave, EveryLegalNameSavesAndAnIllegalOneSaysWhy)
{
    QTemporaryDir dir;
    struct Case
    {
        int bytes;
        bool exists;
        const char* folder;
        int error; // 0: saved
    };
    const Case cases[] = {
        {248, false, "", 0},  {249, false, "", 0}, {252, true, "", 0},
        {255, false, "", 0},  {255, true, "", 0},  {256, false, "", ENAMETOOLONG},
        {20, false, "gone/", ENOENT},
    };
    ColorPalette palette;
    palette.name = QStringLiteral("Long");
    palette.stops = {{0.0, Qt::black}, {1.0, Qt::white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString name = QString(c.bytes - 4, QLatin1Char(c.exists ? 'e' : 'n')) + QStringLiteral(".xml");
        const QString path = dir.filePath(QLatin1String(c.folder) + name);
        if (c.exists)
            writeBytes(path, "<old/>");
        QString message;
        try {
            YXmlColorPalette().writeFile(palette, path);
        } catch (const zel::Exception& e) {
            message = e.message();
        }
        if (c.error == 0) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            ColorPalette read;
            YXmlColorPalette().readFile(path, read);
            EXPECT_EQ(read.name, palette.name);
        } else {
            EXPECT_TRUE(message.endsWith(zel::writeFailureCause(c.error))) << message.toStdString();
        }
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// What a save killed half-way left goes: the partial copies, which carry
// the program's marker, and the temporary files of older saves when they
// hold a layout or a palette cut off before its end. A user's own files go
// nowhere, whatever their names look like.
TEST(YXmlParserSave, WhatAKilledSaveLeftIsRemovedAndNothingElse)
{
    QTemporaryDir dir;
    const QByteArray cutLayout = "<?xml version=\"1.0\"?>\n<ViewLayout version=\"1\">\n    <window>\n        <sh";
    const QByteArray cutPalette = "<ColorPalette name=\"Weld\" version=\"1\">\n    <color pos=\"-1";
    const QByteArray wholeLayout = "<?xml version=\"1.0\"?>\n<ViewLayout version=\"1\"/>\n";
    const QByteArray wholePalette = "<colorpalette name=\"Plate\" version=\"1\"/>\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool removed;
    } files[] = {
        // The name alone is no proof: the program noted no such copy.
        {".layout.xml.echoplan-0123abcd.part", "x", false},
        {"layout.xml.Xa3b9Q", cutLayout, true},
        {"Weld scan.xml.000000", cutPalette, true},
        {"weld.xml.backup", wholeLayout, false},
        {"weld.xml.before", wholePalette, false},
        {"plate.xml.copy01", wholePalette, false},
        {"notes.xml.Xa3b9Q", "<html><body>cut", false},
        {"layout.xml", cutLayout, false},
        {"layout.xml.bak", cutLayout, false},
        {"notes.txt.Xa3b9Q", cutLayout, false},
        {"layout.xml.Xa3b9Q7", cutLayout, false},
        {".layout.xml.part", "x", false},
        {".layout.xml.0123abcd.part", "x", false},
        {".layout.xml.echoplan-0123abcd", "x", false},
    };
    int removed = 0;
    for (const auto& f : files) {
        writeBytes(dir.filePath(QLatin1String(f.name)), f.bytes);
        removed += f.removed ? 1 : 0;
    }
    // A copy the program made and noted, which a kill left: its hold gone.
    const QString left = zel::partialcopy::besideTarget(QFileInfo(dir.filePath(QStringLiteral("weld.xml"))));
    writeBytes(left, "<ViewLayout");
    zel::partialcopy::release(left);
    EXPECT_EQ(zel::partialcopy::removeInterruptedXmlSaves(dir.path()), removed + 1);
    EXPECT_FALSE(QFileInfo::exists(left));
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QLatin1String(f.name))), !f.removed) << f.name;
    EXPECT_EQ(zel::partialcopy::removeInterruptedXmlSaves(dir.filePath(QStringLiteral("missing"))), 0);
}

// The partial copies the program made are noted: the next start finds them
// in whatever folder they were made, and only them.
TEST(PartialCopy, TheNotedCopiesAreRemovedWhereverTheyLieAndNothingElse)
{
    QTemporaryDir dir;
    const QStringList folders = {dir.filePath(QStringLiteral("exports")), dir.filePath(QStringLiteral("a/b/reports"))};
    QStringList made;
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString part = zel::partialcopy::besideTarget(QFileInfo(QDir(folder).filePath(QStringLiteral("out.csv"))));
        EXPECT_TRUE(zel::partialcopy::isPartialCopyName(QFileInfo(part).fileName())) << part.toStdString();
        // What a kill during the copy leaves: no process holds it any more.
        writeBytes(part, "half");
        zel::partialcopy::release(part);
        made << part;
        writeBytes(QDir(folder).filePath(QStringLiteral("out.csv")), "earlier");
        writeBytes(QDir(folder).filePath(QStringLiteral(".out.csv.0123abcd.part")), "a user's");
    }
    // One copy that ended normally is gone already and stays forgotten.
    const QString finished = zel::partialcopy::besideTarget(QFileInfo(QDir(folders[0]).filePath(QStringLiteral("done.csv"))));
    zel::partialcopy::release(finished);
    // One this process still writes stays, and so does its note.
    const QString writing = zel::partialcopy::besideTarget(QFileInfo(QDir(folders[1]).filePath(QStringLiteral("now.csv"))));
    writeBytes(writing, "under way");
    EXPECT_EQ(zel::partialcopy::removeNotedCopies(), made.size());
    EXPECT_EQ(bytesOf(writing), QByteArray("under way"));
    zel::partialcopy::discard(writing);
    for (const QString& folder : folders) {
        QStringList remaining = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        remaining.sort();
        EXPECT_EQ(remaining, (QStringList{QStringLiteral(".out.csv.0123abcd.part"), QStringLiteral("out.csv")}));
    }
    EXPECT_FALSE(QFileInfo::exists(finished));
    EXPECT_EQ(zel::partialcopy::removeNotedCopies(), 0);
}

// Saves in several running instances note their copies at the same time,
// and are killed: every note is kept, so that the next start removes every
// copy they left.
TEST(PartialCopy, NotesMadeAtOnceBySeveralProcessesAreAllKept)
{
    QTemporaryDir dir;
    constexpr int kProcesses = 4;
    constexpr int kCopies = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int c = 0; c < kCopies; ++c) {
                const QString part = zel::partialcopy::besideTarget(
                    QFileInfo(dir.filePath(QStringLiteral("p%1-%2.csv").arg(p).arg(c))));
                QFile copy(part);
                if (!copy.open(QIODevice::WriteOnly))
                    ::_exit(1);
            }
            // As a kill would: nothing of the process runs after this.
            ::_exit(0);
        }
        children.push_back(pid);
    }
    QElapsedTimer bound;
    bound.start();
    for (const pid_t pid : children) {
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (bound.elapsed() > 60000) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "a child did not end";
                break;
            }
            QThread::msleep(5);
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(zel::partialcopy::removeNotedCopies(), kProcesses * kCopies);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString();
}

} // namespace
