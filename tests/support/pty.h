#pragma once
// A pseudo-terminal for tests of the real serial path: the program opens the slave as its
// port, the test reads and writes the master side.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <string>

namespace kt::test {

struct Pty {
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        slavePath = QString::fromLatin1(ptsname(master));
    }
    ~Pty() { close(master); }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // Everything the program has written, waiting up to waitMs for the first byte.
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
    // The line settings the program gave its end.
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

}  // namespace kt::test
