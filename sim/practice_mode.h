#pragma once
// Practice mode of the programs (--simulate): the simulated unit and GPS on
// pseudo-terminals, so the real serial code runs; files in a practice folder, never over
// the real log.txt, comms.ini, banks.ini or the mapping program's copy; every window says
// that it runs on a simulated unit.

#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "link/app_settings.h"
#include "sim/served_replay.h"
#include "sim/simulation.h"

class QCommandLineParser;
class QWidget;

#include "link/phrase.h"

namespace kt::sim {

struct PracticeOptions {
    bool simulate = false;
    double speed = 1.0;  // every pause and timer this many times faster, on both sides
    QString folder;      // --simulation-folder; empty: the default practice folder
    QString replay;      // --replay: a wire journal served instead of the simulated devices
};

// Adds --simulate, --speed N, --simulation-folder DIR and --replay FILE to a program's
// command line.
void addPracticeOptions(QCommandLineParser& parser);
// The options as given; nothing, with *error, for a speed that is not a number from 1 to
// 1000, or a speed, folder or replay given without --simulate.
std::optional<PracticeOptions> readPracticeOptions(const QCommandLineParser& parser,
                                                   QString* error);

// The practice folder, created if missing: the one asked for, else simulation in the
// per-user data folder (~/.local/share/TavrinKT/simulation, under sudo that of the user who
// called sudo), else a folder named simulation beside the programs.
// Never the program folder or the mapping program's folder, so practice cannot write over
// the files of a real installation.
std::optional<QString> practiceFolder(const QString& programFolder, const QString& mappingFolder,
                                      const QString& requested, Phrase* error);

struct PracticeRun {
    std::unique_ptr<Simulation> simulation;  // or, with --replay:
    std::unique_ptr<ServedReplay> replay;
    QString replayVerdict;  // with --replay, once ended: "Replay: ..." for the terminal
    QString folder;         // log.txt, comms.ini, banks.ini and the unit's saved state
    QString mappingFolder;  // where practice puts the mapping program's copy of comms.ini
    std::map<int, QString> portDevices;  // the port map: COM3 unit, COM1 GPS, nothing else
    QString note;        // one line on the practice, in English as the report keeps it
    QString bannerNote;  // the same in the technician's language, for the windows' banner
    QString summary;                     // a few lines for the terminal at start

    // What the program's pauses keep in step with: the simulated unit's server; none for a
    // replay, whose pauses are what it checks.
    PauseWatcher* pauseWatcher() const;
};

// Starts the simulated unit from the practice folder's saved state (and the GPS if asked),
// or with --replay the journal's replays on every port it used: what every program needs
// for --simulate.
std::optional<PracticeRun> startPractice(const QString& programFolder, const QString& mappingFolder,
                                         const PracticeOptions& options, bool withGps,
                                         Phrase* error);

// Ends the simulation when the program ends: what it sent last still reaches the unit and
// its stored settings are saved. Gives the failure to save them, or with --replay the first
// place where the run departed from the recording (and sets replayVerdict); empty when all
// went well.
QString endPractice(PracticeRun& run);

// The same for a program with its settings: the port map and the mapping folder become
// practice's, so nothing the program does can reach a real port or the real mapping folder.
std::optional<PracticeRun> startPractice(const QString& programFolder,
                                         const PracticeOptions& options, bool withGps,
                                         AppSettings& settings, Phrase* error);

// The file in the practice folder that keeps the simulated unit's stored settings.
QString unitStateFile(const QString& folder);

// How a program's wire journal names its run: "serial ports", or "practice 10x".
QString journalMode(const PracticeOptions& options);

// Marks a window as running on the simulated unit: a banner with the note along its
// bottom edge, and "[practice]" after its title whatever the page sets there.
void markAsPractice(QWidget& window, const QString& note);

}  // namespace kt::sim
