#pragma once
// Form6, customer settings: the echosounder's frequency, depth range, power class and beam
// width become a procedure number for the tuning page. No device work.

#include "pages/settings/customer_settings.h"
#include "wizard/page.h"

namespace Ui {
class Form6;
}  // namespace Ui

class QLabel;
class QRadioButton;
class QWidget;

namespace kt {

class Form6 : public Page {
    Q_OBJECT
  public:
    explicit Form6(Wizard& wizard);
    ~Form6() override;
    void load() override;
    void unload() override { leaving_ = true; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillFrequencyList();
    void showDecimalSignNote();
    void comboFocusLost();
    void frequencyChosen();
    void otherFrequencyFocusLost();
    void minDepthFocusLost();
    void maxDepthFocusGained();
    void next();
    // Shows each message in turn; with any, the focus goes back to `box`.
    void refuse(const std::vector<QString>& messages, QWidget* box);
    CustomerSettings entered() const;

    std::unique_ptr<Ui::Form6> ui_;
    std::vector<std::pair<QLabel*, QRadioButton*>> optionLabels_;
    bool leaving_ = false;
    bool checking_ = false;
    bool promptShown_ = false;  // the combo still shows its prompt: no frequency chosen
};

}  // namespace kt
