/*
 * Runs ktgain's window. load reads the port and then the unit, and fill shows the channel,
 * frequency and gain and takes currentGain_ from the unit. "+" and "-" each compute a new gain
 * from currentGain_ and write its rounded byte at once, and Accept stores the settings and ends
 * through the completed path. The unload captures currentGain_ and reads the shared write-failed
 * flag, so its log line reflects the last gain tried.
 */
#include "tools/gain/gain_window.h"

#include "link/exchanges.h"
#include "ui_gain_form.h"

namespace kt {

GainWindow::GainWindow(ToolEnvironment env)
    : ToolWindow(std::move(env)), ui_(std::make_unique<Ui::GainForm>()) {
    ui_->setupUi(this);
    showProductPictures({ui_->Image1, ui_->Image2});
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWorkControls(ui_->Status, {ui_->Command1, ui_->Command2, ui_->Command3});
    setSupportFileButton(ui_->SaveSupportFile);
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { write(gain::raisedGain(currentGain_)); });
    connect(ui_->Command2, &QPushButton::clicked, this,
            [this] { write(gain::loweredGain(currentGain_)); });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { acceptClicked(); });
}

GainWindow::~GainWindow() = default;

void GainWindow::load() {
    const int port = readDevicePort(env());
    // Shared between the worker's lambda and the window's, so fill reads what the worker wrote
    // once the work has ended.
    auto readings = std::make_shared<gain::GainReadings>();
    readUnit(
        port, [readings, &log = env().log](Link& link) { *readings = gain::readGain(link, log); },
        [this, readings] { fill(*readings); });
}

void GainWindow::fill(const gain::GainReadings& readings) {
    // The channel is shown counting from one: an answer of 0 shows as "1".
    ui_->Label8->setText(readings.activeChannel ? QString::number(*readings.activeChannel + 1)
                                                : tr("Can't find "));
    ui_->Label9->setText(readings.frequency ? QString::number(*readings.frequency)
                                            : tr("Can't get"));
    ui_->Label10->setText(readings.previousGain
                              ? QString::number(gain::percentOf(*readings.previousGain))
                              : tr("Can't get"));
    // An unanswered gain leaves currentGain_ empty; the next "+" then counts it as 0, which
    // raisedGain lifts to 5, giving 5.5.
    if (readings.previousGain) currentGain_ = *readings.previousGain;
}

void GainWindow::write(double newGain) {
    // currentGain_ moves before the write is queued, so a failed write still changes the next step
    // and the gain the unload logs. For example, from 100 "+" gives 110, and "-" then gives 99.
    currentGain_ = newGain;
    const int byte = gain::gainByte(newGain);
    runDevice(
        QStringLiteral("write gain"), QStringLiteral("Setting the gain of the Tavrin KT"),
        [byte, failed = gainWriteFailed_](Link& link) {
            *failed = true;  // until the three bytes have gone out
            writeGimbalGainAtOnce(link, byte);
            *failed = false;
        },
        [this, byte] { ui_->Label11->setText(QString::number(gain::percentOf(byte))); });
}

void GainWindow::acceptClicked() {
    runDevice(
        QStringLiteral("store gain"), QStringLiteral("Storing the gain in the Tavrin KT"),
        [](Link& link) { gain::storeGain(link); }, [this] { endCompleted(); });
}

DeviceWork GainWindow::unloadWork() {
    Log& log = env().log;
    // The gain is captured at the moment the tool ends, but the failure flag is read only when the
    // unload runs, after any queued writes.
    return [&log, gain = currentGain_, failed = gainWriteFailed_](Link& link) {
        gain::unloadGain(link, log, gain, *failed);
    };
}

}  // namespace kt
