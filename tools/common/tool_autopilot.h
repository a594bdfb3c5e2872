#pragma once
// Plays the technician through a stand-alone tool, headless: once the tool has read the
// unit, clicks the given controls in order through the real widgets, each when the work
// the one before started is over. For demonstrations and the whole-installation test.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;

namespace kt {

class ToolWindow;

class ToolAutopilot : public QObject {
    Q_OBJECT
  public:
    ToolAutopilot(ToolWindow& window, QStringList clicks);
    ~ToolAutopilot() override;
    void start();
    // One look at the window: the next click when the tool waits for one. The timer calls
    // it; tests in virtual time call it directly.
    void step();
    // What the autopilot did, one line a step.
    std::function<void(const QString&)> say;

  private:
    void giveUp(const QString& why);

    ToolWindow& window_;
    QStringList clicks_;
    qsizetype next_ = 0;
    bool gaveUp_ = false;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace kt
