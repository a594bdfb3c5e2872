#include "pages/commissioning/commissioning_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <memory>

#include "frame/pictures/pictures.h"
#include "pages/commissioning/calibration.h"
#include "pages/commissioning/commissioning_steps.h"
#include "pages/commissioning/harbour_test_run.h"
#include "ui_commissioning_page.h"

namespace kt {

namespace {

const QString kTitle = QStringLiteral("Tavrin KT");

// The end of the installation and what is said about its report, as one whole text.
QString endText(bool calibrated, const char* ifCalibrated, const char* ifNotCalibrated) {
    return QCoreApplication::translate("Form8", calibrated ? ifCalibrated : ifNotCalibrated);
}

// Where nothing on this computer opens the report or its folder, the box says so and gives
// the whole path to copy into a browser or a file manager.
QString notOpenedText(bool folder, const QString& path) {
    const char* text = folder ? QT_TRANSLATE_NOOP("Form8",
                                                  "The folder could not be shown: no file manager "
                                                  "on this computer opened it. Its path, to copy "
                                                  "into a file manager:\n%1")
                              : QT_TRANSLATE_NOOP("Form8",
                                                  "The report could not be opened: no program on "
                                                  "this computer opened it. Its path, to copy into "
                                                  "a web browser:\n%1");
    return QCoreApplication::translate("Form8", text).arg(QDir::toNativeSeparators(path));
}

// The report's file name on a line of its own and its folder on the next, so a long path
// never breaks inside the name. Its buttons open the report or its folder; the box comes
// back until OK.
void offerReport(Wizard& wizard, bool calibrated) {
    const QFileInfo report(QDir::fromNativeSeparators(wizard.reportPath()));
    const QString text =
        endText(calibrated,
                QT_TRANSLATE_NOOP("Form8",
                                  "The installation is complete.\n\nThe report of this "
                                  "installation is saved as\n%1\nin the folder\n%2"),
                QT_TRANSLATE_NOOP("Form8",
                                  "The wizard ends without a calibration stored in the "
                                  "unit.\n\nThe report of this installation is saved "
                                  "as\n%1\nin the folder\n%2"))
            .arg(report.fileName(), QDir::toNativeSeparators(report.path()));
    const QStringList buttons{QCoreApplication::translate("Form8", "Open report"),
                              QCoreApplication::translate("Form8", "Show folder")};
    MessageSink& messages = wizard.env().messages;
    for (;;) {
        const int pressed = messages.offer(kTitle, text, buttons);
        if (pressed < 0) return;
        const bool folder = pressed == 1;
        const QString path = folder ? report.path() : report.filePath();
        if (!wizard.openUrl(QUrl::fromLocalFile(path)))
            messages.show(kTitle, notOpenedText(folder, path));
    }
}

// The last boxes of the wizard, shown after the page has gone.
void showEnd(Wizard& wizard, const std::optional<Phrase>& reportFailure, bool calibrated) {
    if (!reportFailure) {
        offerReport(wizard, calibrated);
        return;
    }
    MessageSink& messages = wizard.env().messages;
    messages.show(kTitle, reportFailure->shown());
    messages.show(kTitle, endText(calibrated,
                                  QT_TRANSLATE_NOOP("Form8",
                                                    "The installation is complete.\n\nIts "
                                                    "report could not be saved; the log %1 keeps "
                                                    "every step."),
                                  QT_TRANSLATE_NOOP("Form8",
                                                    "The wizard ends without a calibration stored "
                                                    "in the unit.\n\nIts report could not be "
                                                    "saved; the log %1 keeps every step."))
                              .arg(QDir::toNativeSeparators(wizard.log().path())));
}

}  // namespace

// Shows one run on the page. Called on the device worker: widget changes are posted to the
// window thread and dropped when the page has gone meanwhile (window closed during a run).
class Form8::RunView : public CommissioningView {
  public:
    RunView(Form8& page, QPushButton* button, QString caption, QProgressBar* bar, QLabel* finished,
            QLabel* status)
        : page_(&page),
          alive_(&page),
          device_(page.wizard().device()),
          wizard_(page.wizard()),
          button_(button),
          caption_(std::move(caption)),
          bar_(bar),
          finished_(finished),
          status_(status) {}

