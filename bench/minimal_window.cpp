// The yardstick for start-up time and memory: a Qt Widgets program with one window shown,
// ending the way `TavrinKT --exit-after-first-window` does. With --label the window is a
// one-line label, so the font system starts as it does for any window with text.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool withText = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    const auto window = withText ? std::make_unique<QLabel>(QStringLiteral("Tavrin KT"))
                                 : std::make_unique<QWidget>();
    window->show();
    QTimer::singleShot(0, [] {
        std::puts("first window shown");
        std::fflush(stdout);
        QApplication::quit();
    });
    return QApplication::exec();
}
