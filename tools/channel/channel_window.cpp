/*
 * Builds ktchannel's window and drives it through channel_tool. load enables the option buttons
 * that the system type allows and reads the unit through readUnit, and fill then shows the results
 * and sets where the keys start. FINISH sends the checked button's index to applyChannel as device
 * work, and the window ends once that work completes. Unloading releases and closes the link.
 */
#include "tools/channel/channel_window.h"

#include "ui_channel_form.h"

namespace kt {

ChannelWindow::ChannelWindow(ToolEnvironment env)
    : ToolWindow(std::move(env)), ui_(std::make_unique<Ui::ChannelForm>()) {
    ui_->setupUi(this);
    showProductPictures({ui_->Image1, ui_->Image2});
    options_ = {ui_->Option1, ui_->Option2, ui_->Option3, ui_->Option4};
    frequencyBoxes_ = {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4};
    setWorkControls(ui_->Status, {ui_->Command1});
    setSupportFileButton(ui_->SaveSupportFile);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { finishClicked(); });
}

ChannelWindow::~ChannelWindow() = default;

void ChannelWindow::load() {
    const int port = readDevicePort(env());
    const int systemType = readSystemType(env());
    const int enabled = channel::enabledOptions(systemType);
    // Example: system type 2 enables buttons 1 and 2 and leaves 3 and 4 disabled.
    for (int i = 0; i < options_.size(); ++i) options_[i]->setEnabled(i < enabled);

    // The readings are held in a shared pointer so that the work on the link and the fill that
    // runs after it both see the same object.
    auto readings = std::make_shared<channel::ChannelReadings>();
    readUnit(
        port,
        [this, readings, &log = env().log](Link& link) {
            *readings =
                channel::readChannels(link, log, [this](const Phrase& text) { message(text); });
        },
        [this, readings] { fill(*readings); });
}

void ChannelWindow::fill(const channel::ChannelReadings& readings) {
    ui_->Label9->setText(channel::activeChannelText(readings.activeChannel));
    // The starting channel is selected even when its button is disabled.
    options_[readings.activeChannel.value_or(0)]->setChecked(true);
    for (int c = 0; c < channel::kChannelCount; ++c) {
        frequencyBoxes_[c]->setText(QString::number(readings.frequency[c]));
    }
    // The keys start on the channel choice, which changes nothing before FINISH.
    setStartingControl(firstChoosable());
}

QRadioButton* ChannelWindow::firstChoosable() const {
    // The checked button is put first, so it is chosen when it is enabled; otherwise the first
    // enabled button is used, or nullptr when none is. Example: button 4 checked with only buttons
    // 1 and 2 enabled gives button 1.
    QList<QRadioButton*> order = options_;
    order.prepend(options_[chosenChannel()]);
    for (QRadioButton* option : order) {
        if (option->isEnabled()) return option;
    }
    return nullptr;
}

int ChannelWindow::chosenChannel() const {
    // Only the first three buttons are tested: when none of them is checked, the answer is 3,
    // whether or not button 4 is checked.
    for (int i = 0; i < 3; ++i) {
        if (options_[i]->isChecked()) return i;
    }
    return 3;
}

void ChannelWindow::finishClicked() {
    const int index = chosenChannel();
    Log& log = env().log;
    runDevice(
        QStringLiteral("apply channel"), QStringLiteral("Changing the channel of the Tavrin KT"),
        [&log, index](Link& link) { channel::applyChannel(link, log, index); },
        [this] { endCompleted(); });
}

DeviceWork ChannelWindow::unloadWork() {
    return [](Link& link) { link.ReleaseAndClose(); };
}

}  // namespace kt
