// The host widget of a top-level window: flags from the styles, settled before the first
// show; geometry in both directions, the window manager's frame outside the client area;
// presenting the image with the caret, and Qt events handed on as messages.
#include "windowing/internal/HostWidget.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include "windowing/internal/AccessibleRegistry.h"
#include "windowing/internal/Activation.h"
#include "windowing/internal/CaretState.h"
#include "windowing/internal/CursorTable.h"
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/InputContext.h"
#include "windowing/internal/InputTranslation.h"
#include "windowing/internal/NonClient.h"
#include "windowing/internal/WindowSystem.h"
#include "windowing/internal/WindowTree.h"

namespace {
// Marks a host event being handled: hosts retired meanwhile are deleted only after it.
class HostEventScope {
public:
    HostEventScope() { ++Sys().hostEventDepth; }
    ~HostEventScope() { --Sys().hostEventDepth; }
    HostEventScope(const HostEventScope&) = delete;
    HostEventScope& operator=(const HostEventScope&) = delete;
};

bool NoActivate(const WindowData* w) { return (w->style & WS_CHILD) || (w->exStyle & WS_EX_NOACTIVATE); }

// A child of the desktop: a drop-down list and the like, which no window manager moves,
// decorates or focuses.
bool IsPopup(const WindowData* w) { return w->style & WS_CHILD; }

bool Framed(const WindowData* w) { return HasManagedFrame(w->style, w->exStyle, true); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Windows that a compositor must keep above another window: tool windows, dialogs and
// stay-on-top windows. Where the program places its own windows, the stay-on-top state does
// that; a Wayland compositor only knows transient parents.
bool Owned(const WindowData* w) {
    return Framed(w) && (w->exStyle & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_TOPMOST));
}

// The shown top-level window whose host another host is transient for, or null.
WindowData* TransientParentOf(const WindowData* w) {
    auto& sys = Sys();
    const auto shown = [w](const WindowData* top) { return top && top != w && top->host && top->host->isVisible(); };
    if (!OnWayland()) return nullptr;
    if (IsPopup(w)) return shown(w->owner) ? w->owner : shown(sys.active) ? sys.active : nullptr;
    if (!Owned(w)) return nullptr;
    if (shown(sys.active) && !IsPopup(sys.active)) return sys.active;
    for (WindowData* top : sys.topLevels) {
        if (shown(top) && Framed(top) && !Owned(top)) return top;
    }
    return nullptr;
}
}  // namespace

