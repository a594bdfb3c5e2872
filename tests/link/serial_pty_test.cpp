// The real serial path against a pseudo-terminal: what the far end sees of the port
// settings and the bytes, and a reply read back.

#include <gtest/gtest.h>

#include "link/commands.h"
#include "link/serial_link.h"
#include "tests/support/pty.h"

using namespace kt;
using kt::test::Pty;

TEST(SerialLinkOnPty, ToolProfileSetsXonXoffAnd4800) {
    Pty pty;
    RealClock clock;
    SerialLink link(clock, PortMap({{3, pty.slavePath}}));
    link.OpenPort(3, PortProfile::Tool);
    ASSERT_TRUE(link.isOpen());
    const termios t = pty.slaveSettings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B4800));
    EXPECT_TRUE(t.c_iflag & IXON);
    EXPECT_TRUE(t.c_iflag & IXOFF);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(t.c_cflag & PARENB);
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(link.lastNote().isEmpty());  // a pseudo-terminal has no RTS line: noted, not fatal
}

TEST(SerialLinkOnPty, PlainProfileHasNoFlowControl) {
    Pty pty;
    RealClock clock;
    SerialLink link(clock, PortMap({{1, pty.slavePath}}));
    link.OpenPort(1, PortProfile::Tuning);
    const termios t = pty.slaveSettings();
    EXPECT_FALSE(t.c_iflag & IXON);
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
}

TEST(SerialLinkOnPty, BytesGoOutAndTheReplyComesBack) {
    Pty pty;
    RealClock clock;
    SerialLink link(clock, PortMap({{2, pty.slavePath}}));
    link.OpenPort(2, PortProfile::Probe);
    link.SendText(' ');
    link.SendByte(cmd::GET_IDENTITY);
    link.C2B(799);
    EXPECT_EQ(pty.readAll(), std::string(" +\x03\x1f"));
    EXPECT_EQ(link.ReadReply(), "");  // nothing sent yet: empty, without blocking
    ASSERT_EQ(write(pty.master, "KT080421", 8), 8);
    link.Delay(10);
    EXPECT_EQ(link.ReadReply(), "KT080421");
    EXPECT_EQ(link.ReadReply(), "");
    link.ReleaseAndClose();
    EXPECT_EQ(pty.readAll(), "!");
    EXPECT_FALSE(link.isOpen());
}

TEST(SerialLinkOnPty, MissingDeviceNamesComNumberAndDevice) {
    RealClock clock;
    SerialLink link(clock, PortMap({{4, QStringLiteral("/dev/kt-no-such-port")}}));
    try {
        link.OpenPort(4, PortProfile::SelfTest);
        FAIL() << "opened a missing device";
    } catch (const LinkError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("COM4"), std::string::npos) << text;
        EXPECT_NE(text.find("/dev/kt-no-such-port"), std::string::npos) << text;
    }
}
