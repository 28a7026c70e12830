/*
 * Routes modal dialogs through one replaceable object, falling back to a built-in one that shows
 * Qt's dialogs. File-name requests build a QFileDialog, give it the interface language's look and
 * run it through the virtual exec(), so a subclass that overrides just exec() can answer them.
 * Text, number and colour requests call Qt's static functions directly, so a subclass has to
 * override each of those itself.
 */
#include "ylib/dialogprovider.h"

#include "ylib/filedialoglook.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace zel {
namespace gui {

namespace {

DialogProvider* gProvider = nullptr;

} // namespace

DialogProvider::~DialogProvider() = default;

DialogProvider* DialogProvider::instance()
{
    static DialogProvider standard;
    return gProvider ? gProvider : &standard;
}

void DialogProvider::setInstance(DialogProvider* provider)
{
    // Stores just the pointer: the provider must stay alive until another one or null is
    // installed.
    gProvider = provider;
}

QString DialogProvider::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Has to come before exec(): it selects Qt's own dialog instead of the native one and replaces
    // the model behind the file list.
    giveInterfaceLook(dialog, interfaceLocale());
    if (exec(dialog) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString DialogProvider::getSaveFileNameWithSuffix(QWidget* parent, const QString& caption, const QString& dir,
                                                  const QString& filter, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // With the suffix dat, a typed name scan comes back as scan.dat.
    dialog.setDefaultSuffix(defaultSuffix);
    giveInterfaceLook(dialog, interfaceLocale());
    if (exec(dialog) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString DialogProvider::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    // Qt then accepts just a single file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    giveInterfaceLook(dialog, interfaceLocale());
    if (exec(dialog) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString DialogProvider::getText(QWidget* parent, const QString& title, const QString& label,
                                QLineEdit::EchoMode mode, const QString& text, bool* ok)
{
    return QInputDialog::getText(parent, title, label, mode, text, ok);
}

double DialogProvider::getDouble(QWidget* parent, const QString& title, const QString& label, double value,
                                 double min, double max, int decimals, bool* ok)
{
    // A cancel returns the value passed in, so ok alone tells it from an unchanged entry.
    return QInputDialog::getDouble(parent, title, label, value, min, max, decimals, ok);
}

int DialogProvider::getInt(QWidget* parent, const QString& title, const QString& label, int value, int min,
                           int max, int step, bool* ok)
{
    return QInputDialog::getInt(parent, title, label, value, min, max, step, ok);
}

QColor DialogProvider::getColor(const QColor& initial, QWidget* parent, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

int DialogProvider::exec(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace gui
} // namespace zel
