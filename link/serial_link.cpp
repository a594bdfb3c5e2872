#include "link/serial_link.h"

#include <QFileInfo>
#include <QSerialPort>

#include "link/file_owner.h"
#include "link/port_holders.h"

namespace kt {

namespace {
constexpr int kWriteTimeoutMs = 2000;  // a stalled write (unplugged adapter) must not hang

// Busy (another program opened it for itself) or locked (its lock file names another).
bool isInUse(const QString& systemError) {
    const QString lower = systemError.toLower();
    return lower.contains(QStringLiteral("busy")) || lower.contains(QStringLiteral("lock")) ||
           lower.contains(QStringLiteral("in use"));
}

Phrase notOpen() { return phrase("kt::SerialLink", "The port is not open."); }
}  // namespace

Phrase openFailureText(const QString& portDescription, const QString& device,
                       const QString& systemError) {
    const QString lower = systemError.toLower();
    Phrase cause;
    if (device.isEmpty()) {
        // An empty entry in the port map (practice mode leaves every COM number but the
        // simulated devices' empty).
        cause = phrase("kt::SerialLink", "no device is assigned to it.");
    } else if (!device.startsWith(QStringLiteral("COM")) && !QFileInfo::exists(device)) {
        cause = phrase("kt::SerialLink",
                       "the device %1 is not present. Check the cable or USB adapter, or the "
                       "port map in tavrinkt.ini.")
                    .arg(device);
    } else if (isInUse(systemError)) {
        cause = portInUseCause(device);
    } else if (lower.contains(QStringLiteral("permission")) ||
               lower.contains(QStringLiteral("access"))) {
        cause = phrase("kt::SerialLink",
                       "you have no permission to use it. Add your user to the dialout group "
                       "(sudo usermod -aG dialout $USER), then log out and in again.");
    } else {
        cause = systemError.isEmpty() ? phrase("kt::SerialLink", "the port did not open.")
                                      : Phrase(systemError);
    }
    return phrase("kt::SerialLink", "%1 cannot be opened: %2").arg(portDescription, cause);
}

SerialLink::SerialLink(Clock& clock, PortMap ports) : Link(clock), ports_(std::move(ports)) {}

SerialLink::~SerialLink() {
    if (serial_ && serial_->isOpen()) serial_->close();
}

bool SerialLink::isOpen() const { return serial_ && serial_->isOpen(); }

void SerialLink::openDevice(int port, const PortOptions& options) {
    if (!serial_) serial_ = std::make_unique<QSerialPort>();
    const QString device = ports_.device(port);
    serial_->setPortName(device);
    serial_->setFlowControl(QSerialPort::NoFlowControl);
    serial_->setBaudRate(QSerialPort::Baud4800);
    serial_->setDataBits(QSerialPort::Data8);
    serial_->setParity(QSerialPort::NoParity);
    serial_->setStopBits(QSerialPort::OneStop);
    if (device.isEmpty() || !serial_->open(QIODevice::ReadWrite)) {
        const QString error = serial_->errorString();
        serial_->clearError();
        const bool inUse = !device.isEmpty() && isInUse(error);
        throw LinkError(inUse ? LinkError::Kind::PortInUse : LinkError::Kind::OpenFailed,
                        openFailureText(ports_.describe(port), device, error));
    }
    // A run under sudo that is killed leaves Qt's lock file behind; the user's next run may
    // replace a stale one only if it is the user's.
    if (sudoCaller()) giveToSudoCaller(serialLockFile(device));
    // RTS can only be set once the port is open; a pseudo-terminal refuses it. The port is
    // named without asking the system for its adapter: that takes long enough for a running
    // unit to send a data line before the first command.
    note_.clear();
    if (options.rtsEnable && !serial_->setRequestToSend(true)) {
        note_ = QStringLiteral("RTS could not be asserted on %1 (%2)")
                    .arg(ports_.describe(port, AdapterList{}), serial_->errorString());
        serial_->clearError();
    }
}

void SerialLink::writeByte(std::uint8_t byte) {
    if (!isOpen()) throw LinkError(LinkError::Kind::LineLost, notOpen());
    const char data = static_cast<char>(byte);
    if (serial_->write(&data, 1) != 1) lineLost(LostWhile::Writing);
    // Without an event loop nothing moves unless we wait for it; the byte is on its way
    // before the caller's pause starts.
    while (serial_->bytesToWrite() > 0) {
        if (!serial_->waitForBytesWritten(kWriteTimeoutMs)) {
            if (serial_->error() == QSerialPort::TimeoutError) {
                serial_->clearError();
                throw LinkError(LinkError::Kind::WriteStalled,
                                phrase("kt::SerialLink",
                                       "%1 does not accept data (the line is stalled).")
                                    .arg(ports_.describe(port())));
            }
            lineLost(LostWhile::Writing);
        }
    }
}

Reply SerialLink::readAvailable() {
    if (!isOpen()) throw LinkError(LinkError::Kind::LineLost, notOpen());
    while (serial_->waitForReadyRead(0)) {
    }
    const auto error = serial_->error();
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError) {
        lineLost(LostWhile::Reading);
    }
    serial_->clearError();  // an empty wait leaves a TimeoutError behind
    const QByteArray data = serial_->readAll();
    return Reply(data.constData(), static_cast<std::size_t>(data.size()));
}

void SerialLink::closeDevice() {
    if (serial_ && serial_->isOpen()) serial_->close();
}

void SerialLink::lineLost(LostWhile doing) {
    const QString reason = serial_->errorString();
    serial_->clearError();
    serial_->close();
    const Phrase lost =
        doing == LostWhile::Reading
            ? phrase("kt::SerialLink", "The line to %1 was lost while reading (%2). Check the cable.")
            : phrase("kt::SerialLink", "The line to %1 was lost while writing (%2). Check the cable.");
    throw LinkError(LinkError::Kind::LineLost, lost.arg(ports_.describe(port()), reason));
}

}  // namespace kt
