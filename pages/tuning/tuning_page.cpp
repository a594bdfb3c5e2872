/*
 * Runs the tuning page. On load it reads the band row for the echo frequency, computes the page
 * values, arms a timer and opens the unit's port on the device worker. On the timer's tick,
 * tuneAll reads the procedure's jam values and passes copies of them, with a shared TuningRun, a
 * shared TuningRecord and a PageView, to a long device job that runs the tuning sequence. PageView
 * posts each widget and plot change to the window thread and keeps the plotted points in the
 * shared record. When the job ends, that record is joined with the run's outcome for the
 * installation report, and finished picks the next page; database errors, refusals and a silent
 * unit end at Form6 with a message.
 */
#include "pages/tuning/tuning_page.h"

#include <QCoreApplication>
#include <algorithm>

#include "charts/charts_module.h"
#include "frame/pictures/pictures.h"
#include "link/exchanges.h"
#include "link/numbers.h"
#include "link/phrase.h"
#include "pages/tuning/filter_tuning.h"
#include "ui_tuning_page.h"

namespace kt {

namespace {

// What the sequence tells the page, carried to the widgets and plots on the window thread. The
// updates hold the widgets, not this view: they may run after the work (and the view) has ended.
// The plotted points are also kept, on the worker, for the installation report.
class PageView : public TuningView {
  public:
    using Post = std::function<void(std::function<void()>)>;
    // The record is shared with the completion callback in tuneAll, which reads it after the run.
    // kept_ refers into the record that keptRecord_ holds, so keptRecord_ must stay declared, and
    // therefore initialised, before kept_.
    PageView(Wizard& wizard, Post onWindow, Ui::Form7& ui, TuningPlots& plots,
             std::shared_ptr<TuningRecord> kept)
        : wizard_(wizard),
          onWindow_(std::move(onWindow)),
          ui_(ui),
          plots_(plots),
          keptRecord_(std::move(kept)),
          kept_(*keptRecord_) {}

    // Log lines and messages go straight to the wizard and are not posted through onWindow_.
    void WriteLog(const QString& line) override { wizard_.WriteLog(line); }
    void message(const QString& text) override { wizard_.message(text); }
    void message(const Phrase& text) override { wizard_.message(text); }
    void progress(double value) override {
        // The value is turned into a whole number by toWhole and held to the bar's 0 to 100, so a
        // value that comes out as 104 shows as 100 and one that comes out as -3 shows as 0.
        const int shown = static_cast<int>(std::clamp<std::int64_t>(toWhole(value), 0, 100));
        onWindow_([ui = &ui_, shown] { ui->ProgressBar1->setValue(shown); });
    }
    void checked(int box) override {
        onWindow_([ui = &ui_, box] {
            QCheckBox* boxes[] = {ui->Check1, ui->Check2, ui->Check3, ui->Check4};
            // box counts from 1: box 1 ticks Check1 and box 4 ticks Check4, so callers must pass 1
            // to 4.
            boxes[box - 1]->setChecked(true);
        });
    }
    void tuningFinished() override {
        onWindow_([ui = &ui_] {
            ui->Label6->setText(QCoreApplication::translate("Form7", "Tuning Finished"));
            ui->Label6->setVisible(true);
        });
    }
    void sweepStarted(int filter, int potHigh, int potLow) override {
        // A new sweep replaces any trace kept earlier for the same filter, with no readings and no
        // best point yet.
        sweepOf(filter) = SweepTrace{potHigh, potLow, {}, {}};
        onWindow_(
            [p = &plots_, filter, potHigh, potLow] { p->sweepStarted(filter, potHigh, potLow); });
    }
    void sweepReading(int filter, int pot, int reading) override {
        // Readings and best points are kept only when a sweep was started for that filter; the
        // plot is updated either way.
        if (auto& sweep = sweepOf(filter))
            sweep->readings.push_back({double(pot), double(reading)});
        onWindow_([p = &plots_, filter, pot, reading] { p->sweepReading(filter, pot, reading); });
    }
    void bestPot(int filter, int pot, int reading) override {
        if (auto& sweep = sweepOf(filter)) sweep->best = PlotPoint{double(pot), double(reading)};
        onWindow_([p = &plots_, filter, pot, reading] { p->bestPot(filter, pot, reading); });
    }
    void responseStarted(int filter, int sweep, double fromKHz, double toKHz) override {
        ResponseTrace trace;
        trace.filter = filter;
        trace.sweep = sweep;
        trace.fromKHz = fromKHz;
        trace.toKHz = toKHz;
        // Each response start adds a trace, and later points and the check go to the last one
        // added, that is to the sweep started most recently.
        kept_.responses.push_back(trace);
        onWindow_([p = &plots_, filter, sweep, fromKHz, toKHz] {
            p->responseStarted(filter, sweep, fromKHz, toKHz);
        });
    }
    void responsePoint(int, const ResponsePoint& point) override {
        // Points that arrive before any response start are plotted but not kept.
        if (!kept_.responses.empty())
            kept_.responses.back().points.push_back({point.kHz, point.volts});
        onWindow_([p = &plots_, point] { p->responsePoint(point); });
    }
    void responseChecked(int, const ResponseCheck& check, double qval, bool matched) override {
        if (!kept_.responses.empty()) keepCheck(kept_.responses.back(), check, qval, matched);
        onWindow_(
            [p = &plots_, check, qval, matched] { p->responseChecked(check, qval, matched); });
    }

