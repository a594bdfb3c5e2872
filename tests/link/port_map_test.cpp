/*
 * Checks how tavrinkt.ini becomes AppSettings, how PortMap turns a COM number into a device path,
 * and the wording of port-open failures. AppSettings::load reads the file from a folder and
 * AppSettings::parse reads its content. A reference reader built on QSettings ties parse to the
 * older results for ordinary files, and separate tests fix where the two now differ. PortMap takes
 * portDevices from the settings, so an ini entry replaces the built-in default for that number.
 */
#include <QFile>
#include <QSettings>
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
    // Numbers without an entry fall back to ranges: COM1-4 give /dev/ttyS0-3, COM5-12 give
    // /dev/ttyUSB0-7 and COM13-16 give /dev/ttyACM0-3. So COM4 is ttyS(4-1), that is ttyS3, and
    // COM12 is ttyUSB(12-5), that is ttyUSB7.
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
    // With no file at all, load must still succeed: the folder keeps its default and no port is
    // overridden.
    EXPECT_EQ(settings.mappingFolder, AppSettings::defaultMappingFolder());
    EXPECT_TRUE(settings.portDevices.empty());
}

namespace {

// How the settings were read through QSettings before the reader took the content itself:
// for every ordinary file the two must agree.
AppSettings readThroughQSettings(const QByteArray& content) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/tavrinkt.ini");
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(content);
    file.close();
    AppSettings settings;
    settings.mappingFolder = AppSettings::defaultMappingFolder();
    QSettings ini(file.fileName(), QSettings::IniFormat);
    ini.beginGroup("ports");
    for (const QString& key : ini.childKeys()) {
        bool ok = false;
        // mid(3) drops the first three characters, so COM5 gives 5 and COMX fails toInt; the
        // prefix is checked below without regard to case, so com6 counts. Only numbers 1 to 16
        // with a non-blank device are kept, which drops COM99 and the empty COM7.
        const int com = key.mid(3).toInt(&ok);
        const QString device = ini.value(key).toString().trimmed();
        if (key.startsWith("COM", Qt::CaseInsensitive) && ok && com >= 1 && com <= 16 && !device.isEmpty())
            settings.portDevices[com] = device;
    }
    ini.endGroup();
    settings.databasePassword = ini.value("database/password").toString();
    const QString folder = ini.value("mapping/folder").toString().trimmed();
    if (!folder.isEmpty()) settings.mappingFolder = folder;
    return settings;
}

}  // namespace

TEST(AppSettingsContent, ReadsOrdinaryFilesAsQSettingsDid) {
    // Each text exercises one corner of the format: comments and CRLF endings, spaces around
    // values, lower-case keys, quotes, repeated keys and groups, a group name in other case, a
    // nested group and keys before any group; whatever the QSettings path yields is the expected
    // result.
    const char* const files[] = {
        "",
        "[ports]\nCOM3=/dev/serial/by-id/usb-adapter\nCOM99=/dev/null\n[database]\npassword=ABCDE\n",
        "; comment\r\n[ports]\r\nCOM5 = /dev/ttyUSB3  \r\ncom6=/dev/ttyUSB4\r\nCOMX=/dev/x\r\nCOM7=\r\n",
        "[database]\npassword = \"QM RT\"\n[mapping]\nfolder=/srv/Plotvane ; the mapping program\n",
        "[database]\npassword=ONE\npassword=TWO\n[mapping]\n; folder=/commented/out\n",
        "[ports]\nCOM1=/dev/ttyS9\n[database]\npassword=X\n[ports]\nCOM2=/dev/ttyS8\n",
        "[Database]\npassword=WRONGCASE\n[database]\n[mapping]\nfolder=\n",
        "[database]\npassword=\"A;B\"\n[mapping]\nfolder=\"/with blank/Plotvane\"\n",
        "[ports]\n\n   COM4=/dev/ttyACM9\n[ports/sub]\nCOM5=/dev/nested\n",
        "password=ROOT\n[General]\nfolder=/root\n[database]\n",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const AppSettings expected = readThroughQSettings(file);
        const AppSettings parsed = AppSettings::parse(file);
        EXPECT_EQ(parsed.portDevices, expected.portDevices);
        EXPECT_EQ(parsed.databasePassword, expected.databasePassword);
        EXPECT_EQ(parsed.mappingFolder, expected.mappingFolder);
    }
}

// QSettings took a backslash as an escape and a comma as a list separator, so a Windows
// folder lost letters and a password with a comma came out empty.
TEST(AppSettingsContent, BackslashesAndCommasArePartOfTheValue) {
    // The literal c:\\Plotvane is the text c:\Plotvane with one backslash, and it must come back
    // unchanged, as must the comma in AB,CD.
    const AppSettings settings =
        AppSettings::parse("[database]\npassword=AB,CD\n[mapping]\nfolder=c:\\Plotvane\n");
    EXPECT_EQ(settings.databasePassword, "AB,CD");
    EXPECT_EQ(settings.mappingFolder, "c:\\Plotvane");
}

TEST(AppSettingsContent, TheFileReaderReadsTheSameContent) {
    const QByteArray content = "[ports]\nCOM3=/dev/ttyUSB9\n[database]\npassword=ABCDE\n[mapping]\nfolder=d:\\Maps\n";
    QTemporaryDir dir;
    QFile ini(dir.path() + "/tavrinkt.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(content);
    ini.close();
    const AppSettings fromFile = AppSettings::load(dir.path());
    const AppSettings fromContent = AppSettings::parse(content);
    EXPECT_EQ(fromFile.portDevices, fromContent.portDevices);
    EXPECT_EQ(fromFile.databasePassword, fromContent.databasePassword);
    // load must keep the single backslash of d:\Maps just as parse does.
    EXPECT_EQ(fromFile.mappingFolder, "d:\\Maps");
}

TEST(OpenFailure, TellsTheTechnicianWhatToDo) {
    // The advice is chosen from the system's error text: a missing device, a refused permission
    // that points to the dialout group, or a busy port; the port description passed first appears
    // in the message.
    EXPECT_TRUE(openFailureText("COM5 (/dev/ttyUSB0)", "/dev/no-such-device", "No such file")
                    .english()
                    .contains("not present"));
    const QString denied =
        openFailureText("COM1 (/dev/null)", "/dev/null", "Permission denied").english();
    EXPECT_TRUE(denied.contains("COM1 (/dev/null)"));
    EXPECT_TRUE(denied.contains("dialout"));
    EXPECT_TRUE(openFailureText("COM1 (/dev/null)", "/dev/null", "Device or resource busy")
                    .english()
                    .contains("in use by another program"));
    // An empty device path means nothing was assigned, and then the whole sentence is fixed.
    EXPECT_EQ(openFailureText("COM1", "", "No such file").english(),
              "COM1 cannot be opened: no device is assigned to it.");
}