HostWidget::HostWidget(WindowData* w) : QWidget(nullptr), window(w), ratio(devicePixelRatio()) {
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

HostWidget::~HostWidget() {
    auto& sys = Sys();
    std::erase_if(sys.requestedActivations, [this](const auto& r) { return r.first == this; });
    if (sys.injectionGrab == this) sys.injectionGrab = nullptr;
    if (sys.cursors && sys.cursors->mouseHost == this) sys.cursors->mouseHost = nullptr;
}

QPoint HostWidget::ImageOffset() const {
    if (!window) return QPoint();
    const QMargins frame = Framed(window) ? ManagedFrame(window->style, window->exStyle) : QMargins();
    return QPoint(frame.left(), frame.top());
}

QPoint HostWidget::ToImage(QPointF widgetPoint) const { return widgetPoint.toPoint() + ImageOffset(); }

void HostWidget::UpdateImageArea(const QRect& area) {
    QRect logical = LogicalBounds(area, ratio).translated(-ImageOffset());
    // At a fractional ratio Qt rounds a logical area's corner and size apart, which can leave
    // out a device pixel on an edge: one logical pixel more on each side covers it.
    if (ratio != std::floor(ratio)) logical.adjust(-1, -1, 1, 1);
    update(logical);
}

Qt::WindowFlags HostFlagsFor(DWORD style, DWORD exStyle) {
    Qt::WindowFlags flags = Qt::Window;
    if (style & WS_CHILD)
        flags = Qt::ToolTip | Qt::WindowDoesNotAcceptFocus;
    else if (exStyle & WS_EX_TOOLWINDOW)
        flags = Qt::Tool;
    else if (exStyle & WS_EX_DLGMODALFRAME)
        flags = Qt::Dialog;
    if (!HasManagedFrame(style, exStyle, true)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // Only the buttons the styles ask for: tool windows and dialogs have a close button alone.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool small = exStyle & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME);
        if ((style & WS_MINIMIZEBOX) && !small) flags |= Qt::WindowMinimizeButtonHint;
        if ((style & WS_MAXIMIZEBOX) && (style & WS_THICKFRAME) && !small) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    if (exStyle & WS_EX_NOACTIVATE) flags |= Qt::WindowDoesNotAcceptFocus;
    return flags;
}

void HostWidget::ApplyFlags() {
    const Qt::WindowFlags flags = HostFlagsFor(window->style, window->exStyle);
    // Every kind of window has a type flag, so no flags means none given yet.
    if (FFlags != Qt::WindowFlags() && flags == FFlags) return;
    // A window that has been shown keeps its native window: changing the flags through the
    // widget would hide it and make the window manager frame it anew.
    if (FShowCount > 0 && windowHandle())
        windowHandle()->setFlags(flags);
    else
        setWindowFlags(flags);
    FFlags = flags;
}

void HostWidget::ApplyTransientParent(WindowData* parent) {
    if (!parent) {
        if (windowHandle()) windowHandle()->setTransientParent(nullptr);
        return;
    }
    winId();
    windowHandle()->setTransientParent(parent->host->windowHandle());
}

QRect HostWidget::PlacedGeometry(const QRect& client) const {
    // A Wayland compositor tells no client where its windows are: Qt places a popup
    // relative to the client area of the window it is transient for, as if that lay at the
    // screen's origin.
    WindowData* parent = IsPopup(window) ? TransientParentOf(window) : nullptr;
    if (!parent) return client;
    return client.translated(-(parent->rect.topLeft() + parent->host->ImageOffset()));
}

void HostWidget::ApplySizeLimits(const QSize& client) {
    // A window without a sizing border has one size: the window manager offers no resizing
    // and no maximising.
    if (Framed(window) && !(window->style & WS_THICKFRAME)) {
        setFixedSize(client);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HostWidget::Sync() {
    if (!window) return;
    FSyncing = true;
    const bool shown = window->style & WS_VISIBLE;
    ApplyFlags();
    setAttribute(Qt::WA_ShowWithoutActivating, NoActivate(window));
    const QMargins frame = Framed(window) ? ManagedFrame(window->style, window->exStyle) : QMargins();
    const QRect client = PlacedGeometry(window->rect.marginsRemoved(frame));
    ApplySizeLimits(client.size());
    if (geometry() != client) setGeometry(client);
    const QSize pixels = ScaledRect(QRect(QPoint(0, 0), window->rect.size()), ratio).size();
    if (image.size() != pixels) {
        QImage resized(pixels, QImage::Format_RGB32);
        resized.fill(Qt::white);
        QPainter p(&resized);
        p.drawImage(0, 0, image);
        image = std::move(resized);
    }
    setWindowTitle(QString::fromStdString(window->text));
    if (shown && !isVisible()) {
        // A compositor keeps a window above its transient parent only when it has one as it
        // is mapped: a window that wants one waits a little for a window to be transient for.
        WindowData* parent = TransientParentOf(window);
        if (!parent && OnWayland() && Owned(window) && !FWaitedForParent) {
            if (!FShowDeferred) {
                FShowDeferred = true;
                constexpr int waitMs = 500;
                QTimer::singleShot(waitMs, this, [this] {
                    FWaitedForParent = true;
                    Sync();
                });
            }
        } else {
            FShowDeferred = false;
            ApplyTransientParent(parent);
            show();
            BringToFront();
        }
    } else if (!shown && isVisible()) {
        hide();
    }
    if (!shown) FShowDeferred = false;
    FSyncing = false;
}

void HostWidget::BringToFront() {
    // The offscreen platform has no stacking and complains about raise().
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    raise();
    // On X stay-on-top windows stay above a window raised under them, also where the window
    // manager leaves stacking to the program.
    if (!OnX11() || !window || (window->exStyle & WS_EX_TOPMOST)) return;
    const auto& tops = Sys().topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (((*it)->exStyle & WS_EX_TOPMOST) && (*it)->host && (*it)->host->isVisible()) (*it)->host->raise();
    }
}

void HostWidget::FollowDevicePixelRatio() {
    const qreal screenRatio = devicePixelRatio();
    if (!window || screenRatio == ratio || screenRatio <= 0) return;
    ratio = screenRatio;
    // What was drawn at the old ratio is not kept: the whole window paints again.
    image = QImage();
    Sync();
    InvalidateWholeWindow(window);
    if (Sys().cursors && Sys().cursors->mouseHost == this) ShowCurrentCursor(this);
}

bool HostWidget::event(QEvent* e) {
    if (e->type() == QEvent::ScreenChangeInternal) FollowDevicePixelRatio();
    return QWidget::event(e);
}

void HostWidget::paintEvent(QPaintEvent* e) {
    FollowDevicePixelRatio();
    QPainter p(this);
    // Shown 1:1: a view of the image from the frame's inner corner on, which knows its ratio,
    // lands each of its pixels on one device pixel.
    const QPoint from = ScaledPoint(ImageOffset(), ratio);
    if (QRect(QPoint(0, 0), image.size()).contains(from)) {
        QImage view(image.scanLine(from.y()) + from.x() * int(sizeof(QRgb)), image.width() - from.x(),
                    image.height() - from.y(), image.bytesPerLine(), image.format());
        view.setDevicePixelRatio(ratio);
        p.setClipRect(e->rect());
        p.drawImage(QPointF(0, 0), view);
    }
    p.translate(-ImageOffset());
    const QRect caret = CaretRectInTopLevel(false);
    if (!caret.isEmpty() && Sys().caret->owner && TopLevelOf(Sys().caret->owner) == window) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret, Qt::white);
    }
}

void HostWidget::mousePressEvent(QMouseEvent* e) {
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Press, e->button(), e->buttons(), e->modifiers(), ToImage(e->position()));
}

