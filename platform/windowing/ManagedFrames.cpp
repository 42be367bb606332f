// The window manager's frames, learned per kind of window: windows of the same styles get
// the same frame, so a window shown for the first time is placed with the frame that its
// kind was last given. A window manager that answers no frame probe (KWin) is normal: until
// it has framed a window of a kind, windows of that kind are placed with the frame it last
// drew around any window, which is right wherever all its frames are alike.
#include "windowing/internal/FrameProbe.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/NonClient.h"
#include "windowing/internal/WindowSystem.h"

Q_LOGGING_CATEGORY(lcFrames, "oi.frames", QtWarningMsg)

namespace {
// The style bits that decide what a window manager draws around a window.
std::pair<DWORD, DWORD> FrameKind(DWORD style, DWORD exStyle) {
    return {style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            exStyle & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME)};
}
}  // namespace

bool HasManagedFrame(DWORD style, DWORD, bool topLevel) {
    return topLevel && !(style & WS_CHILD) && (style & WS_CAPTION) == WS_CAPTION;
}

QMargins ManagedFrame(DWORD style, DWORD exStyle) {
    auto& sys = Sys();
    const auto kind = FrameKind(style, exStyle);
    auto it = sys.managedFrames.find(kind);
    if (it == sys.managedFrames.end()) {
        // Asked once per kind; where nobody can tell, the frame is learned when a window shows.
        const bool fixedSize = !(style & WS_THICKFRAME);
        const std::optional<QMargins> probed = ProbeManagedFrame(HostFlagsFor(style, exStyle), fixedSize);
        qCDebug(lcFrames) << "frame of styles" << Qt::hex << style << exStyle << Qt::dec
                          << "asked:" << probed.value_or(QMargins()) << (probed ? "answered" : "no answer");
        it =
            sys.managedFrames.emplace(kind, WindowSystem::ManagedFrameRecord{probed.value_or(QMargins()), bool(probed)})
                .first;
    }
    return it->second.known ? it->second.frame : sys.lastLearnedFrame.value_or(QMargins());
}

bool LearnManagedFrame(DWORD style, DWORD exStyle, const QMargins& frame) {
    // A window shows without a frame until the window manager has framed it: no frame
    // tells nothing.
    if (frame.isNull()) return false;
    auto& sys = Sys();
    const QMargins known = ManagedFrame(style, exStyle);
    // The guess for kinds not framed yet follows too.
    const bool guessChanged = sys.lastLearnedFrame != frame;
    sys.lastLearnedFrame = frame;
    sys.managedFrames[FrameKind(style, exStyle)] = {frame, true};
    ++sys.frameGeneration;
    if (known == frame && !guessChanged) return false;
    if (known != frame)
        qCDebug(lcFrames) << "frame of styles" << Qt::hex << style << exStyle << Qt::dec << "learned:" << frame << "was"
                          << known;
    LayoutChanged();
    return true;
}
