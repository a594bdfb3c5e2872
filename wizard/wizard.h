#pragma once
// The wizard: program-wide state, one loaded page at a time, and GoToPage.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "database/tuning_data.h"
#include "frame/closing.h"
#include "link/app_settings.h"
#include "link/clock.h"
#include "link/log.h"
#include "link/page_names.h"
#include "link/phrase.h"
#include "link/wire_journal.h"
#include "records/installation_record.h"
#include "wizard/program_state.h"
#include "worker/device_runner.h"

class QWidget;

namespace kt {

class Page;

// What the pages need from the program around them.
struct Environment {
    Clock& clock;
    DeviceRunner& device;
    MessageSink& messages;
    Log& log;
    TuningData& tuning;     // the tuning database
    QString programFolder;  // kthelp.html, tavrinkt.db (tavrinkt.ini: settings.file)
    QString dataFolder;     // log.txt, comms.ini, banks.ini, reports (link/file_locations.h)
    AppSettings settings;
    int amplitudeSettleDelay = 2;  // 10-ms units inside AvgRFamp: 2 (TavrinKT) or 5 (TavrinKT50ms)
    QString simulationNote;        // for the report, in its language; empty on a real unit
    WireJournal* journal = nullptr;  // wire.log; the page changes go there too
    // Opens a file or folder in the desktop's own program; tests put a recorder here.
    std::function<bool(const QUrl&)> openUrl = nullptr;
    // "Save support file...": asks where and writes it (frame/support_file.h); none in tests
    // that do not look at it.
    std::function<void(QWidget* parent)> saveSupportFile = nullptr;
};

class Wizard : public QObject {
    Q_OBJECT
public:
    using PageFactory = std::function<Page*(Wizard&)>;

    explicit Wizard(Environment env);
    ~Wizard() override;

    // Main: initial values, then the splash.
    void start();
    void registerPage(PageId id, PageFactory factory) { factories_[id] = std::move(factory); }

    // GoToPage: unload the current page, load the next, show it.
    void GoToPage(PageId next);
    // GoToPage with a box on the way: the current page's unload lets go of the unit and
    // closes its port, the box comes once that work is done, and the next page loads after
    // OK. A box that only tells never holds the unit or its port.
    void GoToPageTelling(PageId next, const Phrase& text);
    // The current page's window was closed, or "Finish": unload and end the program.
    // `farewell` runs on the window thread once the unload's work is done (the unit let go,
    // the port closed), just before the program ends: a last box holds nothing on the line.
    void endProgram(std::function<void()> farewell = {});

    ProgramState& state() { return state_; }
    // What this installation did so far, for its report.
    InstallationRecord& installation() { return installation_; }
    Environment& env() { return env_; }
    Log& log() { return env_.log; }
    TuningData& tuning() { return env_.tuning; }
    DeviceRunner& device() { return env_.device; }
    Page* currentPage() const;
    PageId currentId() const { return currentId_; }
    bool ended() const { return ended_; }
    // True from the moment the program is asked to end (read by device work too).
    bool ending() const { return ending_.now(); }
    // What the program still tells from then on (frame/closing.h).
    const Closing& closing() const { return ending_; }
    PortMap portMap() const { return PortMap(env_.settings.portDevices); }

    // Plain WriteLog for pages.
    void WriteLog(const QString& message) { env_.log.WriteLog(message); }
    // A message box titled "Tavrin KT" unless told otherwise, from the window or device
    // work. It shows once the device worker is idle (at once when it is), so no work waits
    // for OK. Once the program is ending the message goes to the log instead: nobody is
    // there to press OK.
    void message(const Phrase& text, const QString& title = QStringLiteral("Tavrin KT"));
    void ShowHelpFile();
    // Queues device work with what runs on the window thread after it (Page::runDevice, so
    // the page takes no input meanwhile).
    using QueueWork = std::function<void(DeviceWork work, std::function<void()> done)>;
    // Writes this run's installation report beside the log: the first save of a run picks a
    // file no other run has, later saves of the run replace that file only. The report is
    // drawn now (its plots need the window thread) and written by the device worker, so the
    // window never waits for the disk; `written` runs on the window thread afterwards with
    // why when it failed, nothing when it was written. `queue` queues that work; without one
    // it goes to the device worker directly.
    void writeReport(std::function<void(const std::optional<Phrase>& failure)> written,
                     const QueueWork& queue = {});
    // The report of this installation as it stands now, written to no file (for the support
    // file). Draws the plots: window thread only.
    QString reportSoFar() const;
    // Opens a file or folder in the desktop's own program (browser, file manager); false when
    // nothing could open it.
    bool openUrl(const QUrl& url);
    // The last report written, empty before.
    const QString& reportPath() const { return reportPath_; }

signals:
    void pageShown(kt::PageId id);
    void programEnded();

private:
    void leaveCurrent();
    // The report's own lines: the program, the practice note, the time of writing.
    void stampReport(InstallationRecord& record) const;
    void logFailed(const QString& reason);
    // Opens a page where the last one stood, at the same size (the common size at least).
    void placePage(Page* page, PageId id);
    void journalFailed(const QString& reason);
    Environment env_;
    ProgramState state_;
    InstallationRecord installation_;
    QString reportPath_;
    // This run's report file, named at its first save by the device work that writes it
    // (naming it makes the file); only that work touches it.
    struct ReportName {
        QString file;
        QString serial;  // the unit the file is named after
    };
    std::shared_ptr<ReportName> reportName_ = std::make_shared<ReportName>();
    std::map<PageId, PageFactory> factories_;
    QPointer<Page> current_;
    QRect pageGeometry_;  // where the last page stood; empty before the first
    PageId currentId_ = PageId::Splash;
    Closing ending_;
    bool ended_ = false;
};

}  // namespace kt
