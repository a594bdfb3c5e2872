#include "tools/common/tool_program.h"

#include <QApplication>

#include "app/message_box.h"
#include "link/app_settings.h"
#include "link/serial_link.h"

namespace kt {

int runTool(int argc, char* argv[], const QString& name, const ToolFactory& makeWindow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    const QString programFolder = QCoreApplication::applicationDirPath();

    RealClock clock;
    MessageBoxSink messages;
    const PortMap ports(AppSettings::load(programFolder).portDevices);
    ThreadedRunner device([&] { return std::make_unique<SerialLink>(clock, ports); }, messages);
    Log log(programFolder + QStringLiteral("/log.txt"), clock);
    log.onFailure = [&](const QString& reason) {
        device.message(QStringLiteral("Tavrin KT"),
                       QStringLiteral("The log file %1 cannot be written (%2). The tool goes on, "
                                      "but its steps are not being recorded.")
                           .arg(log.path(), reason));
    };

    std::unique_ptr<ToolWindow> window = makeWindow(ToolEnvironment{device, log, programFolder});
    QObject::connect(window.get(), &ToolWindow::finished, &app, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);  // the tool ends itself after unload
    window->showCentred();
    window->load();
    const int status = QApplication::exec();
    log.onFailure = nullptr;
    device.shutdown();
    return status;
}

}  // namespace kt
