#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QHideEvent;
class QShowEvent;
class QWidget;

namespace zel {
namespace gui {

namespace MessageBoxInternal {

// One queued message.
struct Message
{
    QMessageBox::Icon icon;
    QString text;
    QString title;
    QString detail;
    QWidget* parent;
};

// Lives on the GUI thread and shows the queued messages there.
class Q_DECL_EXPORT Proxy : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void flushQueue();

protected:
    // A modal dialog that is hidden without "finished" must not stall the queue.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace MessageBoxInternal

// Every message box of the program.
//
// postMessage() may be called from any thread: the message is queued and shown
// on the GUI thread one box at a time, and a message identical to one still
// pending (same text, detail and icon) is dropped. The other entry points run
// a modal box on the GUI thread and return the clicked button. Every box is a
// top-level window; the parent arguments are not used.
class Q_DECL_EXPORT MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
               Qt::WindowFlags flags = Qt::WindowFlags(), QWidget* parent = nullptr);
    ~MessageBox() override;

    static void postMessage(Icon icon, const QString& text, const QString& title = QString(),
                            const QString& detail = QString(), QWidget* parent = nullptr);
    static StandardButton showMessage(Icon icon, const QString& text, const QString& title = QString(),
                                      const QString& detail = QString(), QWidget* parent = nullptr);
    static StandardButton information(const QString& text, const QString& title = QString(),
                                      const QString& detail = QString(), QWidget* parent = nullptr);
    static StandardButton warning(const QString& text, const QString& title = QString(),
                                  const QString& detail = QString(), QWidget* parent = nullptr);
    static StandardButton error(const QString& text, const QString& title = QString(),
                                const QString& detail = QString(), QWidget* parent = nullptr);
    static StandardButton question(const QString& text, const QString& title = QString(),
                                   StandardButton defaultButton = NoButton, QWidget* parent = nullptr);
    static StandardButton questionButtons(const QString& text, const QString& title, StandardButtons buttons,
                                          StandardButton defaultButton = NoButton,
                                          const QString& detail = QString(), QWidget* parent = nullptr);

    // The parameter system tells, through this check, whether the calling
    // thread holds its transaction; a box shown then logs an error. (This
    // library cannot see the parameter system, which installs the check.)
    using TransactionCheck = bool (*)();
    static void setTransactionCheck(TransactionCheck check);
    static bool isInTransaction();

    // Tests stand in for the user: with a hook installed, question() and
    // questionButtons() return its answer and show nothing.
    using QuestionHook = std::function<StandardButton(const QString& text, const QString& title,
                                                      StandardButtons buttons, StandardButton defaultButton)>;
    static void setQuestionHook(QuestionHook hook);
    // With a recorder installed, every posted message and every message box
    // of showMessage() goes to it at once instead of to the screen (a
    // shown box answers Ok). An empty function removes it. Any thread.
    struct Recorded
    {
        Icon icon;
        QString text;
        QString title;
        QString detail;
    };
    using MessageRecorder = std::function<void(const Recorded&)>;
    static void setMessageRecorder(MessageRecorder recorder);

    // While one lives (on the GUI thread), posted messages stay queued; the
    // last one to go shows them. For a loop that runs under a modal dialog
    // of its own, which a box shown inside it would lie under.
    class Q_DECL_EXPORT QueueHold
    {
    public:
        QueueHold();
        ~QueueHold();
        QueueHold(const QueueHold&) = delete;
        QueueHold& operator=(const QueueHold&) = delete;
    };

    // The key under which a message is queued: SHA-1 of text, detail and icon.
    static QByteArray messageKey(Icon icon, const QString& text, const QString& detail);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace gui
} // namespace zel
