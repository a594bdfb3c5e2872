#include "sim/pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace kt::sim {

namespace {

// How long a freshly opened port may take to set its options before the device is told:
// the device should see the line as the program configured it.
constexpr auto kSettleAfterOpen = std::chrono::milliseconds(5);
// With nothing due, the server still looks at the client and at whether it should stop.
constexpr auto kIdleWait = std::chrono::milliseconds(5);
// The longest a pause's end waits for the server: a stalled server must not freeze the program.
constexpr auto kLongestHold = std::chrono::milliseconds(500);

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("Cannot serve the simulated device: " + what + " (" +
                             std::strerror(errno) + ")");
}

// Raw 8-bit line, so nothing the device sends is echoed back or reshaped before a program
// has opened the port and set its own options.
void makeRaw(int slave) {
    termios settings{};
    tcgetattr(slave, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B4800);
    tcsetattr(slave, TCSANOW, &settings);
}

}  // namespace

PtyServer::PtyServer(SimDevice& device, double speedup)
    : device_(device),
      speedup_(speedup > 0 ? speedup : 1.0),
      start_(std::chrono::steady_clock::now()),
      // one millisecond of the device's time, but no busier than every 50 us
      tick_(std::max<std::chrono::nanoseconds>(std::chrono::microseconds(50),
                                               std::chrono::nanoseconds(static_cast<long>(1e6 / speedup_)))) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        if (master_ >= 0) ::close(master_);
        fail("no pseudo-terminal");
    }
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        fail("no pseudo-terminal name");
    }
    path_ = name;
    // The server keeps a slave descriptor of its own: to set the line up, and to throw away
    // what a program left unread when it closed the port, as a real port does.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave_ < 0) {
        ::close(master_);
        fail("cannot open " + path_);
    }
    makeRaw(slave_);

    // Opens and closes of the slave tell when a program takes or leaves the port, even when
    // it closes and reopens faster than a poll of the master could notice.
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 && inotify_add_watch(watch_, path_.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        ::close(watch_);
        watch_ = -1;
    }
    if (watch_ < 0) clientOpened(deviceNow());  // cannot follow the client: always open
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    thread_ = std::thread([this] { serve(); });
}

