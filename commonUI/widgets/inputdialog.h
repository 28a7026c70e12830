// The program's input dialog: a QInputDialog of its own class, for the
// choice of a product, of a kind of probe or scan, and for one value, with
// static helpers that build, run and delete one in a call, and a validator
// for its line edit.
#pragma once

#include <QInputDialog>
#include <QLineEdit>

class QValidator;

namespace zel::gui {

class InputDialog : public QInputDialog
{
    Q_OBJECT
public:
    explicit InputDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InputDialog() override;

    // Puts the validator on the dialog's line edits (its direct children).
    // The line edit exists only in text mode: set the mode and the text first.
    void setValidator(QValidator* validator);

    // The chosen text when accepted, else items[current] (null when current
    // is outside the list).
    static QString getItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                           int current = 0, bool editable = true, bool* ok = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    static double getDouble(QWidget* parent, const QString& title, const QString& label, double value = 0,
                            double min = -2147483647, double max = 2147483647, int decimals = 1,
                            bool* ok = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    static int getInt(QWidget* parent, const QString& title, const QString& label, int value = 0,
                      int min = -2147483647, int max = 2147483647, int step = 1, bool* ok = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    // The entered text when accepted, else a null string.
    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           QValidator* validator = nullptr, QLineEdit::EchoMode mode = QLineEdit::Normal,
                           const QString& text = QString(), bool* ok = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags(),
                           Qt::InputMethodHints hints = Qt::ImhNone);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace zel::gui
