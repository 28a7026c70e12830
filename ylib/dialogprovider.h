#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QtGlobal>

class QDialog;
class QWidget;

namespace zel {
namespace gui {

// The static modal dialogs of the sheets, panels and shell (file names,
// texts, numbers, colours, and running a dialog of our own) go through the
// one current provider, so that tests can answer them without a screen. The
// default provider shows Qt's standard dialogs. GUI thread only.
class Q_DECL_EXPORT DialogProvider
{
public:
    virtual ~DialogProvider();

    // The current provider; never null.
    static DialogProvider* instance();
    // Installs a provider (not owned); null restores the default one.
    static void setInstance(DialogProvider* provider);

    // Empty when cancelled.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    // A save dialog that adds the suffix (without its dot) to a name that
    // has none before it checks the name, so that the question whether to
    // replace an existing file names the file that will be written. The
    // default runs a QFileDialog through exec().
    virtual QString getSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                                              const QString& filter, const QString& defaultSuffix);
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter);
    virtual QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                            const QString& text, bool* ok);
    virtual double getDouble(QWidget* parent, const QString& title, const QString& label, double value,
                             double min, double max, int decimals, bool* ok);
    virtual int getInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
                       int step, bool* ok);
    // Invalid when cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title);
    // Runs a dialog of the program modally and gives its result code.
    virtual int exec(QDialog& dialog);
};

} // namespace gui
} // namespace zel
