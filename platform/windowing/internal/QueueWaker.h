#pragma once
// A Qt object whose event runs our queue and painting from the Qt event loop.
#include <QEvent>
#include <QObject>

class QueueWaker : public QObject {
public:
    bool scheduled = false;
    void Schedule();

protected:
    bool event(QEvent* e) override;
};
