#pragma once

#include <QString>
#include <QStringList>

namespace zel {
namespace platform {

// What the program takes from its arguments.
struct CommandLine
{
    // "--force" stood somewhere: start a full instance without asking for
    // a running one.
    bool force = false;
    // The first argument after the program name once every "--force" is
    // gone, made absolute against the folder the program started in (the
    // start-up changes the working folder afterwards); empty when none.
    QString file;
};

CommandLine parseCommandLine(const QStringList& arguments, const QString& startFolder);

} // namespace platform
} // namespace zel
