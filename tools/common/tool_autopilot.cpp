#include "tools/common/tool_autopilot.h"

#include <QAbstractButton>
#include <QTimer>

#include "frame/hands.h"
#include "tools/common/tool_window.h"

namespace kt {

ToolAutopilot::ToolAutopilot(ToolWindow& window, QStringList clicks)
    : window_(window), clicks_(std::move(clicks)), timer_(std::make_unique<QTimer>()) {
    connect(timer_.get(), &QTimer::timeout, this, &ToolAutopilot::step);
}

ToolAutopilot::~ToolAutopilot() = default;

void ToolAutopilot::start() {
    timer_->start(50);
}

void ToolAutopilot::step() {
    if (gaveUp_ || !window_.ready()) return;  // still reading, working or ending
    if (next_ == clicks_.size()) {
        // Every click made and the tool still waits: its finish path did not end it.
        giveUp(QStringLiteral("the tool did not end after its last click"));
        return;
    }
    const QString name = clicks_[next_];
    auto* button = window_.findChild<QAbstractButton*>(name);
    if (!button || !button->isEnabled()) {
        giveUp(QStringLiteral("%1 cannot be clicked").arg(name));
        return;
    }
    if (say) say(QStringLiteral("%1 \"%2\"").arg(name, button->text()));
    ++next_;
    hands::click(button);
}

void ToolAutopilot::giveUp(const QString& why) {
    gaveUp_ = true;
    timer_->stop();
    if (say) say(QStringLiteral("%1; closing the window").arg(why));
    window_.close();  // unloads as a person closing the window would
}

}  // namespace kt
