#pragma once
// A link without hardware: bytes go to the simulated device on the COM number, replies
// come from it, and every event is recorded in a wire trace with its virtual time.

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
};

}  // namespace kt::sim
