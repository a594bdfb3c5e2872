#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/app_settings.h"
#include "link/serial_link.h"

using namespace kt;

TEST(PortMap, DefaultsAndIniEntries) {
    QTemporaryDir dir;
    QFile ini(dir.path() + "/tavrinkt.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ports]\nCOM3=/dev/serial/by-id/usb-adapter\nCOM99=/dev/null\n[database]\npassword=ABCDE\n"
              "[mapping]\nfolder=/srv/Plotvane\n");
    ini.close();
    const AppSettings settings = AppSettings::load(dir.path());
    EXPECT_EQ(settings.databasePassword, "ABCDE");
    EXPECT_EQ(settings.mappingFolder, "/srv/Plotvane");
    const PortMap map(settings.portDevices);
    EXPECT_EQ(map.device(3), "/dev/serial/by-id/usb-adapter");
    EXPECT_EQ(map.device(1), "/dev/ttyS0");
    EXPECT_EQ(map.device(4), "/dev/ttyS3");
    EXPECT_EQ(map.device(5), "/dev/ttyUSB0");
    EXPECT_EQ(map.device(12), "/dev/ttyUSB7");
    EXPECT_EQ(map.device(13), "/dev/ttyACM0");
    EXPECT_EQ(map.device(16), "/dev/ttyACM3");
    EXPECT_EQ(map.describe(3), "COM3 (/dev/serial/by-id/usb-adapter)");
}

TEST(PortMap, WithoutIniTheMappingFolderHasItsDefault) {
    QTemporaryDir dir;
    const AppSettings settings = AppSettings::load(dir.path());
    EXPECT_EQ(settings.mappingFolder, AppSettings::defaultMappingFolder());
    EXPECT_TRUE(settings.portDevices.empty());
}

TEST(OpenFailure, TellsTheTechnicianWhatToDo) {
    EXPECT_TRUE(openFailureText("COM5 (/dev/ttyUSB0)", "/dev/no-such-device", "No such file")
                    .contains("not present"));
    const QString denied = openFailureText("COM1 (/dev/null)", "/dev/null", "Permission denied");
    EXPECT_TRUE(denied.contains("COM1 (/dev/null)"));
    EXPECT_TRUE(denied.contains("dialout"));
    EXPECT_TRUE(openFailureText("COM1 (/dev/null)", "/dev/null", "Device or resource busy")
                    .contains("in use by another program"));
    EXPECT_EQ(openFailureText("COM1", "", "No such file"),
              "COM1 cannot be opened: no device is assigned to it.");
}
