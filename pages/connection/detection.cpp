#include "pages/connection/detection.h"

#include <QCoreApplication>
#include <QStringList>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/stopping.h"

namespace kt {

namespace {

// The scans for the unit and the GPS stop as one: between two ports, where nothing is owed
// (a unit that answered is released by its own probe).
const QString kDetection = QStringLiteral("Port detection");

// Runs one port's probe whole, so a unit that answered is released again; an error means
// the port has nothing to say (`failed` hears it). A closed window ends the scan between two
// ports.
template <typename Probe>
void probePort(Link& link, int port, Probe probe,
               const std::function<void(const LinkError&)>& failed = nullptr) {
    link.stopPoint();
    try {
        link.OpenPort(port, PortProfile::Probe);
        probe();
        link.ClosePort();
    } catch (const LinkError& error) {
        link.ClosePort();
        if (failed) failed(error);
    }
}

}  // namespace

std::vector<int> listFreePorts(Link& link, Log& log, const PortHeld& held) {
    std::vector<int> free;
    QStringList named;
    // A close ends the listing between two ports: nothing has been sent to any of them.
    StoppableWork(link, QStringLiteral("Listing the COM ports"), log).run([&] {
        for (int port = kFirstComPort; port <= kLastComPort; ++port) {
            probePort(
                link, port,
                [&] {
                    free.push_back(port);
                    named << link.describePort(port);
                },
                [&](const LinkError& error) {
                    if (held && error.kind() == LinkError::Kind::PortInUse)
                        held(error.said().shown());
                });
        }
    });
    log.WriteLog(free.empty() ? QStringLiteral("No free COM port.")
                              : QStringLiteral("Free COM ports: ") + named.join(QStringLiteral(", ")));
    return free;
}

QString freePortsText(const std::vector<int>& ports) {
    QString text;
    for (int port : ports) text += QString::number(port) + QStringLiteral(" , ");
    return text;
}

bool isGpsData(const Reply& reply) {
    return replyText(reply, 3) == "$GP";
}

std::optional<SystemKind> systemKindOf(const std::string& identity) {
    const std::string code = replyField(identity, 3, 2);
    // The names are marked for the page to translate; the record keeps them in English.
    const auto kind = [](const char* name, int channels) {
        return SystemKind{QString::fromUtf8(name), channels};
    };
    if (code == "03") return kind(QT_TRANSLATE_NOOP("Form3", "1 Channel Fishing System"), 1);
    if (code == "06") return kind(QT_TRANSLATE_NOOP("Form3", "2 Channel Survey System"), 2);
    if (code == "08") return kind(QT_TRANSLATE_NOOP("Form3", "4 Channel Survey System"), 4);
    return std::nullopt;
}

QString serialNumberOf(const std::string& identity) {
    return QStringLiteral("KT") + QString::fromLatin1(replyField(identity, 5, 4));
}

void scanForUnit(Link& link, Log& log, const std::vector<int>& ports,
                 const std::function<void(const UnitAnswer&)>& found, const PortProbed& probing) {
    StoppableWork(link, kDetection, log).run([&] {
        for (int port : ports) {
            probing(link.describePort(port));
            std::optional<UnitAnswer> answer;
            probePort(link, port, [&] {
                attentionAtOnce(link);
                const Reply identity = ask(link, cmd::GET_IDENTITY, 100);
                if (!isUnitIdentity(identity)) return;
                answer = UnitAnswer{port, link.portDetails(port), replyText(identity, 8), {}};
                log.WriteLog(QStringLiteral("Serial No of KT is ") +
                             QString::fromLatin1(answer->identity));
                log.WriteLog(QStringLiteral("Tavrin KT found on ") +
                             describedPort(port, answer->portDetails));
                answer->version = replyText(ask(link, cmd::GET_VERSION, 100), 8);
                link.SendByte(cmd::RELEASE);  // the unit goes back to its data lines
            });
            // The unit answered; a line lost while reading its version does not undo that.
            if (answer) found(*answer);
        }
    });
}

void scanForGps(Link& link, Log& log, const std::vector<int>& ports, const GpsFound& found,
                const PortProbed& probing) {
    StoppableWork(link, kDetection, log).run([&] {
        for (int port : ports) {
            probing(link.describePort(port));
            bool gps = false;
            probePort(link, port, [&] {
                link.Delay(100);
                gps = isGpsData(link.ReadReply());
            });
            if (!gps) continue;
            const QString details = link.portDetails(port);
            log.WriteLog(QStringLiteral("GPS found on ") + describedPort(port, details));
            found(port, details);
        }
    });
}

}  // namespace kt
