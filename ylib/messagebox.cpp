#include "ylib/messagebox.h"

#include "ylib/logger.h"

#include "dorvutils/exception.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMetaType>
#include <QSet>

#include <atomic>
#include <mutex>

namespace zel {
namespace gui {

namespace {

using MessageBoxInternal::Message;
using MessageBoxInternal::Proxy;

// The queue and the keys of posted messages whose box has not been closed yet,
// guarded by one mutex that is never held while a box runs.
struct Queue
{
    std::mutex mutex;
    QList<Message> messages;
    QSet<QByteArray> pending;
};

Queue& queue()
{
    static Queue* q = new Queue; // lives for the process
    return *q;
}

// Created while the library loads, so it belongs to the main (GUI) thread.
Proxy* const gProxy = new Proxy;

// The key of the box that showMessage() is running; GUI thread only.
QByteArray gOnScreenKey;

// The queue holds of the GUI thread (MessageBox::QueueHold).
int gHolds = 0;

std::atomic<MessageBox::TransactionCheck> gTransactionCheck{nullptr};

// The stand-ins of tests; the recorder under its own lock, since posting
// works from any thread.
MessageBox::QuestionHook gQuestionHook;
std::mutex gRecorderMutex;
MessageBox::MessageRecorder gRecorder;

// True when the recorder took the message.
bool record(QMessageBox::Icon icon, const QString& text, const QString& title, const QString& detail)
{
    MessageBox::MessageRecorder recorder;
    {
        std::lock_guard<std::mutex> lock(gRecorderMutex);
        recorder = gRecorder;
    }
    if (!recorder)
        return false;
    recorder(MessageBox::Recorded{icon, text, title, detail});
    return true;
}

void registerIconType()
{
    static const int id = qRegisterMetaType<QMessageBox::Icon>("QMessageBox::Icon");
    Q_UNUSED(id)
}

QString titleOr(const QString& title, const char* fallback)
{
    return title.isEmpty() ? QCoreApplication::translate("zel::gui::MessageBox", fallback) : title;
}

// Without a widget application (a console tool, a non-GUI test) no box can be
// made; the message goes to the log instead of aborting the process.
bool canShowBoxes(const QString& text, const QString& detail)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    logger::error(QStringLiteral("message box not shown (no widget application): ") + text +
                  (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')));
    return false;
}

void showRaised(QMessageBox& box)
{
    box.setVisible(true);
    box.raise();
    box.activateWindow();
}

} // namespace

namespace MessageBoxInternal {

void Proxy::flushQueue()
{
    // Held: the last hold to go flushes.
    if (gHolds > 0)
        return;
    // Without a widget application there are no widgets to look at: the
    // messages go to the log (showMessage logs them).
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // Another modal dialog is open: wait until it is done, however it ends.
    if (auto* dialog = widgets ? qobject_cast<QDialog*>(QApplication::activeModalWidget()) : nullptr) {
        const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(dialog, &QDialog::finished, this, &Proxy::flushQueue, type);
        connect(dialog, &QObject::destroyed, this, &Proxy::flushQueue, type);
        dialog->installEventFilter(this);
        return;
    }
    QList<Message> taken;
    {
        Queue& q = queue();
        std::lock_guard<std::mutex> lock(q.mutex);
        taken.swap(q.messages);
    }
    while (!taken.isEmpty()) {
        const Message m = taken.takeFirst();
        MessageBox::showMessage(m.icon, m.text, m.title, m.detail, m.parent);
    }
}

bool Proxy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, "flushQueue", Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace MessageBoxInternal

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                       Qt::WindowFlags flags, QWidget*)
    : QMessageBox(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons, nullptr,
                  flags == Qt::WindowFlags() ? Qt::WindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) : flags)
{
    // File names, wedge models and user names reach the texts; none is markup.
    setTextFormat(Qt::PlainText);
}

MessageBox::~MessageBox() = default;

MessageBox::QueueHold::QueueHold()
{
    ++gHolds;
}

MessageBox::QueueHold::~QueueHold()
{
    if (--gHolds == 0)
        QMetaObject::invokeMethod(gProxy, "flushQueue", Qt::QueuedConnection);
}

QByteArray MessageBox::messageKey(Icon icon, const QString& text, const QString& detail)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(text.toLocal8Bit());
    hash.addData(detail.toLocal8Bit());
    hash.addData(QByteArray::number(int(icon)));
    return hash.result();
}

void MessageBox::postMessage(Icon icon, const QString& text, const QString& title, const QString& detail,
                             QWidget* parent)
{
    registerIconType();
    if (record(icon, text, title, detail))
        return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    const QByteArray key = messageKey(icon, text, detail);
    if (q.pending.contains(key))
        return;
    // A flush is asked for only when the queue goes from empty to not empty.
    if (q.messages.isEmpty())
        QMetaObject::invokeMethod(gProxy, "flushQueue", Qt::QueuedConnection);
    q.messages.append(Message{icon, text, title, detail, parent});
    q.pending.insert(key);
}

QMessageBox::StandardButton MessageBox::showMessage(Icon icon, const QString& text, const QString& title,
                                                    const QString& detail, QWidget*)
{
    if (record(icon, text, title, detail))
        return Ok;
    const QByteArray key = messageKey(icon, text, detail);
    if (key == gOnScreenKey)
        return Cancel;
    gOnScreenKey = key;
    StandardButton result = Cancel;
    if (canShowBoxes(text, detail)) {
        MessageBox box(icon, title, text, Ok);
        if (!detail.isEmpty())
            box.setDetailedText(detail);
        showRaised(box);
        const int run = box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (run != -1 && clicked)
            result = box.standardButton(clicked);
    }
    {
        Queue& q = queue();
        std::lock_guard<std::mutex> lock(q.mutex);
        q.pending.remove(key);
    }
    gOnScreenKey.clear();
    return result;
}

QMessageBox::StandardButton MessageBox::information(const QString& text, const QString& title,
                                                    const QString& detail, QWidget* parent)
{
    return showMessage(Information, text, titleOr(title, "Information"), detail, parent);
}

QMessageBox::StandardButton MessageBox::warning(const QString& text, const QString& title, const QString& detail,
                                                QWidget* parent)
{
    return showMessage(Warning, text, titleOr(title, "Warning"), detail, parent);
}

QMessageBox::StandardButton MessageBox::error(const QString& text, const QString& title, const QString& detail,
                                              QWidget* parent)
{
    return showMessage(Critical, text, titleOr(title, "Error"), detail, parent);
}

QMessageBox::StandardButton MessageBox::question(const QString& text, const QString& title,
                                                 StandardButton defaultButton, QWidget* parent)
{
    return questionButtons(text, titleOr(title, "Question"), Yes | No, defaultButton, QString(), parent);
}

QMessageBox::StandardButton MessageBox::questionButtons(const QString& text, const QString& title,
                                                        StandardButtons buttons, StandardButton defaultButton,
                                                        const QString& detail, QWidget*)
{
    if (gQuestionHook)
        return gQuestionHook(text, title, buttons, defaultButton);
    if (!canShowBoxes(text, detail))
        return No;
    MessageBox box(Question, title, text, buttons);
    box.setDefaultButton(defaultButton);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    showRaised(box);
    const int run = box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (run == -1 || !clicked)
        return No;
    return box.standardButton(clicked);
}

void MessageBox::setQuestionHook(QuestionHook hook)
{
    gQuestionHook = std::move(hook);
}

void MessageBox::setMessageRecorder(MessageRecorder recorder)
{
    std::lock_guard<std::mutex> lock(gRecorderMutex);
    gRecorder = std::move(recorder);
}

void MessageBox::setTransactionCheck(TransactionCheck check)
{
    gTransactionCheck.store(check);
}

bool MessageBox::isInTransaction()
{
    const TransactionCheck check = gTransactionCheck.load();
    return check && check();
}

void MessageBox::showEvent(QShowEvent* event)
{
    if (isInTransaction()) {
        logger::error(QStringLiteral("\nMAJOR ERROR, cannot show modal message during a transaction !!!!!!!!!!!!!!!!!\n"));
        logger::error(getBackTrace(10).join(QLatin1Char('\n')));
    }
    QMessageBox::showEvent(event);
}

void MessageBox::hideEvent(QHideEvent* event)
{
    QMessageBox::hideEvent(event);
}

} // namespace gui
} // namespace zel
