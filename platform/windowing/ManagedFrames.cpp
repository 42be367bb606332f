// The window manager's frames, learned per kind of window: windows of the same styles get
// the same frame, so a window shown for the first time is placed with the frame that its
// kind was last given.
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
    auto& frames = Sys().managedFrames;
    const auto kind = FrameKind(style, exStyle);
    if (auto it = frames.find(kind); it != frames.end()) return it->second;
    // Asked once per kind; where nobody can tell, the frame is learned when a window shows.
    const bool fixedSize = !(style & WS_THICKFRAME);
    const std::optional<QMargins> probed = ProbeManagedFrame(HostFlagsFor(style, exStyle), fixedSize);
    qCDebug(lcFrames) << "frame of styles" << Qt::hex << style << exStyle << "asked:" << probed.value_or(QMargins())
                      << (probed ? "answered" : "no answer");
    return frames[kind] = probed.value_or(QMargins());
}

bool LearnManagedFrame(DWORD style, DWORD exStyle, const QMargins& frame) {
    // A window shows without a frame until the window manager has framed it: no frame
    // tells nothing.
    if (frame.isNull()) return false;
    const QMargins known = ManagedFrame(style, exStyle);
    if (known == frame) return false;
    qCDebug(lcFrames) << "frame of styles" << Qt::hex << style << exStyle << "learned:" << frame << "was" << known;
    Sys().managedFrames[FrameKind(style, exStyle)] = frame;
    LayoutChanged();
    return true;
}
