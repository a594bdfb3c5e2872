/*
 * Assembles a complete installation in virtual time. Parts owns the clock, ports, simulated unit
 * and GPS, link, settings, tuning database, log, optional journal, wizard and autopilot. They are
 * built in declaration order, so each exists before whatever takes it. run() drives the autopilot
 * on a 50 ms virtual timer until the wizard ends, and the accessors read results back from Parts.
 * The destructor ends the program and clears deferred deletes around tearing Parts down.
 */
#include "tests/support/virtual_installation.h"

#include <QApplication>

#include "database/sqlcipher_tuning_data.h"
#include "link/app_settings.h"
#include "link/log.h"
#include "sim/memory_link.h"
#include "sim/sim_gps.h"
#include "sim/virtual_clock.h"
#include "wizard/page.h"
#include "wizard/wizard.h"
#include "wizard_program/autopilot.h"
#include "wizard_program/page_table.h"
#include "worker/device_runner.h"

namespace kt::test {

namespace {

// Keeps every message and question as "title: text" and answers each question Yes.
class KeptMessages : public MessageSink {
  public:
    void show(const QString& title, const QString& text) override {
        shown.push_back(title + QStringLiteral(": ") + text);
    }
    bool ask(const QString& title, const QString& question) override {
        shown.push_back(title + QStringLiteral(": ") + question);
        return true;
    }
    std::vector<QString> shown;
};

AppSettings settingsFor(const QString& programFolder, const QString& dataFolder) {
    // Settings come from the program folder; only the mapping folder is moved under the data
    // folder.
    AppSettings settings = AppSettings::load(programFolder);
    settings.mappingFolder = dataFolder + QStringLiteral("/Plotvane");
    return settings;
}

}  // namespace

// Declaration order matters: clock, ports, devices, link, messages and runner are ready before the
// constructor's list uses them, and settings precedes tuning, which reads its password.
struct VirtualInstallation::Parts {
    Parts(const QString& programFolder, const QString& dataFolder, bool journaled,
          const AutopilotChoices& choices)
        : settings(settingsFor(programFolder, dataFolder)),
          tuning(programFolder + QStringLiteral("/tavrinkt.db"), settings.databasePassword),
          log(dataFolder + QStringLiteral("/log.txt"), clock),
          journal(journaled ? std::make_unique<WireJournal>(wireJournalPath(dataFolder), clock)
                            : nullptr),
          wizard(Environment{clock,
                             runner,
                             messages,
                             log,
                             tuning,
                             programFolder,
                             dataFolder,
                             settings,
                             2,
                             {},
                             journal.get()}),
          pilot(wizard, choices) {
        // The link gets the journal, or null when none is kept.
        link.setJournal(journal.get());
        // GPS on COM1 and the unit on COM3; serveInstead replaces this whole attachment.
        ports.attach(1, gps);
        ports.attach(3, unit);
        registerPages(wizard);
        // The window manager's part: a page that comes up is the active window, so the
        // autopilot's keys and clicks move the focus as a person's do.
        QObject::connect(&wizard, &Wizard::pageShown, &wizard,
                         [this] { QApplication::setActiveWindow(wizard.currentPage()); });
    }

    sim::VirtualClock clock;
    sim::SimPorts ports;
    sim::SimUnit unit;
    sim::SimGps gps;
    sim::MemoryLink link{clock, ports};
    KeptMessages messages;
    InlineRunner runner{link, messages};
    AppSettings settings;
    SqlCipherTuningData tuning;
    Log log;
    std::unique_ptr<WireJournal> journal;
    Wizard wizard;
    Autopilot pilot;
};

VirtualInstallation::VirtualInstallation(const QString& programFolder, const QString& dataFolder,
                                         bool journal, const AutopilotChoices& choices)
    : parts_(std::make_unique<Parts>(programFolder, dataFolder, journal, choices)) {}

// The program is ended first. Deferred deletes are then sent before and after Parts goes, so no
// page outlives the clock its timers belong to.
VirtualInstallation::~VirtualInstallation() {
    parts_->wizard.endProgram();
    // Pages left on the way wait for the event loop to delete them; their timers belong to
    // this clock, so they go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    parts_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VirtualInstallation::serveInstead(const std::map<int, sim::SimDevice*>& devices) {
    // A fresh SimPorts drops the unit and GPS attached in the constructor, leaving only the given
    // devices.
    parts_->ports = sim::SimPorts();
    for (const auto& [com, device] : devices) parts_->ports.attach(com, *device);
}

bool VirtualInstallation::run(Ms limit) {
    Parts& p = *parts_;
    // The autopilot looks at the page every 50 ms of unit time, as it does on the window's
    // timer in the program.
    std::unique_ptr<Timer> pilotTimer = p.clock.makeTimer();
    // eachStep is optional and runs before the autopilot looks, so a test can inspect or change
    // state at that moment.
    pilotTimer->onTick = [this, &p] {
        if (eachStep) eachStep();
        p.pilot.step();
    };
    pilotTimer->start(50);
    p.wizard.start();
    // Virtual time advances, firing the pilot timer, until the wizard has ended or limit has
    // passed.
    p.clock.runUntil([&p] { return p.wizard.ended(); }, limit);
    pilotTimer->stop();
    // Both must hold: a wizard that ended without the autopilot completing counts as false.
    return p.wizard.ended() && p.pilot.completed();
}

Page* VirtualInstallation::currentPage() const {
    return parts_->wizard.currentPage();
}

const std::vector<QString>& VirtualInstallation::messages() const {
    return parts_->messages.shown;
}

// Elapsed virtual time on this clock, not wall time.
Ms VirtualInstallation::unitTime() const {
    return parts_->clock.elapsed();
}

const sim::WireTrace& VirtualInstallation::trace() const {
    return parts_->link.trace();
}

const sim::SimUnit& VirtualInstallation::unit() const {
    return parts_->unit;
}

}  // namespace kt::test
