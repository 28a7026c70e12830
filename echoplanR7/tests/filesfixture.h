// Main windows over a real tree, with the user's answers to the file
// dialogs, the questions and the program's own dialogs given by the test, and
// the posted messages recorded.
#pragma once

#include "shellfixture.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configuserstate.h"
#include "dorvutils/storage.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <QDialog>
#include <QFile>
#include <QStringList>

#include <functional>

namespace shelltest {

// Both file dialogs take their answers from the front of the one mFiles list, in the order of the
// calls. Once it is empty they return an empty string, as Qt's own file dialogs do on cancel.
class Answers : public zel::gui::DialogProvider
{
public:
    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        mAsked << QStringList{caption, dir, filter};
        return mFiles.isEmpty() ? QString() : mFiles.takeFirst();
    }
    QString getSaveFileNameWithSuffix(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                      const QString& suffix) override
    {
        mAsked << QStringList{caption, dir, filter};
        // Only the part after the last slash is searched for a dot: with the suffix xml,
        // "/a.b/plan" becomes "/a.b/plan.xml", while "/a.b/plan.v2" stays as it is.
        QString answer = mFiles.isEmpty() ? QString() : mFiles.takeFirst();
        // As the dialog does: the suffix joins a name without one.
        if (!answer.isEmpty() && !answer.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
            answer += QLatin1Char('.') + suffix;
        return answer;
    }
    // The dialog is not shown here; mExec may fill it in and choose the result. The count rises
    // first, so mExec already reads 1 during the first call.
    int exec(QDialog& dialog) override
    {
        ++mExecCount;
        return mExec ? mExec(dialog) : QDialog::Rejected;
    }

    QStringList mFiles;
    QList<QStringList> mAsked;
    std::function<int(QDialog&)> mExec;
    int mExecCount = 0;
};

class FilesFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        zel::gui::DialogProvider::setInstance(&mAnswers);
        // The three lists grow together, so one index gives the text, title and detail of the same
        // message. The recorder and the question hook capture this fixture, which is why
        // TearDown() has to clear them.
        zel::gui::MessageBox::setMessageRecorder([this](const zel::gui::MessageBox::Recorded& m) {
            mPosted << m.text;
            mPostedTitles << m.title;
            mPostedDetails << m.detail;
        });
        answerQuestionsFromReplies();
    }
    // The program's questions are answered from mReplies (Cancel once they
    // run out) instead of in their boxes.
    void answerQuestionsFromReplies()
    {
        // The question is recorded even when no reply is left. The offered buttons are ignored, so
        // a test must queue replies that the question really has.
        zel::gui::MessageBox::setQuestionHook(
            [this](const QString& text, const QString& title, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                mQuestions << text;
                mQuestionTitles << title;
                return mReplies.isEmpty() ? QMessageBox::Cancel : mReplies.takeFirst();
            });
    }
    void TearDown() override
    {
        EchoplanMainWindow::setLoadedFileHook(nullptr);
        // The base fixture is torn down while the hooks are still in place: a message or question
        // raised meanwhile is still recorded and answered from mReplies.
        ShellFixture::TearDown();
        zel::gui::MessageBox::setQuestionHook({});
        zel::gui::MessageBox::setMessageRecorder({});
        zel::gui::DialogProvider::setInstance(nullptr);
    }

    // A configuration file on disk, written through a file that leaves the
    // list again.
    QString writeConfig(const QString& name)
    {
        // Each step has its own Transaction, closed by its braces before the next one opens. The
        // pointer is shared by all three steps and is done with after removeChild(); callers get
        // only the path.
        const QString path = mDir.filePath(name);
        zel::config::File* file = nullptr;
        {
            zel::param::Transaction guard;
            file = static_cast<zel::config::File*>(files()->addNamedChild(QStringLiteral("writer")));
            file->startAsNewFile(path);
        }
        {
            zel::param::Transaction guard;
            file->save();
        }
        {
            zel::param::Transaction guard;
            files()->removeChild(file);
        }
        return path;
    }
    // Changes one key on disk without going through the parameter tree, for instance in a file
    // that writeConfig() has left behind.
    static void setStored(const QString& path, const QString& key, const QVariant& value)
    {
        zel::Storage storage(path, zel::Storage::ReadWriteNoCreate);
        storage.setValue(key, value);
        storage.close(true);
    }
    static int fileCount()
    {
        zel::param::Transaction guard(true);
        return files()->children().size();
    }
    static QStringList recentFiles()
    {
        return QSettings(QStringLiteral("Orvane"), QStringLiteral("EchoplanR7"))
            .value(QStringLiteral("recentFileList"))
            .toStringList();
    }
    // The window's file id is the name looked up in the list. The guard covers the lookup only,
    // not what the caller later does with the pointer.
    static zel::config::File* fileOf(EchoplanMainWindow* window)
    {
        zel::param::Transaction guard(true);
        return static_cast<zel::config::File*>(files()->findChild(window->fileId(), 0));
    }
    static QList<EchoplanMainWindow*> windows() { return EchoplanMainWindowContainer::instance()->mainWindows(); }

    Answers mAnswers;
    QStringList mPosted;
    QStringList mPostedTitles;
    QStringList mPostedDetails;
    QStringList mQuestions;
    QStringList mQuestionTitles;
    QList<QMessageBox::StandardButton> mReplies;
};

} // namespace shelltest
