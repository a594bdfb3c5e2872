// TavrinKT and TavrinKT50ms: the set-up wizard. The two differ only in the pause inside
// the averaged amplitude reading (KT_AMPLITUDE_SETTLE_DELAY, in 10-ms units).

#include <QApplication>
#include <QDir>

#include "app/device_runner.h"
#include "app/message_box.h"
#include "pages/page_registry.h"
#include "app/wizard.h"
#include "link/serial_link.h"

namespace {
// Until the database access is built, every query reports that the database is missing.
class NoTuningData : public kt::TuningData {
public:
    QStringList frequencyList() override { throw kt::DatabaseError("The tuning database is not installed."); }
    void getRFCONTvalues(int, kt::RfcontRecord&) override { frequencyList(); }
    void getJamValues(int, kt::JamRecord&) override { frequencyList(); }
};
}  // namespace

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
    NoTuningData tuning;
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
