// kt-sim: serves the simulated Tavrin KT (and, with --gps, a simulated GPS) on
// pseudo-terminals until stopped, for testing the programs or any other client against a
// unit that behaves like the real one. Prints the device paths to open. With --replay it
// serves a recorded wire journal instead and tells where the program departs from it.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <ctime>

#include "sim/served_replay.h"
#include "sim/simulation.h"

namespace {

struct Parsed {
    kt::sim::SimulationRequest request;
    QString replay;  // the journal to replay, if any
    double toleranceMs = kt::sim::kReplayToleranceRealMs;
    QString error;
};

// --replay serves the recording as it was: the simulated unit's options mean nothing then.
QString replayOptionsError(const QCommandLineParser& parser) {
    const bool replay = parser.isSet(QStringLiteral("replay"));
    if (!replay && parser.isSet(QStringLiteral("tolerance")))
        return QStringLiteral("--tolerance works only together with --replay.");
    if (!replay) return {};
    for (const char* unitOption :
         {"identity", "unit-version", "frequencies", "state", "gps", "silent", "garbage",
          "short-replies", "unplug-after", "no-data-lines", "txp-never-in-window"}) {
        if (parser.isSet(QString::fromLatin1(unitOption)))
            return QStringLiteral("--replay serves the recording as it is; --%1 cannot go with it.")
                .arg(QString::fromLatin1(unitOption));
    }
    return {};
}

std::optional<int> wholeNumber(const QString& text, int lo, int hi) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi) return std::nullopt;
    return value;
}

Parsed parse(const QCommandLineParser& parser) {
    Parsed parsed;
    kt::sim::SimulationRequest& request = parsed.request;
    request.stateFile = parser.value(QStringLiteral("state"));
    request.withGps = parser.isSet(QStringLiteral("gps"));
    if (parser.isSet(QStringLiteral("identity")))
        request.unit.identity = parser.value(QStringLiteral("identity")).toStdString();
    if (parser.isSet(QStringLiteral("unit-version")))
        request.unit.version = parser.value(QStringLiteral("unit-version")).toStdString();

    if (parser.isSet(QStringLiteral("frequencies"))) {
        const QStringList fields =
            parser.value(QStringLiteral("frequencies")).split(QLatin1Char(','));
        std::array<int, 4> frequencies{};
        for (int c = 0; c < 4 && fields.size() == 4; ++c) {
            const auto f = wholeNumber(fields[c].trimmed(), 0, 255);
            if (!f) break;
            frequencies[c] = *f;
            if (c == 3) request.frequencies = frequencies;
        }
        if (!request.frequencies)
            parsed.error = QStringLiteral(
                "--frequencies needs four numbers 0..255 separated by commas, e.g. 200,0,0,50.");
    }
    if (parser.isSet(QStringLiteral("speed"))) {
        bool ok = false;
        request.speed = parser.value(QStringLiteral("speed")).toDouble(&ok);
        if (!ok || !(request.speed >= 1 && request.speed <= 1000))
            parsed.error = QStringLiteral("--speed needs a number from 1 to 1000.");
    }

    parsed.replay = parser.value(QStringLiteral("replay"));
    if (parser.isSet(QStringLiteral("tolerance"))) {
        bool ok = false;
        parsed.toleranceMs = parser.value(QStringLiteral("tolerance")).toDouble(&ok);
        if (!ok || !(parsed.toleranceMs >= 0 && parsed.toleranceMs <= 60000))
            parsed.error = QStringLiteral("--tolerance needs a number of ms from 0 to 60000.");
    }
    if (const QString conflict = replayOptionsError(parser); !conflict.isEmpty())
        parsed.error = conflict;

    kt::sim::UnitFaults& faults = request.faults;
    faults.silent = parser.isSet(QStringLiteral("silent"));
    faults.garbage = parser.isSet(QStringLiteral("garbage"));
    faults.shortReplies = parser.isSet(QStringLiteral("short-replies"));
    faults.noDataLines = parser.isSet(QStringLiteral("no-data-lines"));
    faults.txpNeverInWindow = parser.isSet(QStringLiteral("txp-never-in-window"));
    if (parser.isSet(QStringLiteral("unplug-after"))) {
        const auto n = wholeNumber(parser.value(QStringLiteral("unplug-after")), 0, 1 << 30);
        if (n)
            faults.unplugAfterBytes = *n;
        else
            parsed.error = QStringLiteral("--unplug-after needs a number of bytes.");
    }
    return parsed;
}

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Serves a simulated Tavrin KT on a pseudo-terminal until stopped (Ctrl+C) and prints "
        "the device path; point a COM number at it in tavrinkt.ini ([ports] COM3=...)."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("identity"),
         QStringLiteral("Identity reply: \"KT\", system type 03/06/08, four serial digits (default "
                        "KT080421)."),
         QStringLiteral("TEXT")},
        {QStringLiteral("unit-version"),
         QStringLiteral("Version reply, 8 characters (default \"V1.22   \")."),
         QStringLiteral("TEXT")},
        {QStringLiteral("frequencies"),
         QStringLiteral("Stored channel frequencies in kHz, e.g. 200,0,0,50 (0 = not set)."),
         QStringLiteral("F1,F2,F3,F4")},
        {QStringLiteral("state"),
         QStringLiteral("Keep the unit's stored settings in FILE: read at start, written after "
                        "every SAVE_SETTINGS."),
         QStringLiteral("FILE")},
        {QStringLiteral("gps"),
         QStringLiteral("Serve a simulated GPS (NMEA once a second) as well.")},
        {QStringLiteral("speed"), QStringLiteral("Run the devices' time N times faster (1..1000)."),
         QStringLiteral("N")},
        {QStringLiteral("silent"),
         QStringLiteral("Fault: the unit answers nothing and sends no data lines.")},
        {QStringLiteral("garbage"),
         QStringLiteral("Fault: every reply is replaced by meaningless bytes.")},
        {QStringLiteral("short-replies"),
         QStringLiteral("Fault: every reply is cut to its first byte.")},
        {QStringLiteral("unplug-after"),
         QStringLiteral("Fault: the line is pulled out after N bytes received."),
         QStringLiteral("N")},
        {QStringLiteral("no-data-lines"),
         QStringLiteral("Fault: released, the unit never sends a data line.")},
        {QStringLiteral("txp-never-in-window"),
         QStringLiteral("Fault: GET_TXP never reaches 1948..2148.")},
        {QStringLiteral("replay"),
         QStringLiteral("Serve the replies a wire journal (wire.log) recorded, on every COM port "
                        "it used, instead of the simulated unit, and tell the first place where "
                        "the program's bytes or pauses differ from the recording. Ends when "
                        "the recording has been played through or a port with a difference "
                        "has been closed; exit status 1 on a difference."),
         QStringLiteral("FILE")},
        {QStringLiteral("tolerance"),
         QStringLiteral("With --replay: how far, in ms of real time, the time before a byte may "
                        "stray from the recorded pauses (default 100)."),
         QStringLiteral("MS")},
    });
}

