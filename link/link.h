#pragma once
// The serial link to the unit: one-byte writes, 16-bit values, fixed pauses and one read
// of whatever has arrived. Implementations: SerialLink (Qt Serial Port) and MemoryLink
// (sim/, answered by the simulated unit, records a wire trace).

#include <atomic>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "link/clock.h"
#include "link/phrase.h"
#include "link/reply.h"
#include "link/unit_dues.h"
#include "link/wire_journal_reader.h"

namespace kt {

class WireJournal;

// The six ways the programs open the unit's port. None uses flow control: the unit's
// replies are binary, and a line that took bytes 17 and 19 for XON and XOFF would swallow
// them from replies and send them into the unit's command stream.
enum class PortProfile {
    Probe,        // detection scans: opened unconditionally
    ChannelPage,  // channel-selection page
    SelfTest,
    Tuning,
    Commissioning,  // read length 0, thresholds 0
    Tool,           // ktchannel and ktgain
};

struct PortOptions {
    int inputLen;         // -1 when the profile leaves it unset
    int rThreshold;
    bool rtsEnable;       // always true
    const char* settings; // always "4800,n,8,1"
    int sThreshold;
    bool opensAlways;     // false: only if not already open
};

const PortOptions& portOptions(PortProfile profile);
const char* profileName(PortProfile profile);

class LinkError : public PhrasedError {
public:
    // PortInUse: the port did not open because another program holds it.
    enum class Kind { OpenFailed, PortInUse, LineLost, WriteStalled, BadValue, Stopped };
    LinkError(Kind kind, const Phrase& message) : PhrasedError(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class Link {
public:
    explicit Link(Clock& clock) : clock_(clock) {}
    virtual ~Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Opens COM<port> with the profile's options; throws LinkError(OpenFailed) with a
    // message naming the COM number, the device and the remedy.
    void OpenPort(int port, PortProfile profile);
    // Writes one byte; a code outside 0..255 is refused (LinkError BadValue), never sent.
    void SendByte(int code);
    // Writes a one-character text as one byte (" " for ATTENTION, "!" for RELEASE).
    void SendText(char text);
    // Writes a 16-bit value, high byte first, no pause; fractions go to the even
    // neighbour. Values outside 0..65535 are refused before anything is sent.
    void C2B(double value);
    // Everything received since the last read; empty when nothing came.
    Reply ReadReply();
    // Blocks for n x 10 ms (0 <= n <= 3276); never cut short.
    void Delay(int n);
    // A pause of n x 10 ms while the unit runs on its own, released and owed nothing
    // (listening for its data lines): a stop point from its start to its end, so a stop
    // asked for meanwhile ends it at once, noted in the journal, and ends the work.
    void listen(int n);
    void ClosePort();
    // RELEASE, then close.
    void ReleaseAndClose();
    // Whether the unit on COM<port> was left in command mode: an ATTENTION without the
    // RELEASE after it (value bytes are told apart from commands by the command table).
    bool unitHeld(int port) const { return held_.count(port) > 0; }
    // Lets go of a unit left in command mode on COM<port> (the channel page leaves it so):
    // the port opened again as it was last opened, RELEASE, closed. Nothing otherwise.
    void releaseIfHeld(int port);

    virtual bool isOpen() const = 0;
    int port() const { return port_; }
    // The device and the adapter behind a COM number, for the technician; empty when unknown.
    virtual QString portDetails(int /*port*/) const { return {}; }
    // "COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)", or "COM5" where nothing more is known.
    QString describePort(int port) const;
    Clock& clock() { return clock_; }
    // Every open, byte, read, pause and close from now on also goes to the journal (which
    // outlives the link); nullptr records nothing.
    void setJournal(WireJournal* journal) { journal_ = journal; }

    // The window was closed while work ran: the work ends at its next stop point.
    void requestStop() { stop_ = true; }
    void clearStop() { stop_ = false; }
    bool stopRequested() const { return stop_; }
    // A stop point: a boundary between whole exchanges, where work may end. Throws
    // WorkStopped when a stop was asked for, unless a NoStop scope holds stops. Work puts it
    // only inside a StoppableWork (which writes the stopped line and runs the finishing
    // steps) and only where the unit is owed nothing (UnitDues); one outside any
    // StoppableWork where a stop could end the work, or one that finds the unit owed value
    // bytes or a load, is a programming error, reported at once, stop or not.
    void stopPoint();
    // What the unit on the open port is owed of what this link sent since opening it.
    const UnitDues& dues() const { return dues_; }

protected:
    friend class NoStop;
    friend class StoppableWork;
    void holdStops() { ++stopsHeld_; }
    void allowStops() { --stopsHeld_; }
    void enterStoppable() { ++stoppableWorks_; }
    void leaveStoppable() { --stoppableWorks_; }

    virtual void openDevice(int port, const PortOptions& options) = 0;
    virtual void writeByte(std::uint8_t byte) = 0;
    virtual Reply readAvailable() = 0;
    virtual void closeDevice() = 0;
    // The device behind a COM number, for the journal; empty when there is none.
    virtual QString deviceName(int /*port*/) const { return {}; }

private:
    static void checkPause(int n);
    void closeAndRecord();
    void trackUnitMode(int code);
    // Runs a device step; a LinkError from it is recorded in the journal on its way out.
    template <typename Step>
    auto recordingFailure(Step step) -> decltype(step());
    Clock& clock_;
    WireJournal* journal_ = nullptr;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    PortProfile profile_ = PortProfile::Probe;
    std::map<int, PortProfile> held_;  // ports whose unit is in command mode, as last opened
    UnitDues dues_;                    // what the unit is owed since the port was opened
    std::atomic<int> stopsHeld_{0};
    std::atomic<int> stoppableWorks_{0};  // StoppableWorks running on this link
};

// Work ended at a stop point because the program is closing; never shown to anyone.
class WorkStopped : public LinkError {
public:
    WorkStopped() : LinkError(Kind::Stopped, kStoppedReason) {}
};

// The two bytes C2B sends for a value, or why it cannot be sent.
struct WordBytes {
    int high;
    int low;
};
WordBytes wordBytes(double value);  // throws LinkError(BadValue)

}  // namespace kt
