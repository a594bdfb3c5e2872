/*
 * Implements the part of Link shared by every device: each public call checks its input, notes the
 * step in the wire journal when one is set, and passes the bytes to the virtual device hooks a
 * subclass supplies. It also follows the unit's mode from the bytes it sends. ATTENTION marks the
 * port held under its current profile, RELEASE clears that mark, and while the port is held each
 * byte is fed to UnitDues, which stopPoint consults. Device failures pass through
 * recordingFailure, which journals them and forgets the dues before rethrowing the same exception.
 */
#include "link/link.h"

#include <cmath>

#include "link/commands.h"
#include "link/numbers.h"
#include "link/serial_adapters.h"
#include "link/stopping.h"
#include "link/wire_journal.h"

namespace kt {

const PortOptions& portOptions(PortProfile profile) {
    static const PortOptions probe{-1, 1, true, "4800,n,8,1", 1, true};
    // Profiles with equal options stay distinct objects: the in-memory link tells the
    // profile by its options.
    static const PortOptions channelPage{-1, 1, true, "4800,n,8,1", 1, false};
    static const PortOptions tool{-1, 1, true, "4800,n,8,1", 1, false};
    static const PortOptions selfTest{-1, 1, true, "4800,n,8,1", 1, false};
    static const PortOptions tuning{-1, 1, true, "4800,n,8,1", 1, false};
    static const PortOptions commissioning{0, 0, true, "4800,n,8,1", 0, false};
    switch (profile) {
        case PortProfile::Probe: return probe;
        case PortProfile::ChannelPage: return channelPage;
        case PortProfile::Tool: return tool;
        case PortProfile::SelfTest: return selfTest;
        case PortProfile::Tuning: return tuning;
        case PortProfile::Commissioning: return commissioning;
    }
    return probe;
}

const char* profileName(PortProfile profile) {
    switch (profile) {
        case PortProfile::Probe: return "probe";
        case PortProfile::ChannelPage: return "channel page";
        case PortProfile::SelfTest: return "self test";
        case PortProfile::Tuning: return "tuning";
        case PortProfile::Commissioning: return "commissioning";
        case PortProfile::Tool: return "tool";
    }
    return "?";
}

template <typename Step>
auto Link::recordingFailure(Step step) -> decltype(step()) {
    try {
        return step();
    } catch (const LinkError& error) {
        if (journal_) journal_->failed(error.what());
        dues_.clear();  // what a failed line delivered is unknown
        throw;
    }
}

void Link::OpenPort(int port, PortProfile profile) {
    const PortOptions& options = portOptions(profile);
    // Only Probe has opensAlways set, so any other profile leaves an open port as it is, even one
    // with another COM number, and neither port_ nor profile_ changes.
    if (!options.opensAlways && isOpen()) return;
    if (isOpen()) closeAndRecord();
    port_ = port;
    profile_ = profile;
    dues_.clear();  // a line is accounted from its opening
    // A held port takes the new profile, so releaseIfHeld later reopens it the way it was last
    // opened.
    if (auto held = held_.find(port); held != held_.end()) held->second = profile;
    if (journal_) journal_->portOpened(port, deviceName(port), profileName(profile));
    recordingFailure([&] { openDevice(port, options); });
}

void Link::SendByte(int code) {
    if (code < 0 || code > 255) {
        throw LinkError(LinkError::Kind::BadValue,
                        phrase("kt::Link", "The value %1 does not fit in one byte (0..255).")
                            .arg(code));
    }
    // The byte is journaled before the write, and trackUnitMode runs only after the write has
    // succeeded, so a failed write leaves the held map and the dues as they were.
    if (journal_) journal_->byteSent(code);
    recordingFailure([&] { writeByte(static_cast<std::uint8_t>(code)); });
    trackUnitMode(code);
}

// As the unit reads its line: a running unit heeds only ATTENTION; a listening one takes
// RELEASE, or a command and the value bytes it is owed. A probe's ATTENTION holds nothing:
// what answers no identity is no unit.
void Link::trackUnitMode(int code) {
    // Owed value bytes are checked first, so a value byte that equals ATTENTION or RELEASE counts
    // as a value, not a command.
    if (dues_.valueBytesOwed() > 0) {
        dues_.hear(static_cast<std::uint8_t>(code));
    } else if (code == cmd::ATTENTION) {
        if (profile_ != PortProfile::Probe) held_[port_] = profile_;
    } else if (code == cmd::RELEASE) {
        held_.erase(port_);
    } else if (unitHeld(port_)) {
        dues_.hear(static_cast<std::uint8_t>(code));
    }
}

void Link::releaseIfHeld(int port) {
    const auto held = held_.find(port);
    if (held == held_.end()) return;
    // One link drives one port, so another open port is closed first; on the same port, OpenPort
    // reopens it or keeps it, depending on the held profile's opensAlways.
    if (isOpen() && port_ != port) ClosePort();
    OpenPort(port, held->second);
    ReleaseAndClose();
}

void Link::SendText(char text) { SendByte(static_cast<unsigned char>(text)); }

WordBytes wordBytes(double value) {
    if (!std::isfinite(value)) {
        throw LinkError(LinkError::Kind::BadValue,
                        phrase("kt::Link", "A 16-bit value is not a number."));
    }
    std::int64_t v = toWhole(value);
    // Five hexadecimal digits, lowest last; what lies above 20 bits is dropped.
    int digit[6] = {};
    for (int k = 5; k >= 1; --k) {
        digit[k] = static_cast<int>(v % 16);
        v /= 16;
    }
    // Example: 1000 is 0x003E8, with digits 0,0,3,14,8, so high = 3 and low = 232 (3 × 256 + 232 =
    // 1000). For 65536, digit[1] = 1 gives high = 256, which is refused; a negative value leaves
    // negative digits and is refused too.
    const int high = digit[1] * 256 + digit[2] * 16 + digit[3];
    const int low = digit[4] * 16 + digit[5];
    if (high < 0 || high > 255 || low < 0 || low > 255) {
        throw LinkError(
            LinkError::Kind::BadValue,
            phrase("kt::Link", "The value %1 cannot be sent as a 16-bit value (0..65535).")
                .arg(formatGeneral(value)));
    }
    return {high, low};
}

void Link::C2B(double value) {
    const WordBytes bytes = wordBytes(value);  // refuse before anything goes out
    SendByte(bytes.high);
    SendByte(bytes.low);
}

Reply Link::ReadReply() {
    Reply reply = recordingFailure([&] { return readAvailable(); });
    // Only a successful read is journaled as a reply; a failed read shows up as the failure line
    // instead.
    if (journal_) journal_->replyRead(reply);
    return reply;
}

void Link::checkPause(int n) {
    if (n < 0 || n > 3276) {
        throw LinkError(LinkError::Kind::BadValue,
                        phrase("kt::Link", "A pause of %1 x 10 ms is out of range.").arg(n));
    }
}

void Link::Delay(int n) {
    checkPause(n);
    if (journal_) journal_->paused(n * 10);
    clock_.sleep(Ms(n * 10));
}

void Link::listen(int n) {
    checkPause(n);
    // This runs before any time passes, so a stop already asked for, or a listen in the wrong
    // place, is dealt with at once.
    stopPoint();
    if (journal_) journal_->paused(n * 10);
    // sleepUnless ends early when the predicate holds, which is the same condition stopPoint
    // throws on; a true result means the pause ran its full length.
    if (clock_.sleepUnless(Ms(n * 10), [this] { return stop_ && stopsHeld_ == 0; })) return;
    // Cut short: the journal says why the pause was shorter than asked.
    const WorkStopped stopped;
    if (journal_) journal_->failed(stopped.what());
    throw stopped;
}

QString Link::describePort(int port) const { return describedPort(port, portDetails(port)); }

void Link::stopPoint() {
    // Both checks run before the stop test, so a misplaced stop point is reported whether or not a
    // stop was asked for; an active NoStop scope counts as an enclosing work.
    if (stoppableWorks_ == 0 && stopsHeld_ == 0) {
        reportMisplacedStop("A stop point on COM" + std::to_string(port_) +
                            " outside any StoppableWork: a stop there would write no stopped "
                            "line and run no finishing step.");
    }
    if (!dues_.owesNothing()) {
        reportMisplacedStop("A stop point on COM" + std::to_string(port_) +
                            " found the unit still owed " + dues_.describe() + ".");
    }
    if (stop_ && stopsHeld_ == 0) throw WorkStopped();
}

void Link::ClosePort() {
    if (isOpen()) closeAndRecord();
}

void Link::closeAndRecord() {
    closeDevice();
    if (journal_) journal_->portClosed(port_);
}

void Link::ReleaseAndClose() {
    if (isOpen()) {
        try {
            SendByte(cmd::RELEASE);
        } catch (const LinkError&) {
            // The line is already gone; closing is all that is left to do.
        }
    }
    ClosePort();
}

}  // namespace kt
