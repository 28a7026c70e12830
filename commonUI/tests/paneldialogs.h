// Stands in for the user in the panel tests: the file dialogs' answers, what
// a dialog of the program does when run, the question boxes' answers, and a
// record of every box shown or posted. Installed for the object's lifetime.
#pragma once

#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace paneltest {

// The provider and both hooks are global slots, and the destructor empties them instead of
// restoring earlier values. Keep one object alive at a time, and do not copy it: the hooks point
// at the object that installed them.
class PanelDialogs : public zel::gui::DialogProvider
{
public:
    PanelDialogs()
    {
        zel::gui::DialogProvider::setInstance(this);
        zel::gui::MessageBox::setQuestionHook([this](const QString& text, const QString& title,
                                                     QMessageBox::StandardButtons,
                                                     QMessageBox::StandardButton defaultButton) {
            questions.append(text);
            questionTitles.append(title);
            defaults.append(defaultButton);
            // Answers are used up from the front, one per question. When the list has run out the
            // box reports NoButton, as if it had not run.
            return answers.isEmpty() ? QMessageBox::NoButton : answers.takeFirst();
        });
        zel::gui::MessageBox::setMessageRecorder(
            [this](const zel::gui::MessageBox::Recorded& box) { boxes.append(box); });
    }
    ~PanelDialogs() override
    {
        // The hooks capture this, so they must go before the members they write to are destroyed.
        zel::gui::MessageBox::setMessageRecorder({});
        zel::gui::MessageBox::setQuestionHook({});
        zel::gui::DialogProvider::setInstance(nullptr);
    }

    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        captions.append(caption);
        folders.append(dir);
        filters.append(filter);
        return openName;
    }
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        captions.append(caption);
        folders.append(dir);
        filters.append(filter);
        return saveName;
    }
    int exec(QDialog& dialog) override
    {
        ++execs;
        // Without a run function each dialog counts as cancelled; it is still counted in execs.
        return run ? run(dialog) : int(QDialog::Rejected);
    }

    QString openName;
    QString saveName;
    std::function<int(QDialog&)> run;
    QList<QMessageBox::StandardButton> answers;

    int execs = 0;
    // Open and save dialogs write to the same three lists, in call order.
    QStringList captions;
    QStringList folders;
    QStringList filters;
    // Questions, titles and defaults grow together, so equal indexes mean the same box until a
    // test clears one list alone.
    QStringList questions;
    QStringList questionTitles;
    QList<QMessageBox::StandardButton> defaults;
    QList<zel::gui::MessageBox::Recorded> boxes;
};

} // namespace paneltest
