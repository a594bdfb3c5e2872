#pragma once
// A link without hardware: bytes go to the simulated device on the COM number, replies
// come from it, and every event is recorded in a wire trace with its virtual time.

#include <map>

#include "link/link.h"
#include "sim/sim_device.h"
#include "sim/wire_trace.h"

namespace kt::sim {

class MemoryLink : public Link {
public:
    MemoryLink(Clock& clock, SimPorts& ports) : Link(clock), ports_(ports) {}

    bool isOpen() const override { return device_ != nullptr; }
    WireTrace& trace() { return trace_; }
    // The profile of the last open, for tests of the port options.
    PortProfile lastProfile() const { return profile_; }
    // What the system would say of the device behind each port ("/dev/ttyUSB0, FTDI ...").
    void setPortDetails(std::map<int, QString> details) { details_ = std::move(details); }
    QString portDetails(int port) const override {
        const auto it = details_.find(port);
        return it == details_.end() ? QString() : it->second;
    }

protected:
    void openDevice(int port, const PortOptions& options) override;
    void writeByte(std::uint8_t byte) override;
    Reply readAvailable() override;
    void closeDevice() override;
    QString deviceName(int port) const override {
        return ports_.device(port) ? QStringLiteral("simulated") : QString();
    }

private:
    void checkLine();
    SimPorts& ports_;
    SimDevice* device_ = nullptr;
    PortProfile profile_ = PortProfile::Probe;
    WireTrace trace_;
    std::map<int, QString> details_;
};

}  // namespace kt::sim
