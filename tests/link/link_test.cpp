/*
 * Tests MemoryLink, which sends bytes through simulated ports on a virtual clock and records each
 * sent byte, pause, read, open and close in a trace. LinkRig attaches a Recorder as the far end on
 * port 1 before each test, and the tests drive the link and compare its trace, the recorder or the
 * clock. They cover how a number becomes two bytes, which values are refused before any byte goes
 * out, how delays advance the clock, when an open port is opened again, the per-profile port
 * options, and the free functions that take replies apart by position.
 */
#include <gtest/gtest.h>

#include "link/commands.h"
#include "sim/memory_link.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;

namespace {

// A far end that keeps what it got and answers with a fixed text.
class Recorder : public SimDevice {
public:
    void receive(std::uint8_t byte, Ms) override { got.push_back(byte); }
    // std::exchange returns the answer and leaves it empty, so each answer is delivered once and a
    // later read gets empty text.
    std::string collect(Ms) override { return std::exchange(answer, {}); }
    std::vector<int> got;
    std::string answer;
};

struct LinkRig : ::testing::Test {
    // Only port 1 has a device, so any other port number reaches the missing-port error.
    LinkRig() { ports.attach(1, device); }
    VirtualClock clock;
    SimPorts ports;
    Recorder device;
    // Declared after clock and ports, link is constructed after them, since members are built in
    // declaration order.
    MemoryLink link{clock, ports};
};

}  // namespace

TEST_F(LinkRig, C2BSendsHighByteThenLowByteWithoutPause) {
    link.OpenPort(1, PortProfile::Tuning);
    const std::pair<double, const char*> cases[] = {
        {0, "0 0"}, {258, "1 2"}, {65535, "255 255"}, {300.5, "1 44"}, {301.5, "1 46"}, {799, "3 31"}};
    for (auto [value, bytes] : cases) {
        link.trace().clear();
        link.C2B(value);
        EXPECT_EQ(link.trace().text(), bytes) << value;
    }
}

TEST_F(LinkRig, ValuesThatCannotBeSentAreRefusedBeforeAnyByte) {
    link.OpenPort(1, PortProfile::Tuning);
    link.trace().clear();
    // 65535.5 rounds half to even to 65536, one past the largest two-byte value, so it is refused
    // like -1 and 1e9.
    for (double value : {65536.0, 65535.5, -1.0, 1e9}) {
        EXPECT_THROW(link.C2B(value), LinkError) << value;
    }
    EXPECT_THROW(link.SendByte(256), LinkError);
    EXPECT_THROW(link.SendByte(-1), LinkError);
    // Both the trace and the device being empty show the range check happens before the high byte
    // is sent.
    EXPECT_TRUE(link.trace().bytes().empty());
    EXPECT_TRUE(device.got.empty());
}

TEST_F(LinkRig, DelayCountsTenMillisecondUnits) {
    // The argument counts hundredths of a second: 100 → 1000 ms, 3276 → 32760 ms is the largest
    // accepted, and 3277 or a negative count throws.
    link.Delay(100);
    EXPECT_EQ(clock.elapsed(), Ms(1000));
    link.Delay(0);
    EXPECT_EQ(clock.elapsed(), Ms(1000));
    link.Delay(3276);
    EXPECT_EQ(clock.elapsed(), Ms(1000 + 32760));
    EXPECT_THROW(link.Delay(3277), LinkError);
    EXPECT_THROW(link.Delay(-1), LinkError);
}

TEST_F(LinkRig, ExchangeReadsAsBytesAndPauses) {
    link.OpenPort(1, PortProfile::ChannelPage);
    link.SendText(' ');
    link.Delay(100);
    device.answer = "x";
    EXPECT_EQ(link.ReadReply(), "x");
    link.SendByte(cmd::GET_ACTIVE_CHANNEL);
    link.Delay(20);
    EXPECT_EQ(link.ReadReply(), "");  // nothing came: the empty text
    // In trace text a sent byte is its number, a delay is +ms and a read is ?: the space is 32,
    // Delay(100) is +1000 and Delay(20) is +200.
    EXPECT_EQ(link.trace().text(), "32 +1000 ? 115 +200 ?");
}

