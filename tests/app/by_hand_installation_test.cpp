// A whole installation made as a person makes it, once with the mouse and once with the
// keyboard alone (Tab, Space, Enter, arrows and typing): both reach Finish, say the same
// and leave the unit the same, byte for byte on the wire.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/virtual_installation.h"

using namespace kt;
using kt::test::VirtualInstallation;

TEST(ByHand, TheKeyboardAloneInstallsAsTheMouseDoes) {
    QTemporaryDir mouseDir, keyboardDir;
    AutopilotChoices keys;
    keys.keyboardOnly = true;
    VirtualInstallation byMouse(QStringLiteral(KT_PROGRAM_FOLDER), mouseDir.path());
    VirtualInstallation byKeyboard(QStringLiteral(KT_PROGRAM_FOLDER), keyboardDir.path(), false,
                                   keys);
    ASSERT_TRUE(byMouse.run(Ms(3600 * 1000)));
    ASSERT_TRUE(byKeyboard.run(Ms(3600 * 1000))) << "the keyboard did not reach Finish";

    EXPECT_EQ(byKeyboard.unit().stored().frequency[0], 200);
    EXPECT_EQ(byKeyboard.unit().stored().calibrated[0], 1);
    // The same messages, but for the folder the report went to.
    auto inFolder = [](std::vector<QString> texts, const QString& folder) {
        for (QString& text : texts) text.replace(folder, QStringLiteral("<folder>"));
        return texts;
    };
    EXPECT_EQ(inFolder(byKeyboard.messages(), keyboardDir.path()),
              inFolder(byMouse.messages(), mouseDir.path()));
    const std::string keyed = byKeyboard.trace().text(), clicked = byMouse.trace().text();
    const auto differ = std::mismatch(keyed.begin(), keyed.end(), clicked.begin(), clicked.end());
    EXPECT_TRUE(keyed == clicked) << "the wire traces part at byte "
                                  << (differ.first - keyed.begin()) << ": keyboard \""
                                  << std::string(differ.first, keyed.end()).substr(0, 80)
                                  << "\", mouse \""
                                  << std::string(differ.second, clicked.end()).substr(0, 80)
                                  << "\"";
}
