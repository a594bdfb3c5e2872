#pragma once
// ktchannel's window (Form1): the active channel, each channel's frequency, and FINISH to
// make the chosen channel active.

#include <QList>
#include <memory>

#include "tools/channel/channel_tool.h"
#include "tools/common/tool_window.h"

class QLineEdit;
class QRadioButton;

namespace Ui {
class ChannelForm;
}

namespace kt {

class ChannelWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit ChannelWindow(ToolEnvironment env);
    ~ChannelWindow() override;

    void load() override;

  protected:
    DeviceWork unloadWork() override;
    QString helpSection() const override { return QStringLiteral("ktchannel"); }

  private:
    void fill(const channel::ChannelReadings& readings);
    int chosenChannel() const;
    // The selected channel's button, else the first that can be chosen; none when none can.
    QRadioButton* firstChoosable() const;
    void finishClicked();

    std::unique_ptr<Ui::ChannelForm> ui_;
    QList<QRadioButton*> options_;
    QList<QLineEdit*> frequencyBoxes_;
};

}  // namespace kt
