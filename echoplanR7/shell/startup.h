#pragma once

#include <functional>

class EchoplanMainWindow;

namespace zel {
namespace shell {

// The program: identity, single instance, the process-wide services in their
// order, the first main window, the event loop, and the shut-down in the
// reverse order. Answers the exit code. With ECHOPLAN_EXIT_AFTER_FIRST_PAINT=1
// in the environment it prints the time to the first window's first paint
// and then shuts down the ordinary way.
int runEchoplan(int argc, char** argv);
// The same; `onFirstWindow` runs once in the event loop, with the first main
// window shown (a test drives the program through it).
int runEchoplan(int argc, char** argv, const std::function<void(EchoplanMainWindow*)>& onFirstWindow);

} // namespace shell
} // namespace zel
