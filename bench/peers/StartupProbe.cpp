/*
 * Measures a Qt program up to its first exposed window and reports its memory afterwards.
 * ProbeStartup only stores two callbacks; Qt runs InstallProbe while the application object is
 * being built, so they must be set before that. The event filter then takes the times at the first
 * exposure and leaves the callbacks to timers.
 */
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// Long enough for the paints that inspecting posts.
constexpr int kSettleMs = 500;

std::function<void()> gInspect;
std::function<void()> gEnd;

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

class TProbe final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FShown || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        // Qt also sends Expose when a window stops being visible, so the event type alone is not
        // enough.
        if (window == nullptr || !window->isExposed()) return false;
        FShown = true;
        FProcessor = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const char* started = std::getenv("OI_STARTED_NS");
        if (started != nullptr)
            FWall = Seconds(CLOCK_MONOTONIC) - static_cast<double>(std::strtoll(started, nullptr, 10)) * 1e-9;
        // The filter runs before the window receives the event. The zero timer lets that delivery
        // finish before anything is inspected.
        QTimer::singleShot(0, this, [this] {
            gInspect();
            QTimer::singleShot(kSettleMs, this, [this] {
                std::printf("startup %.6f %.6f %ld\n", FProcessor, FWall, ResidentKiB());
                std::fflush(stdout);
                gEnd();
            });
        });
        return false;
    }

private:
    bool FShown = false;
    double FProcessor = 0;
    double FWall = -1;
};

void InstallProbe() {
    // The start-up function runs whether or not a probe was asked for; without callbacks nothing
    // is installed. The application owns the probe.
    if (gInspect) QCoreApplication::instance()->installEventFilter(new TProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

void ProbeStartup(std::function<void()> inspect, std::function<void()> end) {
    gInspect = std::move(inspect);
    gEnd = std::move(end);
}
