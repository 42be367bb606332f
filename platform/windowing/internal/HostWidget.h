#pragma once
// The Qt widget that shows one top-level window: it owns the backing image our windows
// draw on and turns Qt's events into our messages.
#include <QImage>
#include <QWidget>
#include "windowing/WinTypes.h"

struct WindowData;

// What a top-level window of these styles asks of Qt and the window manager.
Qt::WindowFlags HostFlagsFor(DWORD style, DWORD exStyle);

class HostWidget : public QWidget {
public:
    explicit HostWidget(WindowData* window);
    ~HostWidget() override;

    // Null once the window is gone or no longer top-level.
    WindowData* window;
    // The whole window rectangle, frame included, at `ratio` pixels per logical pixel; the
    // widget shows the part inside the window manager's frame.
    QImage image;
    // The device pixel ratio of the screen the window is on, as the image was made for it.
    qreal ratio = 1;

    // Brings flags, geometry, title and visibility in line with the window.
    void Sync();
    // Raises the host above the others (where the platform stacks windows at all).
    void BringToFront();
    // Where the widget's top-left lies in the window's image: the window manager's frame.
    QPoint ImageOffset() const;
    // Repaints the part of the widget that shows this area of the image.
    void UpdateImageArea(const QRect& area);
    // The flags the host was given (Qt's own copy may be normalised or stale).
    Qt::WindowFlags Flags() const { return FFlags; }
    int ShowCount() const { return FShowCount; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void GeometryChangedByHost();
    void ApplyFlags();
    void ApplyTransientParent(WindowData* parent);
    void ApplySizeLimits(const QSize& client);
    QRect PlacedGeometry(const QRect& client) const;
    void WatchFrame();
    void FrameMayHaveChanged();
    // Makes the image anew when the screen's device pixel ratio differs from its own.
    void FollowDevicePixelRatio();
    QPoint ToImage(QPointF widgetPoint) const;
    Qt::WindowFlags FFlags;
    bool FSyncing = false;
    // Shown, but waiting for a window to be transient for.
    bool FShowDeferred = false;
    bool FWaitedForParent = false;
    int FShowCount = 0;
};

// Creates the host of a window that became top-level / retires it when the window stops
// being top-level or dies (deleted later, when no host event is being handled).
void AttachHost(WindowData* w);
void RetireHost(WindowData* w);
void DeleteRetiredHosts();