TEST_F(LinkRig, ReleaseAndCloseSendsReleaseThenCloses) {
    link.OpenPort(1, PortProfile::Commissioning);
    link.ReleaseAndClose();
    EXPECT_FALSE(link.isOpen());
    // The release is the single byte 33, sent before the Close event that ends the trace.
    EXPECT_EQ(link.trace().bytesText(), "33");
    EXPECT_EQ(link.trace().events().back().kind, WireEvent::Kind::Close);
    link.ReleaseAndClose();  // already closed: nothing more is sent
    EXPECT_EQ(link.trace().bytesText(), "33");
}

TEST_F(LinkRig, OnlyTheProbeReopensAnOpenPort) {
    link.OpenPort(1, PortProfile::SelfTest);
    link.OpenPort(1, PortProfile::SelfTest);  // already open: left as it is
    link.OpenPort(1, PortProfile::Probe);     // the probe opens always
    int opens = 0;
    for (const auto& e : link.trace().events()) opens += e.kind == WireEvent::Kind::Open;
    // Two opens: the first SelfTest and the Probe; the second SelfTest on an open port records
    // nothing.
    EXPECT_EQ(opens, 2);
}

TEST_F(LinkRig, MissingPortIsAnErrorNamingIt) {
    try {
        link.OpenPort(7, PortProfile::Tuning);
        FAIL() << "opened a port without a device";
    } catch (const LinkError& e) {
        EXPECT_EQ(e.kind(), LinkError::Kind::OpenFailed);
        // The message names the port in its COM form, here COM7.
        EXPECT_NE(std::string(e.what()).find("COM7"), std::string::npos);
    }
}

TEST(PortProfiles, MatchTheOpenerTable) {
    struct Row {
        PortProfile profile;
        int inputLen, rThreshold, sThreshold;
        bool opensAlways;
    };
    // Only Commissioning differs in input length and thresholds, and only Probe opens an already
    // open port; every profile shares RTS on and 4800,n,8,1.
    const Row rows[] = {
        {PortProfile::Probe, -1, 1, 1, true},
        {PortProfile::ChannelPage, -1, 1, 1, false},
        {PortProfile::SelfTest, -1, 1, 1, false},
        {PortProfile::Tuning, -1, 1, 1, false},
        {PortProfile::Commissioning, 0, 0, 0, false},
        {PortProfile::Tool, -1, 1, 1, false},
    };
    for (const Row& r : rows) {
        const PortOptions& o = portOptions(r.profile);
        SCOPED_TRACE(profileName(r.profile));
        EXPECT_EQ(o.inputLen, r.inputLen);
        EXPECT_EQ(o.rThreshold, r.rThreshold);
        EXPECT_EQ(o.sThreshold, r.sThreshold);
        EXPECT_EQ(o.opensAlways, r.opensAlways);
        EXPECT_TRUE(o.rtsEnable);
        EXPECT_STREQ(o.settings, "4800,n,8,1");
    }
}

TEST(Replies, AreTakenApartByPosition) {
    EXPECT_EQ(replyByte(std::string("\0", 1)), 0);  // a first byte 0 is still a reply
    EXPECT_FALSE(replyByte(""));
    // Two bytes are read high then low: 0x07×256 + 0xd0 = 1792 + 208 = 2000; bytes after them are
    // ignored, one byte alone gives no value.
    EXPECT_EQ(replyWord(std::string("\x07\xd0", 2)), 2000);
    EXPECT_EQ(replyWord(std::string("\x07\xd0zz", 4)), 2000);
    EXPECT_FALSE(replyWord("\x07"));
    EXPECT_FALSE(replyWord(std::string("\x80\x00", 2)));  // not a 16-bit signed reading
    // replyText keeps the first eight characters; replyField(text, 5, 4) takes four characters
    // from the fifth, so "KT061234" gives "1234" and a reply too short gives empty text.
    EXPECT_EQ(replyText("KT0612345678"), "KT061234");
    EXPECT_EQ(replyField("KT06", 5, 4), "");
    EXPECT_EQ(replyField("KT061234", 5, 4), "1234");
    EXPECT_TRUE(isDataLine("D1,2"));
    EXPECT_FALSE(isDataLine("xD1"));
    EXPECT_FALSE(isDataLine(""));
}
