// The real serial path against a pseudo-terminal: what the far end sees of the port
// settings and the bytes, and a reply read back.

#include <gtest/gtest.h>

#include "link/commands.h"
#include "link/serial_link.h"
#include "tests/support/pty.h"

using namespace kt;
using kt::test::Pty;

// Every opener: 4800 8N1 without any flow control, so the reply bytes 17 and 19 arrive as
// data and the same bytes sent to the unit go out as they are, without stopping the line.
TEST(SerialLinkOnPty, EveryProfileIs4800WithoutFlowControlAndCarries17And19) {
    for (PortProfile profile :
         {PortProfile::Probe, PortProfile::ChannelPage, PortProfile::SelfTest, PortProfile::Tuning,
          PortProfile::Commissioning, PortProfile::Tool}) {
        SCOPED_TRACE(profileName(profile));
        Pty pty;
        RealClock clock;
        SerialLink link(clock, PortMap({{3, pty.slavePath}}));
        link.OpenPort(3, profile);
        ASSERT_TRUE(link.isOpen());
        const termios t = pty.slaveSettings();
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
        EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B4800));
        EXPECT_FALSE(t.c_iflag & IXON);
        EXPECT_FALSE(t.c_iflag & IXOFF);
        EXPECT_FALSE(t.c_cflag & CRTSCTS);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_FALSE(t.c_cflag & PARENB);
        EXPECT_FALSE(t.c_cflag & CSTOPB);
        // A pseudo-terminal has no RTS line: noted, not fatal.
        EXPECT_FALSE(link.lastNote().isEmpty());

        ASSERT_EQ(write(pty.master, "\x13\x11\x13", 3), 3);  // XOFF, XON, XOFF as reply bytes
        link.Delay(10);
        EXPECT_EQ(link.ReadReply(), "\x13\x11\x13");
        for (int byte : {19, 17, 19, 97}) link.SendByte(byte);  // written at once, never held back
        EXPECT_EQ(pty.readAll(), "\x13\x11\x13\x61");
    }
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
