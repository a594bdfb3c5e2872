#pragma once
// Form4, channel selection: reads the active channel and every channel's frequency and
// calibration flag, then makes the chosen channel active and goes to settings or to
// calibration.

#include <array>

#include "pages/connection/channel_reads.h"
#include "wizard/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class Form4;
}

namespace kt {

class Form4 : public Page {
    Q_OBJECT
  public:
    explicit Form4(Wizard& wizard);
    ~Form4() override;
    void load() override;
    void unload() override;

  private:
    void showOverview(const ChannelOverview& overview);
    void enableButtons();
    // The active channel's SETTINGS, else the first that can be pressed; none when none can.
    QPushButton* wayOn(int activeChannel) const;
    void settingsFor(int channel);
    void calibrationFor(int channel);

    std::unique_ptr<Ui::Form4> ui_;
    std::array<QLineEdit*, kMaxChannels> frequencyText_{};
    std::array<QLabel*, kMaxChannels> calibratedLabel_{};
    std::array<QPushButton*, kMaxChannels> settingsButton_{};
    std::array<QPushButton*, kMaxChannels> calibrationButton_{};
    std::array<int, kMaxChannels> frequency_{};
    Timer* t1_ = nullptr;
    bool allChannelsEmpty_ = false;
};

}  // namespace kt
