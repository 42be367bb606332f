// The smallest Qt Widgets program of the kind, built as the benchmark's other programs are: a
// window with a button, timed by the start-up probe to its first window on show, then its memory
// once the button is clicked.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "StartupProbe.h"

int main(int argc, char** argv) {
    QPushButton* button = nullptr;
    ProbeStartup([&] { button->click(); }, [] { QCoreApplication::quit(); });
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Form1");
    QPushButton pushButton("Button1", &window);
    pushButton.move(16, 16);
    button = &pushButton;
    window.resize(400, 300);
    window.show();
    return app.exec();
}
