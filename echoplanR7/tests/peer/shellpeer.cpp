// The other process of the shell's tests.
//   throw                     an application whose timer, slot and paint
//                             event throw; it must go on and end with 0
//   serve <folder>            hold the channel, print "listening", then one
//                             "received:<text>" line per message
//   send <folder> <text>      a second start handing <text> over
//   sendas <socket> <uid> <text>  another user aiming at the socket directly;
//                             prints "delivered" or "refused"
#include "echoplanR7/platform/singleinstance.h"
#include "echoplanR7/shell/echoplanapplication.h"

#include "dorvutils/exception.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

#include <cstdio>
#include <unistd.h>

using zel::platform::SingleInstance;

namespace {

class ThrowingWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override { throw std::runtime_error("paint failed"); }
};

int runThrowing(int argc, char** argv)
{
    EchoplanApplication app(argc, argv);
    zel::logger::init();
    ThrowingWidget widget;
    widget.resize(40, 40);
    widget.show();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] {
        throw zel::Exception(QStringLiteral("timer failed"), zel::Exception::SeverityError);
    });
    timer.start(10);
    QMetaObject::invokeMethod(
        &app, [] { throw std::logic_error("slot failed"); }, Qt::QueuedConnection);
    QTimer::singleShot(300, [] {
        std::printf("went on\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "throw")
        return runThrowing(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args.at(1);
    const QString id = QStringLiteral("echoplan_test");
    if (mode == QLatin1String("serve")) {
        SingleInstance instance(id, args.at(2));
        if (instance.isRunning() || !instance.isListening())
            return 3;
        QObject::connect(&instance, &SingleInstance::messageReceived, [](const QString& text) {
            std::printf("received:%s\n", text.toUtf8().constData());
            std::fflush(stdout);
        });
        std::printf("listening\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (mode == QLatin1String("sendas")) {
        const uid_t uid = uid_t(args.value(3).toUInt());
        if (::setgid(uid) != 0 || ::setuid(uid) != 0)
            return 5;
        const bool delivered = SingleInstance::sendTo(args.at(2), args.value(4), 2000);
        std::printf(delivered ? "delivered\n" : "refused\n");
        return 0;
    }
    // The hand-over's own time goes to standard error, apart from the
    // process start-up (slow under the sanitizers).
    QElapsedTimer clock;
    clock.start();
    SingleInstance instance(id, args.at(2));
    const bool handedOver = zel::platform::handOverToRunningInstance(instance, args.value(3));
    std::fprintf(stderr, "handover-ms:%lld\n", static_cast<long long>(clock.elapsed()));
    return handedOver ? 0 : 4;
}
