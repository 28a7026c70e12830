// Starting the echoplan program offscreen until its first main window's first
// paint and its ordinary shut-down, with a fresh and with a used profile,
// against a minimal QApplication + QMainWindow program started the same way.
#include "../ratioreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One start of `program` with HOME at `home`; false when it failed.
bool runOnce(const QString& program, const QString& home)
{
    QProcess process;
    // Starts from the caller's environment, so the child keeps the other variables; the entries
    // below replace those that would lead it to the user's own profile.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ECHOPLAN_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    // Only the error output is passed on; what the child prints to standard output stays in the
    // process object and is dropped.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    // Also false when the program could not start. After 60 seconds the wait ends, and the process
    // object's destructor kills a child still running.
    if (!process.waitForFinished(60000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString makeHome(QTemporaryDir& root, int n)
{
    const QString home = root.filePath(QStringLiteral("home%1").arg(n));
    QDir().mkpath(home + QStringLiteral("/run"));
    // Open to the owner alone, as the XDG rules ask of a runtime directory.
    QFile::setPermissions(home + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner);
    return home;
}

void startProgram(benchmark::State& state, const QString& program, bool freshProfile)
{
    QTemporaryDir root;
    int n = 0;
    QString used = makeHome(root, n++);
    // One untimed start fills the profile that the timed starts then share. With fresh profiles
    // this home stays unused and the loop takes home1, home2 and so on.
    if (!freshProfile && !runOnce(program, used)) {
        state.SkipWithError("the program failed");
        return;
    }
    for (auto _ : state) {
        const QString home = freshProfile ? makeHome(root, n++) : used;
        if (!runOnce(program, home)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Echoplan_FreshProfile(benchmark::State& state)
{
    // The macro must expand to a string literal, since QStringLiteral accepts nothing else.
    startProgram(state, QStringLiteral(ECHOPLAN_PROGRAM), true);
}
void BM_Echoplan_UsedProfile(benchmark::State& state)
{
    startProgram(state, QStringLiteral(ECHOPLAN_PROGRAM), false);
}
void BM_MinimalMainWindow(benchmark::State& state)
{
    startProgram(state, QStringLiteral(MINIMAL_PROGRAM), true);
}

// The work happens in a child process, so wall-clock time is used; this process's own CPU time
// would miss it.
BENCHMARK(BM_Echoplan_FreshProfile)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Echoplan_UsedProfile)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_MinimalMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double minimal = reporter.rates["BM_MinimalMainWindow"];
    for (const char* name : {"BM_Echoplan_FreshProfile", "BM_Echoplan_UsedProfile"}) {
        const double rate = reporter.rates[name];
        // Example: 2 starts per second against 10 for the minimal program prints 500 ms, 5.0 times
        // and 100 ms. Nothing is printed unless both rates are positive.
        if (rate > 0 && minimal > 0)
            std::printf("%s: %.0f ms per start, %.1f times the minimal program (%.0f ms)\n", name, 1000.0 / rate,
                        minimal / rate, 1000.0 / minimal);
    }
    return 0;
}
