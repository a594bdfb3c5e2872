// ktchannel: stand-alone tool. Its window is built with the tools; for now it starts and ends.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tavrin KT"));
    window.setWindowTitle(QStringLiteral("Tavrin KT"));
    window.show();
    return QApplication::exec();
}
