/*
 * Connects the Link interface to the simulated devices that SimPorts holds. Opening a port takes
 * the device on that COM number, written bytes go to it, and replies are collected from it. Each
 * open, byte, read and close is stamped with the clock's elapsed time and added to the wire trace.
 * openDevice must succeed before any write or read, and checkLine turns a missing device or a
 * pulled-out line into LinkError::LineLost.
 */
#include "sim/memory_link.h"

namespace kt::sim {

namespace {
// The profile is found by address, not by value: options count only if they are the very object
// portOptions returns for a profile. Any other PortOptions object, even one with equal settings,
// falls back to Probe.
PortProfile profileOf(const PortOptions& options) {
    for (PortProfile p : {PortProfile::Probe, PortProfile::ChannelPage, PortProfile::SelfTest,
                          PortProfile::Tuning, PortProfile::Commissioning, PortProfile::Tool}) {
        if (&portOptions(p) == &options) return p;
    }
    return PortProfile::Probe;
}
}  // namespace

void MemoryLink::openDevice(int port, const PortOptions& options) {
    SimDevice* device = ports_.device(port);
    // A missing device and a busy one give different LinkError kinds, so callers can tell "not
    // present" (OpenFailed) from "in use" (PortInUse).
    if (!device || ports_.busy(port)) {
        const QString why = device ? QStringLiteral("it is in use by another program.")
                                   : QStringLiteral("the device is not present.");
        throw LinkError(device ? LinkError::Kind::PortInUse : LinkError::Kind::OpenFailed,
                        QStringLiteral("COM%1 cannot be opened: %2").arg(port).arg(why));
    }
    // device_ is set before the device is told it was opened, so isOpen() is already true by the
    // time the Open event is traced.
    device_ = device;
    profile_ = profileOf(options);
    device_->opened(clock().elapsed(), options);
    trace_.add({WireEvent::Kind::Open, clock().elapsed(), port, 0, profile_, {}});
}

void MemoryLink::checkLine() {
    if (!device_) throw LinkError(LinkError::Kind::LineLost, QStringLiteral("The port is not open."));
    if (device_->unplugged()) {
        throw LinkError(LinkError::Kind::LineLost,
                        QStringLiteral("The line to COM%1 was lost. Check the cable.").arg(port()));
    }
}

void MemoryLink::writeByte(std::uint8_t byte) {
    checkLine();
    trace_.add({WireEvent::Kind::Byte, clock().elapsed(), port(), byte, profile_, {}});
    // The byte is traced before the device receives it, so in the trace a write comes ahead of any
    // reply it causes.
    device_->receive(byte, clock().elapsed());
}

Reply MemoryLink::readAvailable() {
    if (!device_) checkLine();
    // Collected first: a device may lose its line at this very moment (a replayed journal).
    Reply reply = device_->collect(clock().elapsed());
    // The line is checked again after collecting, so a device that lost its line during collect
    // throws here and the reply is neither traced nor returned.
    checkLine();
    trace_.add({WireEvent::Kind::Read, clock().elapsed(), port(), 0, profile_, reply});
    return reply;
}

void MemoryLink::closeDevice() {
    // Closing twice, or closing a link that never opened, does nothing and adds no Close event.
    if (!device_) return;
    device_->closed(clock().elapsed());
    trace_.add({WireEvent::Kind::Close, clock().elapsed(), port(), 0, profile_, {}});
    device_ = nullptr;
}

}  // namespace kt::sim
