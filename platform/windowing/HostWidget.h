#pragma once
// The Qt widget that shows one top-level window: it owns the backing image our windows
// draw on and turns Qt's events into our messages.
#include <QImage>
#include <QWidget>

struct WindowData;

class HostWidget : public QWidget {
public:
    explicit HostWidget(WindowData* window);
    ~HostWidget() override;

    // Null once the window is gone or no longer top-level.
    WindowData* window;
    QImage image;

    // Brings flags, geometry, title and visibility in line with the window.
    void Sync();
    // Raises the host above the others (where the platform stacks windows at all).
    void BringToFront();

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
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void GeometryChangedByHost();
    Qt::WindowFlags WantedFlags() const;
    bool FSyncing = false;
};

// Creates the host of a window that became top-level / retires it when the window stops
// being top-level or dies (deleted later, when no host event is being handled).
void AttachHost(WindowData* w);
void RetireHost(WindowData* w);
void DeleteRetiredHosts();
