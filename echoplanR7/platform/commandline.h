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

// In a UTF-8 locale, makes the locale's text codec keep every byte of a
// name: a byte that is not part of valid UTF-8 becomes one of the lone
// surrogates U+DC80 to U+DCFF and goes back to the same byte. Then a file
// whose name is not UTF-8, named at start or found in a folder, opens
// instead of being "not found". Called before the arguments are read.
void keepFileNameBytes();

} // namespace platform
} // namespace zel
