// Measuring probe of the show for bench/show-cpu: runs the full-screen show like the show mode
// and, for a given number of seconds, accounts the process's CPU time to the two phases of the
// cycle (waiting between transitions, and running one) and records the time between frames.
//   <link named after a screensaver> SECONDS
// Prints one "key value" line per figure. With ZELVO_PROBE_XSERVER_PID set to the X server's
// process id, the server's CPU time during transitions is accounted too (from /proc).
#include "FileHelpers.h"
#include "FullscreenForm.h"
#include "StartUp.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// System libraries that keep allocations for the life of the process (the accessibility bus
// connection of libdbus, fontconfig's configuration); not leaks of this program, and a
// sanitizer build would otherwise end every run with an error.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

namespace {

[[nodiscard]] double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds (user and system) of another process so far; 0 when unknown.
[[nodiscard]] double ProcessCpuSeconds(long pid) {
    if (pid <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; the fields counted from its end are not.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct PhaseClock {
    long serverPid = 0;
    double serverStart = 0, serverBusyCpu = 0;
    bool busy = false;
    bool counting = false;  // the first wait (start-up) is not counted
    double wallStart = 0, cpuStart = 0;
    double idleWall = 0, idleCpu = 0, busyWall = 0, busyCpu = 0;
    int transitions = 0;

    void Switch(bool toBusy) {
        const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double server = ProcessCpuSeconds(serverPid);
        if (counting) {
            (busy ? busyWall : idleWall) += wall - wallStart;
            (busy ? busyCpu : idleCpu) += cpu - cpuStart;
            if (busy) serverBusyCpu += server - serverStart;
        }
        serverStart = server;
        if (toBusy) ++transitions;
        counting = counting || !toBusy;  // from the end of the first transition on
        busy = toBusy;
        wallStart = wall;
        cpuStart = cpu;
    }
};

}  // namespace

int main(int argc, char** argv) {
    SetProgramArgument0(argv[0]);
    LoadConfiguration();
    const int seconds = argc >= 2 ? std::atoi(argv[1]) : 20;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    application.setQuitOnLastWindowClosed(false);

    PhaseClock phases;
    if (const char* pid = std::getenv("ZELVO_PROBE_XSERVER_PID")) phases.serverPid = std::atol(pid);
    std::vector<double> frameTimes;  // ms, of every frame
    std::vector<double> intervals;   // ms between frames of one transition
    {
        TFullscreenForm form;
        form.FormShow();
        TRunZelvoscreen& driver = *form.Driver();
        const auto tick = driver.Timer->OnTimer;
        driver.Timer->OnTimer = [&] {
            phases.Switch(true);
            frameTimes.clear();
            tick();
        };
        const auto complete = driver.Display->OnComplete;
        driver.Display->OnComplete = [&](TCustomZelvoscreen& sender) {
            phases.Switch(false);
            complete(sender);
        };
        driver.Display->OnProgress = [&](TCustomZelvoscreen&) {
            const double now = Seconds(CLOCK_MONOTONIC) * 1000.0;
            if (!frameTimes.empty()) intervals.push_back(now - frameTimes.back());
            frameTimes.push_back(now);
        };
        QTimer::singleShot(seconds * 1000, &application, [] { QCoreApplication::quit(); });
        QApplication::exec();
        phases.Switch(phases.busy);
        std::printf("delay_ms %d\nstep %d\n", driver.Display->Delay(), driver.Display->Step());
    }
    std::sort(intervals.begin(), intervals.end());
    const double median = intervals.empty() ? 0 : intervals[intervals.size() / 2];
    std::printf("transitions %d\n", phases.transitions);
    std::printf("idle_seconds %.2f\nidle_cpu_percent %.2f\n", phases.idleWall,
                phases.idleWall > 0 ? 100.0 * phases.idleCpu / phases.idleWall : 0.0);
    std::printf("busy_seconds %.2f\nbusy_cpu_percent %.2f\n", phases.busyWall,
                phases.busyWall > 0 ? 100.0 * phases.busyCpu / phases.busyWall : 0.0);
    if (phases.serverPid > 0)
        std::printf("xserver_busy_cpu_percent %.2f\n",
                    phases.busyWall > 0 ? 100.0 * phases.serverBusyCpu / phases.busyWall : 0.0);
    std::printf("frames %zu\nframe_interval_median_ms %.2f\n", intervals.size(), median);
    return 0;
}
