// The host widget of a top-level window: flags from the styles, geometry in both
// directions, presenting the image with the caret, and Qt events handed on as messages.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include "windowing/Activation.h"
#include "windowing/CaretState.h"
#include "windowing/CursorTable.h"
#include "windowing/HostWidget.h"
#include "windowing/InputTranslation.h"
#include "windowing/WindowSystem.h"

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
}

HostWidget::HostWidget(WindowData* w) : QWidget(nullptr), window(w)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

HostWidget::~HostWidget()
{
    auto& sys = Sys();
    std::erase(sys.requestedActivations, this);
    if (sys.injectionGrab == this)
        sys.injectionGrab = nullptr;
    if (sys.cursors && sys.cursors->mouseHost == this)
        sys.cursors->mouseHost = nullptr;
}

Qt::WindowFlags HostWidget::WantedFlags() const
{
    Qt::WindowFlags flags = Qt::Window;
    if (window->exStyle & WS_EX_TOOLWINDOW)
        flags = Qt::Tool;
    if ((window->style & (WS_POPUP | WS_CHILD)) || (window->style & WS_CAPTION) != WS_CAPTION)
        flags |= Qt::FramelessWindowHint;
    if (window->exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    if (NoActivate(window))
        flags |= Qt::WindowDoesNotAcceptFocus;
    return flags;
}

void HostWidget::Sync()
{
    if (!window)
        return;
    FSyncing = true;
    const bool shown = window->style & WS_VISIBLE;
    const Qt::WindowFlags flags = WantedFlags();
    if (windowFlags() != flags)
        setWindowFlags(flags);
    setAttribute(Qt::WA_ShowWithoutActivating, NoActivate(window));
    if (geometry() != window->rect)
        setGeometry(window->rect);
    if (image.size() != window->rect.size()) {
        QImage resized(window->rect.size(), QImage::Format_RGB32);
        resized.fill(Qt::white);
        QPainter p(&resized);
        p.drawImage(0, 0, image);
        image = std::move(resized);
    }
    setWindowTitle(QString::fromStdString(window->text));
    if (shown && !isVisible()) {
        show();
        BringToFront();
    } else if (!shown && isVisible()) {
        hide();
    }
    FSyncing = false;
}

void HostWidget::BringToFront()
{
    // The offscreen platform has no stacking and complains about raise().
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
}

void HostWidget::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect(), image, e->rect());
    const QRect caret = CaretRectInTopLevel(false);
    if (!caret.isEmpty() && Sys().caret->owner && TopLevelOf(Sys().caret->owner) == window) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(caret, Qt::white);
    }
}

void HostWidget::mousePressEvent(QMouseEvent* e)
{
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Press, e->button(), e->buttons(), e->modifiers(), e->position().toPoint());
}

void HostWidget::mouseReleaseEvent(QMouseEvent* e)
{
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Release, e->button(), e->buttons(), e->modifiers(), e->position().toPoint());
}

void HostWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    HostEventScope scope;
    TranslateMouse(this, MouseKind::DoubleClick, e->button(), e->buttons(), e->modifiers(),
                   e->position().toPoint());
}

void HostWidget::mouseMoveEvent(QMouseEvent* e)
{
    HostEventScope scope;
    TranslateMouse(this, MouseKind::Move, Qt::NoButton, e->buttons(), e->modifiers(), e->position().toPoint());
}

void HostWidget::wheelEvent(QWheelEvent* e)
{
    HostEventScope scope;
    TranslateWheel(this, e->angleDelta().y(), e->buttons(), e->modifiers(), e->position().toPoint());
}

void HostWidget::keyPressEvent(QKeyEvent* e)
{
    HostEventScope scope;
    TranslateKey(true, e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
}

void HostWidget::keyReleaseEvent(QKeyEvent* e)
{
    HostEventScope scope;
    TranslateKey(false, e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
}

void HostWidget::inputMethodEvent(QInputMethodEvent* e)
{
    HostEventScope scope;
    TranslateCommit(e->commitString());
}

QVariant HostWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return CaretRectInTopLevel(true);
    return QWidget::inputMethodQuery(query);
}

void HostWidget::GeometryChangedByHost()
{
    if (FSyncing || !window || geometry() == window->rect)
        return;
    HostEventScope scope;
    const QRect g = geometry();
    Guarded([&] { SetWindowPos(window, nullptr, g.x(), g.y(), g.width(), g.height(), SWP_NOZORDER | SWP_NOACTIVATE); });
}

void HostWidget::moveEvent(QMoveEvent*) { GeometryChangedByHost(); }

void HostWidget::resizeEvent(QResizeEvent*) { GeometryChangedByHost(); }

void HostWidget::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!window)
        return;
    HostEventScope scope;
    WindowData* w = window;
    Guarded([w] { SendMessage(w, WM_CLOSE, 0, 0); });
}

void HostWidget::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    auto& requested = Sys().requestedActivations;
    if (auto it = std::find(requested.begin(), requested.end(), this); it != requested.end()) {
        requested.erase(it);
        return;
    }
    // The window manager activated this host: our activation follows.
    if (window && Sys().active != window && CanActivate(window)) {
        HostEventScope scope;
        WindowData* w = window;
        Guarded([w] { ActivateWindow(w, WA_ACTIVE); });
    }
}

bool HostWidget::focusNextPrevChild(bool)
{
    // Tab belongs to our windows.
    return false;
}

void AttachHost(WindowData* w)
{
    w->host = std::make_unique<HostWidget>(w);
    w->host->Sync();
}

void RetireHost(WindowData* w)
{
    if (!w->host)
        return;
    w->host->window = nullptr;
    w->host->hide();
    Sys().retiredHosts.push_back(std::move(w->host));
}

void DeleteRetiredHosts() { Sys().retiredHosts.clear(); }