PtyServer::~PtyServer() {
    stopping_ = true;
    thread_.join();
    if (clientConnected_) device_.closed(deviceNow());
    if (watch_ >= 0) ::close(watch_);
    if (wake_ >= 0) ::close(wake_);
    ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void PtyServer::serve() {
    prctl(PR_SET_TIMERSLACK, 1UL);  // wake when asked, not up to 50 us later
    while (!stopping_) {
        waitForWork();
        std::lock_guard lock(mutex_);
        // What the program wrote before this moment is read below (a read takes in what the
        // pseudo-terminal still holds on its way), and what is due by it is written.
        const RealTime looked = std::chrono::steady_clock::now();
        const Ms now = deviceTimeAt(looked);
        watchClients();
        readFromClient(now);
        if (unplugged_) {
            settledChanged_.notify_all();
            return;
        }
        if (openPending_ && looked - openSeen_ >= kSettleAfterOpen) clientOpened(now);
        writeToClient(now);
        if (clientConnected_ && device_.unplugged()) {  // a replay losing its line on time
            pullPlug();
            settledChanged_.notify_all();
            return;
        }
        // Settled even when the program's buffer is full: waiting longer would not empty it.
        settled_ = looked;
        settledChanged_.notify_all();
    }
    // What the program sent just before the server stopped (a last SAVE_SETTINGS) still counts.
    std::lock_guard lock(mutex_);
    watchClients();
    readFromClient(deviceNow());
}

// Sleeps until the client sends, opens or closes the port, or the device's next byte is due.
void PtyServer::waitForWork() {
    const auto wait = std::max(wakeTime() - std::chrono::steady_clock::now(), std::chrono::nanoseconds(0));
    pollfd fds[3];
    nfds_t count = 0;
    if (watch_ >= 0) fds[count++] = {watch_, POLLIN, 0};
    if (wake_ >= 0) fds[count++] = {wake_, POLLIN, 0};
    if (clientConnected_ || openPending_) fds[count++] = {master_, POLLIN, 0};
    const timespec timeout{static_cast<time_t>(wait.count() / 1'000'000'000),
                           static_cast<long>(wait.count() % 1'000'000'000)};
    ppoll(fds, count, &timeout, nullptr);
    std::uint64_t wakes = 0;
    if (wake_ >= 0 && ::read(wake_, &wakes, sizeof wakes) < 0) wakes = 0;  // none waiting
}

void PtyServer::pauseStarted(Moment at) {
    pauseFromNs_ = at.time_since_epoch().count();
}

void PtyServer::pauseEnded(Moment at) {
    std::unique_lock lock(mutex_);
    const std::uint64_t one = 1;
    if (wake_ >= 0 && ::write(wake_, &one, sizeof one) < 0) {
        // Already woken: it looks anyway.
    }
    settledChanged_.wait_for(lock, kLongestHold,
                             [&] { return settled_ >= at || unplugged_ || stopping_; });
    pauseFromNs_ = 0;
}

std::chrono::steady_clock::time_point PtyServer::wakeTime() {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    auto until = now + kIdleWait;
    plannedWake_ = {};
    if (openPending_) until = std::min(until, openSeen_ + kSettleAfterOpen);
    if (!clientConnected_) return until;
    if (!unsent_.empty()) return std::min(until, now + tick_);  // the client's buffer was full
    const double due = device_.nextOutputMs();
    if (std::isinf(due)) return until;
    // collect() counts whole milliseconds: a byte is there from the next whole one.
    const RealTime at = realTimeOf(std::ceil(due));
    if (at <= now) return std::min(until, now + tick_);  // a device that asks to be polled
    if (at < until) plannedWake_ = until = at;
    return until;
}

Ms PtyServer::deviceNow() const {
    return deviceTimeAt(std::chrono::steady_clock::now());
}

Ms PtyServer::deviceTimeAt(RealTime at) const {
    return std::chrono::duration_cast<Ms>((at - start_) * speedup_);
}

// When bytes read now arrived: during a pause of the program, no later than its start (the
// server may have been kept from looking); never before bytes that came earlier.
Ms PtyServer::arrivalTime(Ms now) {
    const std::int64_t pauseFrom = pauseFromNs_;
    Ms at = now;
    if (pauseFrom != 0) {
        at = std::min(at, deviceTimeAt(RealTime(std::chrono::nanoseconds(pauseFrom))));
    }
    lastArrival_ = std::max(at, lastArrival_);
    return lastArrival_;
}

std::chrono::steady_clock::time_point PtyServer::realTimeOf(double deviceMs) const {
    // Rounded up, so that deviceNow() at that moment has reached deviceMs.
    return start_ + std::chrono::nanoseconds(static_cast<long>(std::ceil(deviceMs * 1e6 / speedup_)) + 1);
}

void PtyServer::watchClients() {
    if (watch_ < 0) return;
    std::vector<std::uint32_t> events;
    alignas(inotify_event) char buffer[1024];
    for (ssize_t n; (n = ::read(watch_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            events.push_back(event->mask);
        }
    }
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (*event & IN_OPEN) {
            if (++openCount_ == 1) {
                openPending_ = true;
                openSeen_ = std::chrono::steady_clock::now();
            }
        } else if ((*event & IN_CLOSE) && openCount_ > 0 && --openCount_ == 0) {
            // Bytes still waiting belong to the program that closed, unless it (or another)
            // has already opened the port again: then they are most likely the new opener's
            // first command, sent at once, and its answer must reach it.
            const bool reopened = std::any_of(event + 1, events.end(),
                                              [](std::uint32_t e) { return (e & IN_OPEN) != 0; });
            const Ms now = deviceNow();
            if (!reopened) readFromClient(now);
            if (unplugged_) return;
            clientClosed(now);
        }
    }
}

void PtyServer::readFromClient(Ms now) {
    if (!clientConnected_ && !openPending_) return;
    std::uint8_t buffer[256];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return;  // nothing waiting, or no client (EIO)
        if (openPending_) clientOpened(now);
        const Ms arrived = arrivalTime(now);
        for (ssize_t i = 0; i < n; ++i) {
            device_.receive(buffer[i], arrived);
            if (device_.unplugged()) {
                pullPlug();
                return;
            }
        }
    }
}

void PtyServer::writeToClient(Ms now) {
    if (!clientConnected_) return;
    unsent_ += device_.collect(now);
    if (unsent_.empty()) return;
    const ssize_t n = ::write(master_, unsent_.data(), unsent_.size());
    if (n <= 0) return;
    unsent_.erase(0, static_cast<std::size_t>(n));
    if (plannedWake_ != RealTime{}) {
        const auto late = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - plannedWake_);
        if (late.count() > worstLatenessUs_) worstLatenessUs_ = late.count();
    }
}

void PtyServer::clientOpened(Ms now) {
    openPending_ = false;
    const PortOptions options{-1, 1, true, "4800,n,8,1", 1, true};
    device_.opened(now, options);
    clientConnected_ = true;
}

void PtyServer::clientClosed(Ms now) {
    // Opened and closed before its options settled (a scan for free ports): the device still
    // hears of it, so one that follows the program's opens (a replay) keeps in step.
    if (openPending_) clientOpened(now);
    if (!clientConnected_) return;
    device_.closed(now);
    clientConnected_ = false;
    unsent_.clear();
    tcflush(slave_, TCIFLUSH);  // what the program did not read is gone with the port
}

void PtyServer::pullPlug() {
    if (clientConnected_) device_.closed(deviceNow());
    clientConnected_ = false;
    openPending_ = false;
    ::close(master_);
    master_ = -1;
    unplugged_ = true;
}

}  // namespace kt::sim
