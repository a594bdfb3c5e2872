#pragma once
// A stand-alone tool against the simulated unit in virtual time: comms.ini and banks.ini in
// a temporary program folder, the unit on COM3, the in-memory link with its wire trace,
// messages recorded instead of shown, device work run inline.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QObject>
#include <memory>
#include <optional>

#include "tests/support/wizard_rig.h"
#include "tools/common/tool_window.h"

namespace kt::test {

struct ToolRig {
    // The unit on COM3; comms.ini names COM3 (GPS on COM2), banks.ini four channels.
    ToolRig();

    // Writes a file of the program folder; empty content removes the file.
    void writeFile(const QString& name, const std::optional<QByteArray>& content) const;
    // The unit's state at power-on.
    void unitStarts(int activeChannel, std::array<int, 4> frequency = {},
                    std::optional<int> gimbalGain = std::nullopt);

    // The tool's window as its program starts it: shown at once, then loaded.
    template <typename Window>
    std::unique_ptr<Window> start() {
        auto window = std::make_unique<Window>(env);
        QObject::connect(window.get(), &ToolWindow::finished, [this] { ++finished; });
        window->showCentred();
        window->load();
        loadEnd = base.link.trace().size();
        return window;
    }

    // Bytes and pauses since the window finished loading.
    std::string sinceLoad() const { return link.trace().since(loadEnd).text(); }
    std::string loadTrace() const;
    int openedPort() const;  // the COM number the tool opened, 0 when none

    WizardRig base;  // clock, unit, link, messages, inline runner, log in a temporary folder
    sim::SimUnit& unit = base.unit;
    sim::MemoryLink& link = base.link;
    ToolEnvironment env{base.runner, *base.log, base.folder()};
    int finished = 0;
    std::size_t loadEnd = 0;
};

template <typename W = QWidget>
W* control(QWidget& window, const QString& name) {
    W* found = window.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// Clicks a button by name (fails the test when it is missing or disabled).
void click(QWidget& window, const QString& name);

QString textOf(QWidget& window, const QString& name);

}  // namespace kt::test
