// The yardstick for start-up time and memory: a Qt Widgets program with one window shown,
// ending the way `TavrinKT --exit-after-first-window` does.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, [] {
        std::puts("first window shown");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
