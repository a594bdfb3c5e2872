// TavrinKT and TavrinKT50ms: the set-up wizard. The two differ only in the pause inside
// the averaged amplitude reading (KT_AMPLITUDE_SETTLE_DELAY, in 10-ms units).

#include <QApplication>
#include <QDir>

#include "app/device_runner.h"
#include "app/message_box.h"
#include "pages/page_registry.h"
#include "app/wizard.h"
#include "database/sqlcipher_tuning_data.h"
#include "link/serial_link.h"

#ifndef KT_AMPLITUDE_SETTLE_DELAY
#error "KT_AMPLITUDE_SETTLE_DELAY must be set by the build"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavrinKT"));
    const QString programFolder = QCoreApplication::applicationDirPath();

    kt::RealClock clock;
    kt::MessageBoxSink messages;
    const kt::AppSettings settings = kt::AppSettings::load(programFolder);
    const kt::PortMap ports(settings.portDevices);
    kt::ThreadedRunner device(
        [&] { return std::make_unique<kt::SerialLink>(clock, ports); }, messages);
    kt::SqlCipherTuningData tuning(programFolder + QStringLiteral("/tavrinkt.db"), settings.databasePassword);
    kt::Log log(programFolder + QStringLiteral("/log.txt"), clock);

    kt::Wizard wizard(kt::Environment{clock, device, messages, log, tuning, programFolder, programFolder,
                                      settings, KT_AMPLITUDE_SETTLE_DELAY, {}});
    kt::registerPages(wizard);
    QObject::connect(&wizard, &kt::Wizard::programEnded, &app, &QApplication::quit);
    QApplication::setQuitOnLastWindowClosed(false);  // the wizard ends itself after unload
    wizard.start();
    const int status = QApplication::exec();
    device.shutdown();
    return status;
}
