/*
 * Starts and runs one program. start reads the file locations and settings and starts the practice
 * simulation when asked; only then does it build a ProgramRun, which owns the message sink, clock,
 * wire journal, log, device runner and support-file sources. begin writes the start to the
 * journal. exec runs the Qt event loop and shuts the device runner down when the loop returns.
 * endPractice finishes a practice run and reports how it ended.
 */
#include "frame/program_run.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "link/serial_link.h"
#include "worker/wake_lock.h"

namespace kt {

namespace {

const QString kTitle = QStringLiteral("Tavrin KT");

void printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A start that cannot go on: told on the terminal (in English, as every command-line output)
// and in a message.
std::unique_ptr<ProgramRun> failToStart(MessageSink& messages, const Phrase& error) {
    printError(error.english());
    messages.show(kTitle, error.shown());
    // Null tells start's caller that the program cannot go on.
    return nullptr;
}

// The simulated devices, with the port map pointing at them; says where practice runs.
std::optional<sim::PracticeRun> startPractice(const ProgramRunSetup& setup,
                                              FilesAndSettings& files, Phrase* error) {
    auto practice = sim::startPractice(files.locations.programFolder, setup.practice,
                                       setup.practiceGps, files.settings, error);
    if (!practice) return std::nullopt;
    std::fputs(qPrintable(practice->summary), stdout);
    std::fflush(stdout);
    return practice;
}

}  // namespace

std::optional<FilesAndSettings> readFilesAndSettings(Phrase* error) {
    const std::optional<FileLocations> locations = programFileLocations(error);
    if (!locations) return std::nullopt;
    // The note only goes to standard error; it does not stop the start.
    if (const QString note = sudoNote(*locations); !note.isEmpty()) printError(note);
    return FilesAndSettings{*locations, AppSettings::read(locations->settingsFile)};
}

QString programFileName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

SupportSources supportSources(const FilesAndSettings& files, const QString& variant,
                              const JournalCheck& check) {
    return {programFileName(),
            variant,
            files.locations.dataFolder,
            files.locations.settingsFile,
            files.locations.programFolder + QStringLiteral("/tavrinkt.db"),
            PortMap(files.settings.portDevices),
            [check](const QString& journalFile) {
                // No running journal is passed here; the constructor replaces this check with one
                // that passes the current run.
                return QString::fromStdString(check(journalFile.toStdString(), std::nullopt));
            }};
}

std::unique_ptr<ProgramRun> ProgramRun::start(const ProgramRunSetup& setup) {
    MessageBoxSink boxes;
    PrintedMessages printed;
    // These local sinks serve only the failure messages during start; the ProgramRun built at the
    // end holds its own.
    MessageSink& messages = setup.autopilot ? static_cast<MessageSink&>(printed) : boxes;
    Phrase error;
    std::optional<FilesAndSettings> files = readFilesAndSettings(&error);
    if (!files) return failToStart(messages, error);
    std::optional<sim::PracticeRun> practice;
    if (setup.practice.simulate) {
        practice = startPractice(setup, *files, &error);
        if (!practice) return failToStart(messages, error);
    }
    return std::unique_ptr<ProgramRun>(new ProgramRun(setup, std::move(*files), std::move(practice)));
}

// The initializers read practice_, dataFolder_ and clock_, so they rely on those members being
// declared before the ones that use them.
ProgramRun::ProgramRun(const ProgramRunSetup& setup, FilesAndSettings files,
                       std::optional<sim::PracticeRun> practice)
    : messages_(setup.autopilot ? static_cast<MessageSink*>(&printed_) : &boxes_),
      files_(std::move(files)),
      practice_(std::move(practice)),
      dataFolder_(practice_ ? practice_->folder : files_.locations.dataFolder),
      clock_(setup.practice.speed),
      journal_(wireJournalPath(dataFolder_), clock_),
      log_(dataFolder_ + QStringLiteral("/log.txt"), clock_),
      device_(
          [this] {
              // Each call of this factory opens a new serial link on the configured port map and
              // writes its traffic to this run's journal.
              auto link = std::make_unique<SerialLink>(clock_, PortMap(files_.settings.portDevices));
              link->setJournal(&journal_);
              return link;
          },
          *messages_),
      mode_(sim::journalMode(setup.practice)),
      support_(supportSources(files_, setup.variant, setup.checkJournal)) {
    if (practice_) clock_.setPauseWatcher(practice_->pauseWatcher());
    // Device work keeps the computer awake; where nothing can, the log says so.
    device_.keepAwakeWith(systemWakeLock([this](const QString& line) { log_.WriteLog(line); }));
    // Replaces the installed data folder that supportSources set with the practice folder when
    // practice runs.
    support_.dataFolder = dataFolder_;
    // This run is told as running, not as one that ended without its last lines.
    support_.checkJournal = [this, check = setup.checkJournal](const QString& file) {
        return QString::fromStdString(check(file.toStdString(), journal_.run()));
    };
}

ProgramRun::~ProgramRun() {
    device_.shutdown();
}

void ProgramRun::saveSupportFile(QWidget* parent) {
    kt::saveSupportFile(parent, support_, *messages_);
}

void ProgramRun::begin() {
    journal_.programStarted(programFileName(), mode_);
}

int ProgramRun::exec() {
    // Without this, closing the last window would end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends itself after unload
    const int status = QApplication::exec();
    // Shut down after the loop returns and before the status goes back to the caller; the
    // destructor calls shutdown as well.
    device_.shutdown();
    return status;
}

QString ProgramRun::endPractice() {
    if (!practice_) return {};
    const QString error = sim::endPractice(*practice_);
    // A replay verdict is printed on standard output in place of the error; the error is still
    // returned.
    if (!practice_->replayVerdict.isEmpty())
        std::printf("%s\n", qPrintable(practice_->replayVerdict));
    else if (!error.isEmpty())
        printError(error);
    return error;
}

}  // namespace kt
