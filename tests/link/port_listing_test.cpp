/*
 * Tests how a PortMap, built from COM-number-to-device entries and a function returning the
 * machine's serial adapters, labels a COM number with its device and adapter, follows a link to an
 * adapter's device, and finds an adapter's COM number. It also tests adapterDetails and
 * adapterName, and portListing, which prints the adapters found, the port map and the [ports]
 * lines that pin adapters to their stable names. Fixed adapter values make every expected text
 * exact.
 */
#include "link/port_listing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "link/app_settings.h"

using namespace kt;

namespace {

// Stable names under /dev/serial/by-id; they serve as map entries and as the values printed in the
// [ports] lines.
const QString kFtdiStable = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A601XYZ-if00-port0";
const QString kCh340Stable = "/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0";

// Fields in order: device, short name, description, maker, USB vendor and product ids, serial
// number, stable name.
SerialAdapter ftdi() {
    return {"/dev/ttyUSB0", "ttyUSB0", "FT232R USB UART", "FTDI",
            0x0403,         0x6001,    "A601XYZ",         kFtdiStable};
}
// A maker the system names only by number, and a description that already holds it.
SerialAdapter ch340(const QString& device = "/dev/ttyUSB1") {
    // device.mid(5) drops "/dev/", so "/dev/ttyUSB1" becomes "ttyUSB1"; the empty maker leaves the
    // description as the whole name.
    return {device, device.mid(5), "USB Serial", "", 0x1a86, 0x7523, "", kCh340Stable};
}
SerialAdapter builtIn() {
    // A built-in port has no USB ids and no stable name, so it gets no details at all.
    return {"/dev/ttyS0", "ttyS0", "", "", std::nullopt, std::nullopt, "", ""};
}

// The lambda holds its own copy of the list, so the map can ask for adapters after the caller's
// list is gone.
PortMap mapOf(std::map<int, QString> devices, AdapterList adapters) {
    return PortMap(std::move(devices), [adapters] { return adapters; });
}

}  // namespace

