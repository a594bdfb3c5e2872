#pragma once
// The link over a real serial port (Qt Serial Port). Create and use it on one thread: the
// port object is made in the thread that opens it, which must be a QThread.

#include <QString>
#include <memory>

#include "link/app_settings.h"
#include "link/link.h"

class QSerialPort;

namespace kt {

class SerialLink : public Link {
public:
    SerialLink(Clock& clock, PortMap ports);
    ~SerialLink() override;

    bool isOpen() const override;
    QString portDetails(int port) const override { return ports_.details(port); }
    // Notes worth a log line (RTS not supported on a pseudo-terminal, and the like).
    QString lastNote() const { return note_; }

protected:
    void openDevice(int port, const PortOptions& options) override;
    void writeByte(std::uint8_t byte) override;
    Reply readAvailable() override;
    void closeDevice() override;
    QString deviceName(int port) const override { return ports_.device(port); }

private:
    enum class LostWhile { Reading, Writing };
    [[noreturn]] void lineLost(LostWhile doing);
    PortMap ports_;
    std::unique_ptr<QSerialPort> serial_;
    QString note_;
};

// Why a device could not be opened, in words a technician can act on; a port another
// program holds names that program and its process id where they can be found.
Phrase openFailureText(const QString& portDescription, const QString& device,
                       const QString& systemError);

}  // namespace kt
