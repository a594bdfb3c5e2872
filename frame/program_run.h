#pragma once
// One run of a program with windows, the wizard's or a tool's: where its files are, practice
// mode, the clock, the wire journal, the device worker on the serial ports, log.txt, keeping
// the computer awake and the support file; at the end the worker let go and practice ended.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/message_box.h"
#include "frame/support_file.h"
#include "link/app_settings.h"
#include "link/clock.h"
#include "link/file_locations.h"
#include "link/log.h"
#include "link/wire_journal.h"
#include "link/wire_journal_reader.h"
#include "sim/practice_mode.h"
#include "worker/device_runner.h"

class QWidget;

namespace kt {

// Where the files are, and the settings; nothing, with *error, when there is no place for
// them. Started with sudo, the note on it goes to the terminal.
struct FilesAndSettings {
    FileLocations locations;
    AppSettings settings;
};
std::optional<FilesAndSettings> readFilesAndSettings(Phrase* error);

// The program's file name as started (TavrinKT, ktgain, ...).
QString programFileName();

// What `kt-journal --check` prints for a journal file, with the run its writer is still
// writing (none: every run judged as ended). The checker sits above the frame: each program
// hands it in.
using JournalCheck = std::function<std::string(const std::string& path,
                                               const std::optional<JournalRun>& stillRunning)>;

// The support file's sources for the program's files and settings.
SupportSources supportSources(const FilesAndSettings& files, const QString& variant,
                              const JournalCheck& check);

struct ProgramRunSetup {
    QString variant;  // what sets this program apart, for the support file
    sim::PracticeOptions practice;
    bool practiceGps = false;  // practice brings the simulated GPS too
    // The autopilot answers every message itself and prints it; a person sees boxes.
    bool autopilot = false;
    JournalCheck checkJournal;
};

class ProgramRun {
public:
    // The files, the settings, practice when asked, and everything a window needs to talk to
    // the unit; nothing when the run cannot start, after telling why on the terminal and in a
    // message.
    static std::unique_ptr<ProgramRun> start(const ProgramRunSetup& setup);
    ~ProgramRun();

    MessageSink& messages() { return *messages_; }
    Clock& clock() { return clock_; }
    WireJournal& journal() { return journal_; }
    ThreadedRunner& device() { return device_; }
    Log& log() { return log_; }
    const FileLocations& locations() const { return files_.locations; }
    const AppSettings& settings() const { return files_.settings; }
    // log.txt, wire.log, comms.ini, banks.ini, reports: the practice folder in practice.
    const QString& dataFolder() const { return dataFolder_; }
    // The simulated devices or the replay; none on the real ports.
    sim::PracticeRun* practice() { return practice_ ? &*practice_ : nullptr; }
    QString practiceBanner() const { return practice_ ? practice_->bannerNote : QString(); }
    SupportSources& support() { return support_; }
    void saveSupportFile(QWidget* parent);

    // Writes the run's start line in wire.log: once the program watches the journal's and the
    // log's failures, before its first window.
    void begin();
    // The window loop until the program quits itself (after its last unload), then the
    // worker let go: the last bytes sent, the port closed. The loop's exit status.
    int exec();
    // Ends practice (the simulated unit keeps what was stored): the failure to save its state,
    // empty when all went well; a replay's verdict is printed.
    QString endPractice();

private:
    ProgramRun(const ProgramRunSetup& setup, FilesAndSettings files,
               std::optional<sim::PracticeRun> practice);

    MessageBoxSink boxes_;
    PrintedMessages printed_;
    MessageSink* messages_;
    FilesAndSettings files_;
    std::optional<sim::PracticeRun> practice_;  // outlives the device worker
    QString dataFolder_;
    RealClock clock_;
    // Before the device worker: its last close is written before the journal ends.
    WireJournal journal_;
    Log log_;  // written by the device worker's wake lock until the worker has ended
    ThreadedRunner device_;
    QString mode_;  // practice or the serial ports, for the start line
    SupportSources support_;
};

}  // namespace kt