    void started() override {
        post([page = page_, button = button_, label = finished_] {
            page->setCursor(Qt::WaitCursor);
            label->setVisible(false);
            button->setText(QCoreApplication::translate("Form8", "Please Wait"));
        });
    }
    void finished(Outcome outcome) override {
        if (outcome == Outcome::Passed) post([label = finished_] { label->setVisible(true); });
        showIdle();
    }
    void failed() override { showIdle(); }
    void setProgress(int value) override {
        post([bar = bar_, value] { bar->setValue(value); });
    }
    void setStatus(const QString& words) override {
        if (status_) post([label = status_, words] { label->setText(words); });
    }
    void message(const QString& text, const QString& title) override {
        wizard_.message(text, title);
    }
    void message(const Phrase& text, const QString& title) override {
        wizard_.message(text, title);
    }
    void WriteLog(const QString& line) override { wizard_.WriteLog(line); }

  private:
    // The run's button with its own caption again, the pointer as before the run. Whether
    // the button takes clicks follows from the page's run state.
    void showIdle() {
        post([page = page_, button = button_, caption = caption_] {
            button->setText(caption);
            page->unsetCursor();
        });
    }
    void post(std::function<void()> update) {
        device_.post(nullptr, [alive = alive_, update = std::move(update)] {
            if (alive) update();
        });
    }