TEST(PortMapAdapters, DescribeNamesTheAdapterWhereTheSystemKnowsIt) {
    const AdapterList adapters{ftdi(),
                               ch340(),
                               builtIn(),
                               {"\\\\.\\COM7", "COM7", "Prolific USB-to-Serial Comm Port",
                                "Prolific", 0x067b, 0x2303, "", ""}};
    // With an empty map the defaults apply: COM1 is /dev/ttyS0, COM5 /dev/ttyUSB0, COM6
    // /dev/ttyUSB1 and COM9 /dev/ttyUSB4. A Windows entry such as COM7 finds the adapter by its
    // short name and shows only the description; an empty entry shows just the COM name.
    const struct {
        const char* legend;
        std::map<int, QString> devices;
        int com;
        QString expected;
    } cases[] = {
        {"default device of an FTDI adapter", {}, 5, "COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)"},
        {"no maker known", {}, 6, "COM6 (/dev/ttyUSB1, USB Serial)"},
        {"built-in port: nothing but the device", {}, 1, "COM1 (/dev/ttyS0)"},
        {"no adapter behind the device", {}, 9, "COM9 (/dev/ttyUSB4)"},
        {"map names the stable name",
         {{3, kFtdiStable}},
         3,
         "COM3 (" + kFtdiStable + ", FTDI FT232R USB UART)"},
        {"Windows port name", {{7, "COM7"}}, 7, "COM7 (Prolific USB-to-Serial Comm Port)"},
        {"empty entry", {{8, ""}}, 8, "COM8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legend);
        const PortMap map = mapOf(c.devices, adapters);
        EXPECT_EQ(map.describe(c.com), c.expected);
    }
    // Without adapter information the label still names the default device.
    EXPECT_EQ(mapOf({}, {}).describe(5), "COM5 (/dev/ttyUSB0)") << "without adapter info";
}

// The map may name a link (as the by-id names are) that leads to the adapter's device.
TEST(PortMapAdapters, ALinkToTheDeviceLeadsToItsAdapter) {
    // The map entry is a symlink to a plain file standing as the device; describe shows the link
    // path yet finds the adapter through the file it points to.
    QTemporaryDir dir;
    const QString device = dir.filePath("ttyUSB3");
    QFile(device).open(QIODevice::WriteOnly);
    const QString link = dir.filePath("usb-FTDI-port0");
    ASSERT_TRUE(QFile::link(device, link));
    SerialAdapter adapter = ftdi();
    adapter.device = device;
    // With no stable name the link is the only way from the map to the adapter.
    adapter.stableName.clear();
    const PortMap map = mapOf({{4, link}}, {adapter});
    EXPECT_EQ(map.describe(4), "COM4 (" + link + ", FTDI FT232R USB UART)");
    // comOf works the other way, from adapter to COM number; with an empty map nothing leads to
    // the file, so it gives none.
    EXPECT_EQ(map.comOf(adapter), 4);
    EXPECT_EQ(mapOf({}, {}).comOf(adapter), std::nullopt);
}

TEST(AdapterDetails, NamesMakerIdsAndSerialNumber) {
    // Ids print as four lowercase hex digits each; the serial number part is left out when empty,
    // and a port with no ids gives empty text.
    EXPECT_EQ(adapterDetails(ftdi()), "FTDI FT232R USB UART, USB 0403:6001, serial number A601XYZ");
    EXPECT_EQ(adapterDetails(ch340()), "USB Serial, USB 1a86:7523");
    EXPECT_EQ(adapterDetails(builtIn()), "");
    SerialAdapter repeated = ftdi();
    repeated.description = "FTDI FT232R";
    // A description that already contains the maker is not prefixed with it again.
    EXPECT_EQ(adapterName(repeated), "FTDI FT232R");
}

TEST(PortListing, PrintsAdaptersMapAndReadyPortsLines) {
    const QString ini = "/opt/tavrinkt/tavrinkt.ini";
    // In each case every present part must appear and no absent part may. A device the map does
    // not reach, like ttyUSB9, is listed with no COM number yet is pinned in the [ports] lines to
    // COM6, the first USB number not already taken; built-in ports have no stable name, so they
    // never get a [ports] line.
    const struct {
        const char* legend;
        std::map<int, QString> devices;
        AdapterList adapters;
        std::vector<QString> present;
        std::vector<QString> absent;
    } cases[] = {
        {"a machine without serial ports",
         {},
         {},
         {"No serial ports were found on this machine.", "Port map (" + ini + "):\n",
          "  COM1    /dev/ttyS0\n", "  COM16   /dev/ttyACM3\n"},
         {"\n[ports]\n"}},
        {"an FTDI adapter on its default COM number",
         {},
         {ftdi(), builtIn()},
         {"Serial ports on this machine:\n",
          "  /dev/ttyUSB0: FTDI FT232R USB UART, USB 0403:6001, serial number A601XYZ -> COM5\n"
          "      stable name " +
              kFtdiStable + "\n",
          "  /dev/ttyS0 -> COM1\n", "  COM5    /dev/ttyUSB0, FTDI FT232R USB UART\n",
          "put these lines into " + ini + ":\n[ports]\nCOM5=" + kFtdiStable + "\n"},
         {"COM1=", "No serial ports"}},
        {"already pinned by its stable name",
         {{3, kFtdiStable}},
         {ftdi()},
         {"-> COM3\n", "  COM3    " + kFtdiStable + ", FTDI FT232R USB UART\n",
          "[ports]\nCOM3=" + kFtdiStable + "\n"},
         {"COM5="}},
        {"an adapter the map does not reach gets the first free USB number",
         {{5, kFtdiStable}},
         {ftdi(), ch340("/dev/ttyUSB9")},
         {"/dev/ttyUSB9: USB Serial, USB 1a86:7523 -> no COM number\n",
          "[ports]\nCOM5=" + kFtdiStable + "\nCOM6=" + kCh340Stable + "\n"},
         {}},
        {"only built-in ports",
         {},
         {builtIn()},
         {"  /dev/ttyS0 -> COM1\n", "No adapter has a stable name"},
         {"\n[ports]\n"}},
    };
    // portListing is called without a process table, so no holder lines are printed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legend);
        const QString text = portListing(mapOf(c.devices, c.adapters), c.adapters, ini);
        for (const QString& part : c.present)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nin\n"
                                             << text.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(text.contains(part)) << part.toStdString();
    }
}