// Serves the journal's replays until the recording has been played through, a port with a
// difference has been closed, or a stop signal; prints the verdict.
int serveReplay(const Parsed& parsed, const sigset_t& stop) {
    kt::Phrase error;
    const auto served = kt::sim::ServedReplay::start(parsed.replay, parsed.request.speed,
                                                     parsed.toleranceMs, &error);
    if (!served) {
        std::fprintf(stderr, "kt-sim: %s\n", qPrintable(error.english()));
        return 1;
    }
    QString ports;
    for (const auto& [com, device] : served->portDevices()) {
        std::printf("COM%d: %s\n", com, qPrintable(device));
        ports += QStringLiteral(" COM%1=%2").arg(com).arg(device);
    }
    std::printf("Replaying %s. For tavrinkt.ini: [ports]%s\nStop with Ctrl+C.\n",
                qPrintable(parsed.replay), qPrintable(ports));
    std::fflush(stdout);

    const timespec check{0, 100'000'000};
    while (sigtimedwait(&stop, nullptr, &check) < 0 && !served->over()) {
    }
    const auto verdict = served->stop();
    std::printf("%s%s\n",
                verdict.difference ? "Replay difference at " : "Replay: ", verdict.text.c_str());
    std::fflush(stdout);
    return verdict.difference ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Stop signals are taken by sigwait below; block them before the serving threads start.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kt-sim"));
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);
    const Parsed parsed = parse(parser);
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "kt-sim: %s\n", qPrintable(parsed.error));
        return 2;
    }

    if (!parsed.replay.isEmpty()) return serveReplay(parsed, stop);

    kt::Phrase error;
    const auto simulation = kt::sim::Simulation::start(parsed.request, &error);
    if (!simulation) {
        std::fprintf(stderr, "kt-sim: %s\n", qPrintable(error.english()));
        return 1;
    }
    std::printf("unit: %s\n", qPrintable(simulation->unitDevice()));
    if (parsed.request.withGps) std::printf("gps: %s\n", qPrintable(simulation->gpsDevice()));
    std::printf("Simulated Tavrin KT %s. For tavrinkt.ini: [ports] COM%d=%s",
                parsed.request.unit.identity.c_str(), kt::sim::kSimulatedUnitCom,
                qPrintable(simulation->unitDevice()));
    if (parsed.request.withGps)
        std::printf(" COM%d=%s", kt::sim::kSimulatedGpsCom, qPrintable(simulation->gpsDevice()));
    std::printf("\nStop with Ctrl+C.\n");
    std::fflush(stdout);

    const timespec check{0, 200'000'000};
    bool reportedUnplug = false;
    while (sigtimedwait(&stop, nullptr, &check) < 0) {
        if (!reportedUnplug && simulation->unitServer().unplugged()) {
            std::printf("The unit's line was pulled out (--unplug-after); %s is gone.\n",
                        qPrintable(simulation->unitDevice()));
            std::fflush(stdout);
            reportedUnplug = true;
        }
    }
    if (const QString saveError = simulation->saveError(); !saveError.isEmpty()) {
        std::fprintf(stderr, "kt-sim: %s\n", qPrintable(saveError));
        return 1;
    }
    return 0;
}
