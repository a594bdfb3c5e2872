/*
 * Checks the file store of the simulated unit's settings. Saving and then loading gives back equal
 * settings, and a file that is not there loads as default settings with no error. Each kind of
 * damaged file fails to load with an error text that holds the file's path and names what is
 * wrong. Every test works inside a QTemporaryDir, so its files go when the directory does.
 */
#include "sim/unit_state.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "link/commands.h"

using namespace kt;
using namespace kt::sim;

TEST(UnitState, RoundTripKeepsEveryStoredSetting) {
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.json");
    UnitSettings settings;
    settings.activeChannel = 2;
    settings.frequency = {200, 0, 50, 255};
    settings.calibrated = {1, 0, 0, 1};
    settings.registers = {{cmd::SET_GIMBAL_GAIN, 63}, {cmd::SET_TXIC, 525}, {cmd::SET_RF1_Q, 0}};
    Phrase error;
    ASSERT_TRUE(saveUnitState(path, settings, &error)) << error.english().toStdString();
    const auto loaded = loadUnitState(path, &error);
    ASSERT_TRUE(loaded) << error.english().toStdString();
    EXPECT_EQ(*loaded, settings);
}

TEST(UnitState, AMissingFileIsANewUnit) {
    QTemporaryDir dir;
    Phrase error;
    const auto loaded = loadUnitState(dir.filePath("never-written.json"), &error);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, UnitSettings{});
    EXPECT_TRUE(error.english().isEmpty());
}

TEST(UnitState, ADamagedFileIsRefusedWithItsNameAndTheReason) {
    // Four well-formed channels, so a case built on them fails only on the one field it spoils.
    const char* const validChannels =
        R"("channels": [{"frequency": 0, "calibrated": 0}, {"frequency": 0, "calibrated": 0},
                        {"frequency": 0, "calibrated": 0}, {"frequency": 0, "calibrated": 0}])";
    // Each case pairs file content with text that the error must contain. The case that is not
    // JSON at all is checked only for the path.
    const std::pair<QByteArray, const char*> cases[] = {
        {"not json at all", ""},
        {"[1, 2, 3]", "not a JSON object"},
        {QByteArray(R"({"activeChannel": 0, "channels": []})"), "four channels"},
        {QByteArray(R"({"activeChannel": 1.5, )") + validChannels + "}", "activeChannel"},
        {QByteArray(
             R"({"activeChannel": 0, "channels": [{"frequency": 300, "calibrated": 0}, {}, {}, {}]})"),
         "channel 1"},
        {QByteArray(R"({"activeChannel": 0, )") + validChannels + R"(, "registers": {"gain": 5}})",
         "register \"gain\""},
        {QByteArray(R"({"activeChannel": 0, )") + validChannels +
             R"(, "registers": {"97": 70000}})",
         "register \"97\""},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("unit.json");
    for (const auto& [content, reason] : cases) {
        QFile file(path);
        // Truncate drops the previous case's content, so no tail of a longer earlier text is left
        // behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        Phrase error;
        EXPECT_FALSE(loadUnitState(path, &error)) << content.constData();
        EXPECT_TRUE(error.english().contains(path)) << error.english().toStdString();
        EXPECT_TRUE(error.english().contains(QString::fromUtf8(reason))) << error.english().toStdString();
    }
}
