// The other process of the single-instance tests.
//   serve <folder>            hold the channel, print "listening", then one
//                             "received:<text>" line per message
//   send <folder> <text>      a second start handing <text> over
//   sendas <socket> <uid> <text>  another user aiming at the socket directly;
//                             prints "delivered" or "refused"
#include "echoplanR7/platform/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

using zel::platform::SingleInstance;

int main(int argc, char** argv)
{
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
    SingleInstance instance(id, args.at(2));
    return zel::platform::handOverToRunningInstance(instance, args.value(3)) ? 0 : 4;
}
