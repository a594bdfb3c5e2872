#pragma once
// Serves a simulated device on a pseudo-terminal in real time, so a program reaches it
// through its ordinary serial code: open the slave path like any serial port.
//
// A thread of its own sleeps on the master side until a byte comes in or the device's next
// output falls due, hands every byte to the device with the time it arrived and writes what
// the device sends the moment it falls due: at --speed 20 a reply is due a fraction of a
// millisecond after its command, so a polled loop would deliver it late. The device follows the client: opened()
// when a program opens the port, closed() when the last one closes it. When the device
// reports its line unplugged, the master is closed and the client sees its port vanish.
// Bytes carry no mark of who sent them: when a program closes the port and another opens it
// before the server has looked, the bytes still waiting go to the new opener.
//
// Practice mode in the same process also keeps the device in step with the program's pauses
// (a PauseWatcher of the program's clock): what the program sent before a pause arrived no
// later than the pause's start, and a pause ends only once the server has delivered what fell
// due by its end. So a busy machine, where the serving thread waits for a processor, only
// lengthens pauses; it never makes a reply late for the read after its pause.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "link/clock.h"
#include "sim/sim_device.h"

namespace kt::sim {

class PtyServer : public PauseWatcher {
  public:
    // Opens the pseudo-terminal and starts serving; throws std::runtime_error when the
    // system has no pseudo-terminal to give. speedup > 1 runs the device's time faster.
    explicit PtyServer(SimDevice& device, double speedup = 1.0);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // The device path a program opens, e.g. /dev/pts/4.
    const std::string& path() const { return path_; }
    // True while a program holds the port open.
    bool clientConnected() const { return clientConnected_; }
    // True once the device pulled its line out and the master was closed.
    bool unplugged() const { return unplugged_; }
    // The longest the server woke past the moment a byte of the device fell due.
    std::chrono::microseconds worstLateness() const {
        return std::chrono::microseconds(worstLatenessUs_.load());
    }

    void pauseStarted(Moment at) override;
    void pauseEnded(Moment at) override;

    // Runs fn(device) while the serving thread keeps its hands off the device (to switch a
    // fault or look at the unit's state).
    template <typename Fn>
    decltype(auto) withDevice(Fn&& fn) {
        std::lock_guard lock(mutex_);
        return fn(device_);
    }

  private:
    using RealTime = std::chrono::steady_clock::time_point;
    void serve();
    void waitForWork();
    RealTime wakeTime();
    Ms deviceNow() const;
    Ms deviceTimeAt(RealTime at) const;
    RealTime realTimeOf(double deviceMs) const;
    Ms arrivalTime(Ms now);
    void watchClients();
    void readFromClient(Ms now);
    void writeToClient(Ms now);
    void clientOpened(Ms now);
    void clientClosed(Ms now);
    void pullPlug();

    SimDevice& device_;
    double speedup_;
    RealTime start_;
    std::chrono::nanoseconds tick_;  // how often to look when the device cannot tell
    RealTime plannedWake_{};  // when the device's next byte falls due, if that set the wake
    std::string path_;
    int master_ = -1;
    int slave_ = -1;
    int watch_ = -1;  // inotify descriptor: opens and closes of the slave, -1 if unavailable
    int wake_ = -1;   // eventfd: a pause's end wants the server to look now
    int openCount_ = 0;
    bool openPending_ = false;  // opened, but the client may still be setting its options
    std::chrono::steady_clock::time_point openSeen_;
    std::string unsent_;  // device output the client's buffer did not take yet
    std::atomic<bool> clientConnected_{false};
    std::atomic<bool> unplugged_{false};
    std::atomic<long> worstLatenessUs_{0};
    std::atomic<bool> stopping_{false};
    // The start of the program's pause under way (steady clock, ns); 0 outside a pause.
    std::atomic<std::int64_t> pauseFromNs_{0};
    Ms lastArrival_{0};
    RealTime settled_{};  // input taken in and output due delivered up to here
    std::condition_variable settledChanged_;
    std::mutex mutex_;
    std::thread thread_;
};

}  // namespace kt::sim
