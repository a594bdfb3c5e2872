#pragma once
// ktgain's window (Form1): the active channel, its frequency and gain, "+" and "-" in
// 10 % steps written at once, "Accept" to store the gain.

#include <atomic>
#include <memory>
#include <optional>

#include "tools/common/tool_window.h"
#include "tools/gain/gain_tool.h"

namespace Ui {
class GainForm;
}

namespace kt {

class GainWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit GainWindow(ToolEnvironment env);
    ~GainWindow() override;

    void load() override;

  protected:
    DeviceWork unloadWork() override;

  private:
    void fill(const gain::GainReadings& readings);
    void write(double newGain);
    void acceptClicked();

    std::unique_ptr<Ui::GainForm> ui_;
    std::optional<double> currentGain_;  // CurrentGain, with its fraction
    // Set by the worker itself when a gain write failed: the unload, queued behind, sees it.
    std::shared_ptr<std::atomic<bool>> gainWriteFailed_ =
        std::make_shared<std::atomic<bool>>(false);
};

}  // namespace kt