    Form8* page_;
    QPointer<Form8> alive_;
    DeviceRunner& device_;
    Wizard& wizard_;
    QPushButton* button_;
    QString caption_;
    QProgressBar* bar_;
    QLabel* finished_;
    QLabel* status_;
};

Form8::Form8(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form8>()) {
    ui_->setupUi(this);
    for (auto [label, picture] :
         {std::pair{ui_->Picture3, "moored"}, std::pair{ui_->Image16, "underway"},
          std::pair{ui_->Image17, "seabed"}})
        showPicture(label, QString::fromLatin1(picture), QSize(96, 64), label->text());
    ui_->Label3->hide();
    ui_->Label12->hide();
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { harbourTest(); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { calibrate(); });
    setHelpButton(ui_->Command3);
    setNextButton(ui_->Command1);
    setBackButton(ui_->Command4, PageId::Form6);
    connect(ui_->Command5, &QPushButton::clicked, this, [this] { finish(); });
    connect(ui_->Command6, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(ui_->SaveSupportFile, &QPushButton::clicked, this, [this] {
        if (const auto& save = this->wizard().env().saveSupportFile) save(this);
        keysBackToNext();  // Enter goes on, not to a second save
    });
}

Form8::~Form8() = default;

std::shared_ptr<Form8::RunView> Form8::makeView(Run run) {
    if (run == Run::HarbourTest) {
        return std::make_shared<RunView>(*this, ui_->Command1,
                                         QCoreApplication::translate("Form8", "Harbour Test"),
                                         ui_->ProgressBar1, ui_->Label3, nullptr);
    }
    return std::make_shared<RunView>(*this, ui_->Command2,
                                     QCoreApplication::translate("Form8", "Calibration at sea"),
                                     ui_->ProgressBar2, ui_->Label12, ui_->CalibrationStatus);
}

void Form8::load() {
    const ProgramState& s = state();
    ui_->Label11->setText(QString::number(s.SelectedChannel + 1));
    const int frequency = s.EchoFrequency;
    ui_->Label9->setText(QString::number(frequency));
    ui_->Label14->setText(frequency > 100 ? QStringLiteral("4") : QStringLiteral("20"));
    ui_->ProgressBar1->setValue(0);
    ui_->ProgressBar2->setValue(0);
    CalibrationDone = false;
    // The runs of an earlier visit are forgotten, as the calibration is.
    wizard().installation().harbour.reset();
    wizard().installation().calibration.reset();

    auto record = std::make_shared<RfcontRecord>(s.RfcontRecord);
    auto view = makeView(Run::Calibration);
    runDevice([port = s.DevicePort, frequency, record, view, &tuning = wizard().tuning()](
                  Link& link) { openCommissioning(link, port, frequency, tuning, *record, *view); },
              [this, record] { state().RfcontRecord = *record; });
}

void Form8::unload() {
    // A failure while letting go of the unit has nothing left to tell.
    runDevice([](Link& link) { link.ReleaseAndClose(); }, {}, [](const Phrase&) {});
}

WorkFailed Form8::failedRun(Run run) {
    auto view = makeView(run);
    return [this, view](const Phrase& error) {
        view->failed();
        deviceFailed(error);
    };
}

void Form8::harbourTest() {
    const HarbourTestInputs inputs{state().EchoFrequency, state().SelectedChannel};
    auto view = makeView(Run::HarbourTest);
    auto result = std::make_shared<HarbourTestResult>();
    runLongDevice(
        {QCoreApplication::translate("Form8", "The harbour test is still running. Stop it now?"),
         QStringLiteral("Running the harbour test of the Tavrin KT"),
         QCoreApplication::translate(
             "Form8", "Nothing will be stored in the unit, and it is let go as it was before.")},
        [inputs, view, result](Link& link) { *result = runHarbourTest(link, *view, inputs); },
        [this, result] {
            if (result->SavedGimbalGain) SavedGimbalGain = *result->SavedGimbalGain;
            wizard().installation().harbour =
                HarbourRecord{.passed = result->passed,
                              .dataLines = result->dataLines,
                              .savedGimbalGain = result->SavedGimbalGain,
                              .ran = wizard().env().clock.localNow()};
            setNextButton(ui_->Command2);  // Enter goes on to the calibration at sea
        },
        failedRun(Run::HarbourTest));
}

void Form8::calibrate() {
    const RfcontRecord& record = state().RfcontRecord;
    if (const std::optional<Phrase> problem = calibrationInputProblem(record)) {
        message(*problem);
        return;
    }
    const CalibrationInputs inputs{value(record.RXPC), value(record.GM)};
    auto view = makeView(Run::Calibration);
    auto result = std::make_shared<CalibrationResult>();
    runLongDevice(
        {QCoreApplication::translate("Form8", "The calibration is still running. Stop it now?"),
         QStringLiteral("Calibrating the Tavrin KT"),
         QCoreApplication::translate(
             "Form8",
             "Nothing will be stored in the unit, but the gimbal gain and transmit current set so "
             "far stay in its working memory until it is switched off. The unit is let go.")},
        [inputs, view, result](Link& link) { *result = runCalibration(link, *view, inputs); },
        [this, result] {
            FinalGimbalGain = result->FinalGimbalGain;
            CalibrationDone = true;
            wizard().installation().calibration =
                CalibrationRecord{.finalGimbalGain = result->FinalGimbalGain,
                                  .TxIC = result->TxIC,
                                  .TXP = result->TXP,
                                  .tries = result->tries,
                                  .ran = wizard().env().clock.localNow()};
            setNextButton(ui_->Command5);  // Enter finishes
        },
        failedRun(Run::Calibration));
}

void Form8::finish() {
    ui_->Command5->setText(QCoreApplication::translate("Form8", "Wait"));
    if (!CalibrationDone) {
        closeWizard();
        return;
    }
    runDeviceAwake(
        QStringLiteral("Storing the calibration in the Tavrin KT"),
        [gain = FinalGimbalGain, &log = wizard().log()](Link& link) {
            storeCalibration(link, gain, log);
        },
        [this] {
            if (auto& calibration = wizard().installation().calibration) calibration->stored = true;
            closeWizard();
        });
}

// Everything is stored: the report is written and a last box names it, since a technician
// who started the wizard from the menu sees no terminal. The box comes only once the unit is
// let go and its port closed, so nothing on the line waits for the technician's OK.
// The report's write is queued ahead of the unload's work, so it is done before the box.
void Form8::closeWizard() {
    Wizard& wizard = this->wizard();
    auto failure = std::make_shared<std::optional<Phrase>>();
    wizard.writeReport([failure](const std::optional<Phrase>& text) { *failure = text; });
    const bool calibrated = CalibrationDone;
    wizard.endProgram([&wizard, failure, calibrated] { showEnd(wizard, *failure, calibrated); });
}

// Through the page's own work: no second click comes while the file is being written.
void Form8::saveReport() {
    wizard().writeReport(
        [this](const std::optional<Phrase>& failure) {
            message(failure ? *failure
                            : phrase("Form8", "The installation report so far is saved as %1")
                                  .arg(wizard().reportPath()));
            keysBackToNext();
        },
        [this](DeviceWork work, std::function<void()> done) {
            runDevice(std::move(work), std::move(done));
        });
}

}  // namespace kt