  private:
    // Filter 1 maps to the first slot and every other number to the second.
    std::optional<SweepTrace>& sweepOf(int filter) { return kept_.sweeps[filter == 1 ? 0 : 1]; }
    static void keepCheck(ResponseTrace& trace, const ResponseCheck& check, double qval,
                          bool matched) {
        // Copies the check's fields into the trace's ResponseCheck part and leaves the trace's
        // filter, sweep, range and points as they were.
        static_cast<ResponseCheck&>(trace) = check;
        trace.checked = true;
        trace.databaseQ = qval;
        trace.matched = matched;
    }

    Wizard& wizard_;
    Post onWindow_;
    Ui::Form7& ui_;
    TuningPlots& plots_;
    std::shared_ptr<TuningRecord> keptRecord_;
    TuningRecord& kept_;
};

// What the installation report keeps of a finished (or stopped) run.
TuningRecord reportedRun(TuningRecord kept, const TuningRun& run) {
    // kept is taken by value, so the shared record is left unchanged. Only the Stored outcome
    // counts as stored, and the stop reason is copied for every outcome.
    kept.stored = run.outcome == TuningRun::Outcome::Stored;
    kept.stopped = run.why;
    kept.BestPot1 = run.values.BestPot1;
    kept.BestPot2 = run.values.BestPot2;
    kept.FinalQ1 = run.values.FinalQ1;
    kept.FinalQ2 = run.values.FinalQ2;
    kept.loads = run.loads;
    return kept;
}

Phrase cannotStart(const DatabaseError& error) {
    return phrase("Form7", "Tuning cannot start: the tuning database cannot be read (%1).")
        .arg(error.said());
}

}  // namespace

Form7::Form7(Wizard& wizard)
    : Page(wizard), ui_(std::make_unique<Ui::Form7>()) {
    // When tuningPlots fills noPlots, the page still loads with whatever it returned and only logs
    // the reason.
    QString noPlots;
    plots_ = tuningPlots(this, &noPlots);
    if (!noPlots.isEmpty()) wizard.WriteLog(QStringLiteral("Tuning plots not shown: ") + noPlots);
    ui_->setupUi(this);
    showUnitPicture(ui_->Image1);
    // This runs after setupUi, which gives the page its layout; the plots are appended after the
    // designed widgets.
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
    plots_->showFrequency(s.EchoFrequency);
    // Without the band row there is nothing to tune with, so the page leaves before the timer is
    // added or the port is opened.
    try {
        wizard().tuning().getRFCONTvalues(s.EchoFrequency, s.RfcontRecord);
    } catch (const DatabaseError& error) {
        leaveFor(PageId::Form6, cannotStart(error));
        return;
    }
    // values_ is computed once per load from the band row and the environment's settle delay, and
    // each run gets its own copy in tuneAll.
    values_ = tuningValues(s.EchoFrequency, s.RfcontRecord, wizard().env().amplitudeSettleDelay);
    // The tuning starts on this timer's tick, 2000 ms after load, not inside load itself.
    timer1_ = addTimer(2000, true, [this] { tuneAll(); });
    // The port number is copied so the worker job does not read ProgramState.
    const int port = s.DevicePort;
    runDevice([port](Link& link) {
        link.OpenPort(port, PortProfile::Tuning);
        attentionUnread(link, 50);
    });
}

void Form7::tuneAll() {
    // A tick that comes after the page was left starts nothing. The timer is stopped so the
    // sequence starts only once.
    if (!isCurrent()) return;
    timer1_->stop();
    ProgramState& s = state();
    // Jam values are read only at the tick; a failure here leaves for Form6 before any device job
    // is started.
    try {
        wizard().tuning().getJamValues(s.ProcedureNo, s.JamRecord);
    } catch (const DatabaseError& error) {
        leaveFor(PageId::Form6, cannotStart(error));
        return;
    }
    // run and kept are shared by the worker job and the completion callback, and the view holds
    // kept as well.
    auto run = std::make_shared<TuningRun>();
    run->values = values_;
    auto kept = std::make_shared<TuningRecord>();
    auto view = std::make_shared<PageView>(
        wizard(), [this](std::function<void()> update) { onWindow(std::move(update)); }, *ui_,
        *plots_, kept);
    // The worker gets copies of the band row, the jam record and the power code, and never reads
    // ProgramState itself.
    const RfcontRecord band = s.RfcontRecord;
    const JamRecord jam = s.JamRecord;
    const int powerCode = s.PowerCode;
    // The first argument holds the question, title and explanation used to ask whether a tuning
    // that is still running should be stopped.
    runLongDevice(
        {QCoreApplication::translate("Form7", "The tuning is still running. Stop it now?"), QStringLiteral("Tuning the Tavrin KT"),
         QCoreApplication::translate(
             "Form7",
             "Nothing will be stored in the unit, unless the tuning is already storing its result "
             "(that is then finished). The register values and filter settings loaded so far "
             "stay in its working memory until it is switched off. The unit is let go.")},
        [run, view, band, jam, powerCode](Link& link) {
            runTuningSequence(link, *run, band, jam, powerCode, *view);
        },
        [this, run, kept] {
            // The report entry is built from the kept plot data and the run for every outcome,
            // before finished changes pages.
            wizard().installation().tuning = reportedRun(*kept, *run);
            finished(*run);
        });
}

void Form7::finished(const TuningRun& run) {
    // The registers are written to the state for every outcome, not only for a stored run.
    state().TuningRegisters = run.registers;
    switch (run.outcome) {
        case TuningRun::Outcome::Stored:
            wizard().GoToPage(PageId::Form8);
            return;
        case TuningRun::Outcome::NoResponse:
            // The English reason goes to the log; the user sees a fixed time-out message instead.
            noResponse(run.why.english());
            return;
        case TuningRun::Outcome::Refused:
            wizard().WriteLog(QStringLiteral("Tuning stopped: ") + run.why.english());
            leaveFor(PageId::Form6, run.why);
            return;
    }
}

void Form7::noResponse(const QString& why) {
    wizard().WriteLog(QStringLiteral("Tuning stopped, nothing stored: ") + why);
    leaveFor(PageId::Form6,
             phrase("Form7", "TimeOut,no response from Tavrin KT ,Please Try again"));
}

void Form7::leaveFor(PageId page, const Phrase& text) {
    // Timers are stopped before leaving, so a pending tick cannot start the tuning after the page
    // has changed.
    stopTimers();
    wizard().GoToPageTelling(page, text);
}

void Form7::unload() {
    runDevice([](Link& link) { link.ReleaseAndClose(); }, {},
              [](const Phrase&) {});  // leaving anyway: nothing to offer on a lost line
}

}  // namespace kt
