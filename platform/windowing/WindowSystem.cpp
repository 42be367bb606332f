// The window system's state and its life: created with the QApplication on first use,
// torn down at exit before the QApplication it made.
#include "windowing/internal/WindowSystem.h"

#include <QInputDevice>
#include <QPointingDevice>

#include "windowing/internal/AccessibleRegistry.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/CursorTable.h"
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/InputContext.h"
#include "windowing/internal/PressRouting.h"
#include "windowing/internal/QueueWaker.h"
#include "windowing/internal/ScrollBarParts.h"
#include "windowing/internal/TimerTable.h"

namespace {
// Qt takes the X resource name, the first half of the window class, from argv[0]: the
// program's own name when it has set one before the first window.
std::string appName;
int appArgc = 1;
char* appArgv[] = {nullptr, nullptr};
}  // namespace

WindowData::WindowData() = default;
WindowData::~WindowData() = default;

WindowSystem::WindowSystem() {
    if (!QApplication::instance()) {
        // The program places its own windows, which a Wayland compositor does not let a
        // client do: where an X server is there as well, it runs as an X client.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            !qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        const QString name = QCoreApplication::applicationName();
        appName = name.isEmpty() ? "oi" : name.toStdString();
        appArgv[0] = appName.data();
        app = std::make_unique<QApplication>(appArgc, appArgv);
        QApplication::setQuitOnLastWindowClosed(false);
        // Qt's list of input devices is a global made on first use; making it now, while this
        // object is being built, has it outlive this object and so the QApplication that
        // refers to it at exit.
        QPointingDevice::primaryPointingDevice();
        QInputDevice::primaryKeyboard();
    }
    waker = std::make_unique<QueueWaker>();
    timers = std::make_unique<TimerTable>();
    caret = std::make_unique<CaretState>();
    cursors = std::make_unique<CursorTable>();
    gdi = std::make_unique<GdiTable>();
    scrollTracking = std::make_unique<ScrollTracking>();
    pressRouting = MakePressRoutingForX();
    if (pressRouting) QCoreApplication::instance()->installNativeEventFilter(pressRouting.get());
    InstallAccessibility();
}

WindowSystem::~WindowSystem() {
    // Windows left at exit are freed without messages: their owners are gone already.
    for (auto& entry : windows) entry.second->host.reset();
    retiredHosts.clear();
    timers.reset();
    scrollTracking.reset();
    caret.reset();
    lastFound = foundBefore = nullptr;
    windows.clear();
}

void InitializeWindowSystem() { Sys(); }

WindowData* FindWindowData(HWND hwnd) {
    if (!hwnd) return nullptr;
    WindowSystem& sys = Sys();
    auto it = sys.windows.find(hwnd);
    if (it == sys.windows.end()) return nullptr;
    sys.foundBefore = sys.lastFound;
    return sys.lastFound = it->second.get();
}
