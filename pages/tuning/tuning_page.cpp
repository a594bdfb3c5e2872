#include "pages/tuning/tuning_page.h"

#include <algorithm>

#include "link/commands.h"
#include "link/numbers.h"
#include "pages/tuning/filter_tuning.h"
#include "pages/tuning/tuning_plots.h"
#include "ui_form7.h"

namespace kt {

namespace {

// The sequence's reports, carried to the widgets and plots on the window thread. The updates
// hold the widgets, not this report: they may run after the work (and the report) has ended.
class PageReport : public TuningReport {
  public:
    using Post = std::function<void(std::function<void()>)>;
    PageReport(Wizard& wizard, Post onWindow, Ui::Form7& ui, TuningPlots& plots)
        : wizard_(wizard), onWindow_(std::move(onWindow)), ui_(ui), plots_(plots) {}

    void WriteLog(const QString& line) override { wizard_.WriteLog(line); }
    void message(const QString& text) override { wizard_.message(text); }
    void progress(double value) override {
        const int shown = static_cast<int>(std::clamp<std::int64_t>(toWhole(value), 0, 100));
        onWindow_([ui = &ui_, shown] { ui->ProgressBar1->setValue(shown); });
    }
    void checked(int box) override {
        onWindow_([ui = &ui_, box] {
            QCheckBox* boxes[] = {ui->Check1, ui->Check2, ui->Check3, ui->Check4};
            boxes[box - 1]->setChecked(true);
        });
    }
    void tuningFinished() override {
        onWindow_([ui = &ui_] {
            ui->Label6->setText(QStringLiteral("Tuning Finished"));
            ui->Label6->setVisible(true);
        });
    }
    void sweepStarted(int filter, int potHigh, int potLow) override {
        onWindow_(
            [p = &plots_, filter, potHigh, potLow] { p->sweepStarted(filter, potHigh, potLow); });
    }
    void sweepReading(int filter, int pot, int reading) override {
        onWindow_([p = &plots_, filter, pot, reading] { p->sweepReading(filter, pot, reading); });
    }
    void bestPot(int filter, int pot, int reading) override {
        onWindow_([p = &plots_, filter, pot, reading] { p->bestPot(filter, pot, reading); });
    }
    void responseStarted(int filter, int sweep, double fromKHz, double toKHz) override {
        onWindow_([p = &plots_, filter, sweep, fromKHz, toKHz] {
            p->responseStarted(filter, sweep, fromKHz, toKHz);
        });
    }
    void responsePoint(int, const ResponsePoint& point) override {
        onWindow_([p = &plots_, point] { p->responsePoint(point); });
    }
    void responseChecked(int, const ResponseCheck& check, double qval, bool matched) override {
        onWindow_(
            [p = &plots_, check, qval, matched] { p->responseChecked(check, qval, matched); });
    }

  private:
    Wizard& wizard_;
    Post onWindow_;
    Ui::Form7& ui_;
    TuningPlots& plots_;
};

QString cannotStart(const DatabaseError& error) {
    return QStringLiteral("Tuning cannot start: the tuning database cannot be read (%1).")
        .arg(QString::fromStdString(error.what()));
}

}  // namespace

Form7::Form7(Wizard& wizard)
    : Page(wizard), ui_(std::make_unique<Ui::Form7>()), plots_(new TuningPlots(this)) {
    ui_->setupUi(this);
    layout()->addWidget(plots_);
    // The status boxes show progress; they are not for clicking.
    for (QCheckBox* box : {ui_->Check1, ui_->Check2, ui_->Check3, ui_->Check4}) {
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
}

Form7::~Form7() = default;

void Form7::load() {
    ProgramState& s = state();
    ui_->ProgressBar1->setValue(0);
    ui_->Label2->setText(QString::number(s.EchoFrequency));
    ui_->Label13->setText(QString::number(s.ProcedureNo));
    try {
        wizard().tuning().getRFCONTvalues(s.EchoFrequency, s.RfcontRecord);
    } catch (const DatabaseError& error) {
        leaveFor(PageId::Form6, cannotStart(error));
        return;
    }
    values_ = tuningValues(s.EchoFrequency, s.RfcontRecord, wizard().env().amplitudeSettleDelay);
    timer1_ = addTimer(2000, true, [this] { tuneAll(); });
    const int port = s.DevicePort;
    runDevice([port](Link& link) {
        link.OpenPort(port, PortProfile::Tuning);
        link.SendByte(cmd::ATTENTION);
        link.Delay(50);
    });
}

void Form7::tuneAll() {
    if (!isCurrent()) return;
    timer1_->stop();
    ProgramState& s = state();
    try {
        wizard().tuning().getJamValues(s.ProcedureNo, s.JamRecord);
    } catch (const DatabaseError& error) {
        leaveFor(PageId::Form6, cannotStart(error));
        return;
    }
    auto run = std::make_shared<TuningRun>();
    run->values = values_;
    auto report = std::make_shared<PageReport>(
        wizard(), [this](std::function<void()> update) { onWindow(std::move(update)); }, *ui_,
        *plots_);
    const RfcontRecord band = s.RfcontRecord;
    const JamRecord jam = s.JamRecord;
    const int powerCode = s.PowerCode;
    runDevice([run, report, band, jam, powerCode](
                  Link& link) { runTuningSequence(link, *run, band, jam, powerCode, *report); },
              [this, run] { finished(*run); });
}

void Form7::finished(const TuningRun& run) {
    state().TuningRegisters = run.registers;
    switch (run.outcome) {
        case TuningRun::Outcome::Stored:
            wizard().GoToPage(PageId::Form8);
            return;
        case TuningRun::Outcome::NoResponse:
            noResponse(run.why);
            return;
        case TuningRun::Outcome::Refused:
            wizard().WriteLog(QStringLiteral("Tuning stopped: ") + run.why);
            leaveFor(PageId::Form6, run.why);
            return;
    }
}

void Form7::noResponse(const QString& why) {
    wizard().WriteLog(QStringLiteral("Tuning stopped, nothing stored: ") + why);
    leaveFor(PageId::Form6, QStringLiteral("TimeOut,no response from Tavrin KT ,Please Try again"));
}

void Form7::leaveFor(PageId page, const QString& text) {
    stopTimers();
    message(text);
    wizard().GoToPage(page);
}

void Form7::unload() {
    runDevice([](Link& link) { link.ReleaseAndClose(); }, {},
              [](const QString&) {});  // leaving anyway: nothing to offer on a lost line
}

}  // namespace kt