void HostWidget::mouseReleaseEvent(QMouseEvent* e) {
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Release, e->button(), e->buttons(), e->modifiers(), ToImage(e->position()));
}

void HostWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    HostEventScope scope;
    TranslateMouse(this, MouseKind::DoubleClick, e->button(), e->buttons(), e->modifiers(), ToImage(e->position()));
}

void HostWidget::mouseMoveEvent(QMouseEvent* e) {
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Move, Qt::NoButton, e->buttons(), e->modifiers(), ToImage(e->position()));
}

void HostWidget::wheelEvent(QWheelEvent* e) {
    HostEventScope scope;
    TranslateWheel(this, e->angleDelta().y(), e->buttons(), e->modifiers(), ToImage(e->position()));
}

void HostWidget::keyPressEvent(QKeyEvent* e) {
    HostEventScope scope;
    TranslateKey(true, e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
}

void HostWidget::keyReleaseEvent(QKeyEvent* e) {
    HostEventScope scope;
    TranslateKey(false, e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
}

void HostWidget::inputMethodEvent(QInputMethodEvent* e) {
    HostEventScope scope;
    TranslateInputMethod(*e);
}

QVariant HostWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) return CompositionRectInTopLevel().translated(-ImageOffset());
    if (query == Qt::ImFont) {
        if (const std::optional<QFont> font = CompositionFont()) return *font;
    }
    return QWidget::inputMethodQuery(query);
}

