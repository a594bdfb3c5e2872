// The real serial path against a pseudo-terminal: what the far end sees of the port
// settings and the bytes, and a reply read back.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <gtest/gtest.h>

#include "link/commands.h"
#include "link/serial_link.h"

using namespace kt;

namespace {

struct Pty {
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        slavePath = QString::fromLatin1(ptsname(master));
    }
    ~Pty() { close(master); }
    std::string readAll(int waitMs = 200) const {
        std::string out;
        pollfd p{master, POLLIN, 0};
        while (poll(&p, 1, waitMs) > 0) {
            char buffer[256];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
            waitMs = 50;
        }
        return out;
    }
    termios slaveSettings() const {
        termios t{};
        const int fd = open(slavePath.toLatin1().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        tcgetattr(fd, &t);
        close(fd);
        return t;
    }
    int master = -1;
    QString slavePath;
};

}  // namespace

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
