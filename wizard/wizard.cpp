#include "wizard/wizard.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "frame/desktop_open.h"
#include "frame/help_window.h"
#include "frame/steady_window.h"
#include "wizard/installation_report.h"
#include "wizard/page.h"

namespace kt {

namespace {
// One size for every page, enough for the largest, so the window neither jumps nor resizes
// from one step to the next.
constexpr QSize kPageSize(860, 580);
}  // namespace

Wizard::Wizard(Environment env) : env_(std::move(env)) {
    env_.log.onFailure = [this](const QString& reason) { logFailed(reason); };
    if (env_.journal)
        env_.journal->onFailure = [this](const QString& reason) { journalFailed(reason); };
}

Wizard::~Wizard() {
    env_.log.onFailure = nullptr;
    if (env_.journal) env_.journal->onFailure = nullptr;
    delete current_.data();
}

void Wizard::start() {
    state_ = ProgramState{};  // DevicePort 1, GpsPort 2, SystemType 1, PowerCode 2, ChannelCount 4
    installation_ = InstallationRecord{};
    reportName_ = std::make_shared<ReportName>();
    reportPath_.clear();
    GoToPage(PageId::Splash);
}

void Wizard::leaveCurrent() {
    if (!current_) return;
    Page* page = current_;
    current_ = nullptr;
    if (currentId_ != PageId::Splash) pageGeometry_ = page->geometry();
    page->stopTimers();
    page->unload();
    page->hide();
    // Work of the page may still be running or queued (its unload above): the page lives
    // until the worker is idle, so nothing that work posts back can reach a deleted page.
    QPointer<Page> leaving(page);
    env_.device.whenIdle(nullptr, [leaving] {
        if (leaving) leaving->deleteLater();
    });
}

void Wizard::GoToPage(PageId next) {
    if (ending()) return;
    leaveCurrent();
    currentId_ = next;  // also for a page not built into this program (tests of a decision)
    if (env_.journal) env_.journal->page(QString::fromLatin1(pageName(next)));
    auto factory = factories_.find(next);
    if (factory == factories_.end()) return;
    Page* page = factory->second(*this);
    holdControlsTogether(page);
    placePage(page, next);
    current_ = page;
    page->load();
    if (current_ == page) {
        page->show();
        emit pageShown(next);
    }
}

void Wizard::GoToPageTelling(PageId next, const Phrase& text) {
    if (ending()) return;
    leaveCurrent();
    env_.device.whenIdle(this, [this, next, text] {
        message(text);  // the worker is idle: shown at once
        GoToPage(next);
    });
}

void Wizard::placePage(Page* page, PageId id) {
    if (id == PageId::Splash) return;  // the splash keeps its own size and place
    QRect place(QPoint(), pageGeometry_.size().expandedTo(kPageSize).expandedTo(page->sizeHint()));
    if (pageGeometry_.isValid()) {
        place.moveTopLeft(pageGeometry_.topLeft());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        place.moveCenter(available.center());
        place.moveTopLeft(QPoint(std::max(place.left(), available.left()),
                                 std::max(place.top(), available.top())));
    }
    page->setGeometry(place);
}

void Wizard::endProgram(std::function<void()> farewell) {
    if (ending()) return;
    ending_.begin();
    env_.device.stopRunning();  // running work ends at its next stop point
    leaveCurrent();               // the unload work queues behind it
    // The channel page leaves the unit in command mode for the pages after it; a program
    // that ends there must not leave it so.
    env_.device.run(nullptr, [port = state_.DevicePort](Link& link) { link.releaseIfHeld(port); });
    env_.device.whenIdle(nullptr, [this, farewell = std::move(farewell)] {
        if (farewell) farewell();
        ended_ = true;
        emit programEnded();
    });
}

void Wizard::logFailed(const QString& reason) {
    message(phrase("kt::Wizard",
                   "The log file %1 cannot be written (%2). The installation goes "
                   "on, but its steps are not being recorded.")
                .arg(env_.log.path(), reason));
}

void Wizard::journalFailed(const QString& reason) {
    message(phrase("kt::Wizard",
                   "The wire journal %1 cannot be written (%2). The installation "
                   "goes on, but what goes over the line is not being recorded.")
                .arg(env_.journal->path(), reason));
}

Page* Wizard::currentPage() const { return current_.data(); }

void Wizard::message(const Phrase& text, const QString& title) {
    // Never waited for by device work: a warning may come from the middle of a command (the
    // unit must get the rest of it on time) or of a listening loop that counts its 10-ms
    // ticks, and a box that only tells never holds the unit.
    env_.device.afterWork(this, [this, text, title] {
        ending_.tell(env_.log, text, [&] { env_.messages.show(title, text.shown()); });
    });
}

void Wizard::ShowHelpFile() {
    kt::ShowHelpFile(env_.programFolder, QString::fromLatin1(namesOf(currentId_).helpSection));
}

void Wizard::stampReport(InstallationRecord& record) const {
    record.practiceNote = env_.simulationNote;
    record.written = env_.clock.localNow();
    record.program =
        ProgramRecord{QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                      env_.amplitudeSettleDelay * 10};
}

QString Wizard::reportSoFar() const {
    InstallationRecord record = installation_;
    stampReport(record);
    return renderReport(record);
}

void Wizard::writeReport(std::function<void(const std::optional<Phrase>& failure)> written,
                         const QueueWork& queue) {
    stampReport(installation_);
    // A run that went back and found another unit reports under that unit's name.
    const QString serial = installation_.unit ? installation_.unit->serialNumber : QString();
    auto outcome = std::make_shared<WrittenReport>();
    DeviceWork work = [outcome, page = renderReport(installation_), name = reportName_,
                       folder = env_.dataFolder, serial, when = installation_.written](Link&) {
        if (name->file.isEmpty() || serial != name->serial)
            *name = ReportName{newReportPath(folder, serial, when), serial};
        *outcome = writeReportPage(page, name->file);
    };
    auto done = [this, outcome, written = std::move(written)] {
        std::optional<Phrase> failure;
        if (outcome->error.isEmpty()) {
            reportPath_ = outcome->path;
        } else {
            failure = phrase("kt::Wizard",
                             "The installation report %1 cannot be written (%2). The "
                             "installation itself is not affected and the log keeps every step.")
                          .arg(outcome->path, outcome->error);
        }
        if (written) written(failure);
    };
    if (queue) {
        queue(std::move(work), std::move(done));
    } else {
        env_.device.run(this, std::move(work), std::move(done));
    }
}

bool Wizard::openUrl(const QUrl& url) {
    return env_.openUrl ? env_.openUrl(url) : openInDesktop(url);
}

}  // namespace kt
