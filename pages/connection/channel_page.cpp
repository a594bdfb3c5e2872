#include "pages/connection/channel_page.h"

#include <algorithm>

#include "pages/steady_layout.h"
#include "ui_channel_page.h"

namespace kt {

namespace {
const QString kCaption = QStringLiteral("Tavrin KT");
constexpr int kLastChannel = kMaxChannels - 1;  // channel 4's calibration button sends at once
const QString kChangingChannel = QStringLiteral("Changing the channel of the Tavrin KT");
// The exchanges' words (English, marked in context "Form4") as this page shows them; a
// number has no translation and stays as it is.
Phrase inPageLanguage(const QString& english) { return markedPhrase("Form4", english); }
}  // namespace

Form4::Form4(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form4>()) {
    ui_->setupUi(this);
    frequencyText_ = {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4};
    calibratedLabel_ = {ui_->Label19, ui_->Label20, ui_->Label21, ui_->Label22};
    for (QLabel* label : calibratedLabel_) keepRoomWhenHidden(label);
    settingsButton_ = {ui_->Command1, ui_->Command2, ui_->Command3, ui_->Command4};
    calibrationButton_ = {ui_->Command5, ui_->Command6, ui_->Command7, ui_->Command8};
    for (int c = 0; c < kMaxChannels; ++c) {
        connect(settingsButton_[c], &QPushButton::clicked, this, [this, c] { settingsFor(c); });
        connect(calibrationButton_[c], &QPushButton::clicked, this,
                [this, c] { calibrationFor(c); });
    }
    setBackButton(ui_->Command10, PageId::Form3);
    setHelpButton(ui_->Command11);
}

Form4::~Form4() = default;

void Form4::load() {
    setWindowTitle(tr("Loading Channel Selection Page Please Wait.."));
    const int port = state().DevicePort;
    const int channelCount = state().ChannelCount;
    Wizard& program = wizard();
    const ChannelLoadView view{
        [this](const QString& text) {
            onWindow([this, text] { ui_->Label18->setText(inPageLanguage(text).shown()); });
        },
        [&program](const QString& text) { program.message(inPageLanguage(text), kCaption); },
        [&program](const QString& line) { program.WriteLog(line); }};
    auto overview = std::make_shared<ChannelOverview>();
    runDeviceAwake(
        QStringLiteral("Reading the channels of the Tavrin KT"),
        [=](Link& link) {
            link.OpenPort(port, PortProfile::ChannelPage);
            *overview = readChannelOverview(link, channelCount, view);
        },
        [this, overview] { showOverview(*overview); });
}

void Form4::unload() {
    // The channel page leaves the unit as it is: the port is closed without RELEASE.
    wizard().device().run(nullptr, [](Link& link) { link.ClosePort(); });
}

void Form4::showOverview(const ChannelOverview& overview) {
    frequency_ = overview.frequency;
    for (int c = 0; c < kMaxChannels; ++c) {
        frequencyText_[c]->setText(QString::number(frequency_[c]));
        calibratedLabel_[c]->setVisible(overview.calibrated[c]);
    }
    enableButtons();
    // Enter goes on with the active channel's SETTINGS, never back to the detection.
    setNextButton(wayOn(overview.activeChannel));
    setWindowTitle(kCaption);
    // t1 starts once loading is over, so its first tick sees the frequencies just read.
    t1_ = addTimer(100, true, [this] {
        allChannelsEmpty_ =
            std::all_of(frequency_.begin(), frequency_.end(), [](int f) { return f == 0; });
        t1_->stop();
    });
}

void Form4::enableButtons() {
    // SETTINGS for as many channels as the unit has; calibration wherever a frequency is set.
    const int type = state().SystemType;
    const int settingsChannels = (type == 1 || type == 2 || type == 4) ? type : 0;
    for (int c = 0; c < kMaxChannels; ++c) {
        settingsButton_[c]->setEnabled(c < settingsChannels);
        calibrationButton_[c]->setEnabled(frequency_[c] != 0);
    }
}

QPushButton* Form4::wayOn(int activeChannel) const {
    QPushButton* active = settingsButton_[std::clamp(activeChannel, 0, kMaxChannels - 1)];
    if (active->isEnabled()) return active;
    const auto first = std::find_if(settingsButton_.begin(), settingsButton_.end(),
                                    [](const QPushButton* b) { return b->isEnabled(); });
    return first != settingsButton_.end() ? *first : nullptr;
}

void Form4::settingsFor(int channel) {
    runDeviceAwake(
        kChangingChannel, [channel](Link& link) { makeChannelActive(link, channel); },
        [this, channel] {
            state().SelectedChannel = channel;
            wizard().installation().startChannel({channel + 1, frequency_[channel], false});
            // A unit with no channel set up yet is new: it is self-tested first.
            wizard().GoToPage(allChannelsEmpty_ ? PageId::Form5 : PageId::Form6);
        });
}

void Form4::calibrationFor(int channel) {
    runDeviceAwake(
        kChangingChannel,
        [channel](Link& link) {
            if (channel == kLastChannel) {
                makeChannelActiveAtOnce(link, channel);
            } else {
                makeChannelActive(link, channel);
            }
        },
        [this, channel] {
            state().SelectedChannel = channel;
            state().EchoFrequency = frequency_[channel];
            wizard().installation().startChannel({channel + 1, frequency_[channel], true});
            wizard().GoToPage(PageId::Form8);
        });
}

}  // namespace kt
