// Stand-ins for the user in the palette tests: the texts, numbers, colours
// and file names the dialogs answer, and what a dialog of the program does
// when it runs.
#pragma once

#include "ylib/dialogprovider.h"

#include <QDialog>
#include <QStringList>

#include <functional>

namespace palettetest {

class DialogAnswers : public zel::gui::DialogProvider
{
public:
    DialogAnswers() { setInstance(this); }
    ~DialogAnswers() override { setInstance(nullptr); }

    QString getText(QWidget*, const QString& title, const QString&, QLineEdit::EchoMode, const QString& text,
                    bool* ok) override
    {
        mTitles << title;
        mProposals << text;
        const bool answered = !mTexts.isEmpty();
        const QString answer = answered ? mTexts.takeFirst() : QString();
        if (ok)
            *ok = answered;
        // An empty answer accepts the proposal.
        return answer.isEmpty() ? text : answer;
    }
    double getDouble(QWidget*, const QString&, const QString&, double value, double, double, int,
                     bool* ok) override
    {
        mProposedNumbers << value;
        if (ok)
            *ok = mNumberOk;
        return mNumber;
    }
    QColor getColor(const QColor&, QWidget*, const QString&) override { return mColor; }
    QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return mOpenFile;
    }
    int exec(QDialog& dialog) override
    {
        ++mExecCount;
        return mExec ? mExec(dialog) : QDialog::Rejected;
    }

    QStringList mTexts;
    QStringList mTitles;
    QStringList mProposals;
    QList<double> mProposedNumbers;
    double mNumber = 0.0;
    bool mNumberOk = true;
    QColor mColor;
    QString mOpenFile;
    int mExecCount = 0;
    std::function<int(QDialog&)> mExec;
};

} // namespace palettetest