void HostWidget::FrameMayHaveChanged() {
    // Only a window manager draws frames; the offscreen platform merely pretends to.
    if (!window || !Framed(window) || !windowHandle() || !isVisible() || !(OnX11() || OnWayland())) return;
    const DWORD style = window->style;
    const DWORD exStyle = window->exStyle;
    std::vector<WindowData*> before;
    for (WindowData* top : Sys().topLevels) {
        if (top->host && Framed(top)) before.push_back(top);
    }
    std::vector<QMargins> frames;
    for (WindowData* top : before) frames.push_back(ManagedFrame(top->style, top->exStyle));
    if (!LearnManagedFrame(style, exStyle, windowHandle()->frameMargins())) return;
    // Every window whose frame is now taken to be another keeps its outer rectangle and hears
    // of its new client area, as after a frame change on the platform; a form laid out by its
    // client size then grows its outer rectangle around it.
    HostEventScope scope;
    for (size_t i = 0; i < before.size(); ++i) {
        WindowData* top = before[i];
        if (!Lookup(top) || ManagedFrame(top->style, top->exStyle) == frames[i]) continue;
        Guarded([top] {
            SetWindowPos(top, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
    }
}

void HostWidget::WatchFrame() {
    // The window manager frames a window some time after it is mapped, and the frame's size
    // comes with no event of its own: look again a few times.
    for (int delay : {0, 50, 150, 400, 1000}) {
        QTimer::singleShot(delay, this, [this] { FrameMayHaveChanged(); });
    }
}

void HostWidget::GeometryChangedByHost() {
    // Nobody but the program moves a popup; its host may be placed in Qt's terms. A hidden
    // window is placed by nobody: a window manager that withdraws it leaves it where it likes
    // (mutter at its frame's corner).
    if (FSyncing || !window || IsPopup(window) || !isVisible()) return;
    FrameMayHaveChanged();
    const QMargins frame = Framed(window) ? ManagedFrame(window->style, window->exStyle) : QMargins();
    const QRect outer = geometry().marginsAdded(frame);
    if (outer == window->rect) return;
    qCDebug(lcFrames) << "window" << windowTitle() << "placed by the host:" << geometry() << "outer" << outer << "was"
                      << window->rect;
    HostEventScope scope;
    WindowData* w = window;
    Guarded([&] {
        SetWindowPos(w, nullptr, outer.x(), outer.y(), outer.width(), outer.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

void HostWidget::moveEvent(QMoveEvent*) { GeometryChangedByHost(); }

void HostWidget::resizeEvent(QResizeEvent*) { GeometryChangedByHost(); }

void HostWidget::showEvent(QShowEvent*) {
    ++FShowCount;
    if (window && Framed(window)) WatchFrame();
    // Windows waiting for one to be transient for show once this one is mapped, which the
    // platform does after this event.
    QTimer::singleShot(0, this, [] {
        for (WindowData* top : Sys().topLevels) {
            if (top->host && top->host->FShowDeferred) top->host->Sync();
        }
    });
}

void HostWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (!window) return;
    HostEventScope scope;
    WindowData* w = window;
    Guarded([w] { SendMessage(w, WM_CLOSE, 0, 0); });
}

void HostWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !window) return;
    HostEventScope scope;
    WindowData* w = window;
    Guarded([this, w] { ActivationReportedByHost(this, w); });
}

void HostWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Qt announces this widget as focused once this returns; our focused control follows.
    QTimer::singleShot(0, this, [this] {
        if (window) AnnounceFocusWithin(window);
    });
}

bool HostWidget::focusNextPrevChild(bool) {
    // Tab belongs to our windows.
    return false;
}

void AttachHost(WindowData* w) {
    w->host = std::make_unique<HostWidget>(w);
    w->host->Sync();
}

void RetireHost(WindowData* w) {
    if (!w->host) return;
    w->host->window = nullptr;
    w->host->hide();
    Sys().retiredHosts.push_back(std::move(w->host));
}

void DeleteRetiredHosts() { Sys().retiredHosts.clear(); }
