/*
 * Prepares each tool test's program folder and helpers. The constructor puts the simulated unit on
 * COM3 and writes default comms.ini and banks.ini. A test overrides these with writeFile before
 * start(), and sets the unit's stored power-on state with unitStarts. start() records loadEnd,
 * where loadTrace ends and sinceLoad begins in the link's trace. click and textOf find controls by
 * object name and fail the test when a control is missing.
 */
#include "tests/tools/tool_rig.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "frame/hands.h"
#include "link/commands.h"
#include "link/settings_files.h"

namespace kt::test {

ToolRig::ToolRig() {
    base.ports.attach(3, base.unit);
    writeFile(QStringLiteral("comms.ini"), commsLine(2, 3));
    writeFile(QStringLiteral("banks.ini"), banksLine(4));
}

// Only std::nullopt removes the file; an empty QByteArray writes an empty file. A failed open ends
// this function through ASSERT without writing.
void ToolRig::writeFile(const QString& name, const std::optional<QByteArray>& content) const {
    const QString path = base.folder() + u'/' + name;
    if (!content) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*content);
}

void ToolRig::unitStarts(int activeChannel, std::array<int, 4> frequency,
                         std::optional<int> gimbalGain) {
    sim::UnitSettings& stored = unit.storedForSetup();
    stored.activeChannel = activeChannel;
    stored.frequency = frequency;
    // Without gimbalGain the register keeps whatever value the stored settings already held.
    if (gimbalGain) stored.registers[cmd::SET_GIMBAL_GAIN] = *gimbalGain;
    unit.powerCycle();
}

std::string ToolRig::loadTrace() const {
    sim::WireTrace load;
    const auto& events = link.trace().events();
    // When start() was never called, loadEnd is 0 and this returns an empty trace.
    for (std::size_t i = 0; i < loadEnd; ++i) load.add(events[i]);
    return load.text();
}

// The first Open event in the trace decides the result.
int ToolRig::openedPort() const {
    for (const auto& event : link.trace().events()) {
        if (event.kind == sim::WireEvent::Kind::Open) return event.port;
    }
    return 0;
}

void click(QWidget& window, const QString& name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << "no button " << name.toStdString();
    // A disabled button fails the test instead of being clicked, as a person could not press it
    // either.
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    kt::hands::click(button);
}

QString textOf(QWidget& window, const QString& name) {
    // A label is searched first, then a line edit. When neither exists, ADD_FAILURE records a
    // non-fatal failure and an empty string is returned.
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    if (auto* box = window.findChild<QLineEdit*>(name)) return box->text();
    ADD_FAILURE() << "no label or text box " << name.toStdString();
    return {};
}

}  // namespace kt::test
