#pragma once
// Form8, the commissioning page: harbour test, calibration at sea and "Finish", which stores
// the calibrated gain and marks the channel calibrated.

#include <memory>

#include "wizard/page.h"

namespace Ui {
class Form8;
}  // namespace Ui

namespace kt {

class Form8 : public Page {
    Q_OBJECT
  public:
    explicit Form8(Wizard& wizard);
    ~Form8() override;
    void load() override;
    void unload() override;

    double finalGimbalGain() const { return FinalGimbalGain; }
    bool calibrationDone() const { return CalibrationDone; }

  private:
    class RunView;
    enum class Run { HarbourTest, Calibration };
    std::shared_ptr<RunView> makeView(Run run);
    void harbourTest();
    void calibrate();
    void finish();
    void saveReport();
    void closeWizard();
    // A run stopped by a failed exchange: the page is made usable again, then told.
    WorkFailed failedRun(Run run);

    std::unique_ptr<Ui::Form8> ui_;
    int SavedGimbalGain = 0;
    double FinalGimbalGain = 0;
    bool CalibrationDone = false;
};

}  // namespace kt
