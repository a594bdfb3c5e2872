/*
 * Drives the detection page. On load the device worker lists the COM ports that open, and a timer
 * then runs up to four scans, each asking the free ports for the unit and listening for the GPS
 * until both are found. Results come back from the worker through shared pointers read in
 * runDevice's completion callback, or through onWindow posts. freePorts_, unitFound_, gpsFound_
 * and tickCount_ are the state the ticks share, and finishTick decides after each scan whether to
 * keep searching, show the GPS warning or say that no unit answered. The next button writes the
 * settings files on the worker and moves to Form4 only when the write succeeded.
 */
#include "pages/connection/detection_page.h"

#include <QDir>
#include <memory>

#include "link/settings_files.h"
#include "pages/connection/detection.h"
#include "pages/steady_layout.h"
#include "ui_detection_page.h"

namespace kt {

namespace {
// The first scan comes 2 s after load and later ones every 20 s. The fourth tick is the last, so
// scans start at roughly 2, 22, 42 and 62 s when each one finishes in time.
constexpr int kFirstTickMs = 2000;
constexpr int kTickIntervalMs = 20000;
constexpr int kLastTick = 4;

const QString kWindowsMappingFile = QStringLiteral("C:\\Plotvane\\comms.ini");

bool isWindowsDefaultFolder(const QString& folder) {
    // Slashes become backslashes even where native separators are '/', and then trailing ones are
    // cut. "C:/Plotvane/" becomes "C:\Plotvane", which matches in any letter case.
    QString normal = QDir::toNativeSeparators(folder).replace(u'/', u'\\');
    while (normal.endsWith(u'\\')) normal.chop(1);
    return normal.compare(QStringLiteral("c:\\Plotvane"), Qt::CaseInsensitive) == 0;
}
// "(/dev/ttyUSB0, FTDI FT232R USB UART)" beside a COM number; nothing when nothing is known.
QString inParentheses(const QString& details) {
    return details.isEmpty() ? QString() : QStringLiteral("(%1)").arg(details);
}
}  // namespace

Form3::Form3(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form3>()) {
    ui_->setupUi(this);
    ui_->Label17->setText(gpsWarningText(wizard.env().settings.mappingFolder));
    // The outcome lines and the search line keep their room, so nothing moves when they come.
    for (QWidget* line : std::initializer_list<QWidget*>{ui_->DetectionStatus, ui_->Label17,
                                                         ui_->Label18, ui_->ProbeBusy})
        keepRoomWhenHidden(line);
    setBackButton(ui_->Command1, PageId::Form2);
    setHelpButton(ui_->Command2);
    setNextButton(ui_->Command3);
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { writeSettingsAndGoOn(); });
}

Form3::~Form3() = default;

QString Form3::gpsWarningText(const QString& mappingFolder) {
    const QString text = tr(
        "Please verify that the GPS is connected, switched ON and correctly set up.%1"
        "If the GPS is not detected you can add the GPS COM  port number  manually to  %2 file.%3"
        "Please Click ------> button to proceed.");
    // The default folder gets the fixed Windows path. Any other folder names comms.ini inside it,
    // so "/srv/maps" gives "/srv/maps/comms.ini".
    const QString file =
        isWindowsDefaultFolder(mappingFolder)
            ? kWindowsMappingFile
            : QDir::toNativeSeparators(QDir(mappingFolder).filePath(QStringLiteral("comms.ini")));
    // %1 and %3 are runs of 19 and 28 spaces placed between the sentences; %2 is the file.
    return text.arg(QString(19, u' '), file, QString(28, u' '));
}

void Form3::load() {
    ui_->Label14->clear();
    showSearching(tr("Listing the COM ports ..."));
    // Only the first delay is set here; detectionTick widens the interval to 20 s itself on its
    // first run.
    timer_ = addTimer(kFirstTickMs, true, [this] { detectionTick(); });
    // Shared pointers carry the worker's results to the completion callback, which reads them only
    // after listFreePorts has returned. The failure callback ignores its phrase, so after a failed
    // listing no port count or list is shown.
    auto ports = std::make_shared<std::vector<int>>();
    auto held = std::make_shared<QStringList>();
    Log& log = wizard().log();
    runDevice(
        [ports, held, &log](Link& link) {
            *ports = listFreePorts(link, log, [held](const QString& why) { *held << why; });
        },
        [this, ports, held] {
            showFreePorts(*ports);
            showHeldPorts(*held);
        },
        [](const Phrase&) {});
}

// Ports another program holds are left out of the free ports; the page says by whom.
void Form3::showHeldPorts(const QStringList& held) {
    ui_->HeldPorts->setText(held.join(u'\n'));
    ui_->HeldPorts->setVisible(!held.isEmpty());
}

void Form3::showFreePorts(const std::vector<int>& ports) {
    freePorts_ = ports;
    ui_->Label13->setText(QString::number(ports.size()));
    ui_->Label14->setText(freePortsText(ports));
    // The line that may end the search, written now while hidden: its room is kept exactly.
    ui_->DetectionStatus->setText(noUnitText(freePorts_, wizard().env().settings.file));
    showSearching(tr("Waiting for the next search ..."));
}

void Form3::showSearching(const QString& what) {
    ui_->ProbeText->setText(what);
    ui_->ProbeBusy->show();
}

void Form3::searchEnded() {
    ui_->ProbeText->clear();
    ui_->ProbeBusy->hide();
}

void Form3::detectionTick() {
    if (!timer_->isActive()) return;  // a tick that waited for a scan after detection ended
    timer_->setInterval(kTickIntervalMs);
    if (++tickCount_ >= kLastTick) timer_->stop();  // this last tick still runs to the end

    // The flags are read once per tick. A unit found during this tick's unit scan does not stop
    // its GPS scan, but the next tick skips the unit scan.
    const bool lookForUnit = !unitFound_;
    const bool lookForGps = !gpsFound_;
    if (lookForUnit) {
        // Label17 and Label18 hold the GPS warning. It is hidden while the unit is still sought,
        // and only finishTick shows it again.
        ui_->Label17->hide();
        ui_->Label18->hide();
    }
    Log& log = wizard().log();
    // freePorts_ is copied into the worker lambda, so the worker reads its own list. Both the
    // success and the failure callback end in finishTick, so the searching line and the timer are
    // settled either way.
    runDevice(
        [this, ports = freePorts_, lookForUnit, lookForGps, &log](Link& link) {
            if (lookForUnit) {
                scanForUnit(
                    link, log, ports,
                    [this](const UnitAnswer& answer) {
                        // The scan runs on the device worker, so showUnit is posted to the window.
                        // Each answering port is reported in order, and the last one's values stay
                        // on the page.
                        onWindow([this, answer] { showUnit(answer); });
                    },
                    searchingOn(tr("Trying %1 ...")));
            }
            if (lookForGps) {
                scanForGps(
                    link, log, ports,
                    [this](int port, const QString& details) {
                        onWindow([this, port, details] { showGps(port, details); });
                    },
                    searchingOn(tr("Listening for the GPS on %1 ...")));
            }
        },
        [this] { finishTick(); }, [this](const Phrase&) { finishTick(); });
}

PortProbed Form3::searchingOn(const QString& text) {
    // The port description fills %1, so "Trying %1 ..." becomes "Trying COM5 (/dev/ttyUSB0) ...".
    return
        [this, text](const QString& port) { onWindow([this, text, port] { showSearching(text.arg(port)); }); };
}

void Form3::showUnit(const UnitAnswer& answer) {
    state().DevicePort = answer.port;
    ui_->Label19->setText(QString::number(answer.port));
    ui_->UnitDevice->setText(inParentheses(answer.portDetails));
    ui_->Label11->setText(serialNumberOf(answer.identity));
    unitFound_ = true;
    // The next button is enabled even for an unknown system code. In that case the port label
    // reads "Wait" and SystemType falls back to 1.
    ui_->Command3->setEnabled(true);
    if (const auto kind = systemKindOf(answer.identity)) {
        // The record keeps the English name; the page shows it in the language spoken.
        ui_->Label9->setText(markedPhrase("Form3", kind->text).shown());
        state().SystemType = kind->systemType;
    } else {
        ui_->Label19->setText(tr("Wait"));
        ui_->UnitDevice->clear();
        state().SystemType = 1;
    }
    ui_->Label22->setText(QString::fromLatin1(answer.version));
    // The record takes the English name, or an empty one for an unknown code.
    const auto kind = systemKindOf(answer.identity);
    wizard().installation().unit =
        UnitRecord{serialNumberOf(answer.identity), kind ? kind->text : QString(),
                   QString::fromLatin1(answer.version)};
}

void Form3::showGps(int port, const QString& portDetails) {
    state().GpsPort = port;
    ui_->Label20->setText(QString::number(port));
    ui_->GpsDevice->setText(inParentheses(portDetails));
    gpsFound_ = true;
}

void Form3::finishTick() {
    // These two checks act only after the fourth tick. Without a unit the page reports it; with a
    // unit but no GPS, the GPS fields are emptied and the warning is shown.
    if (tickCount_ >= kLastTick && !unitFound_) tellNoUnitAnswered();
    if (tickCount_ >= kLastTick && unitFound_ && !gpsFound_) {
        ui_->Label20->clear();
        ui_->GpsDevice->clear();
        ui_->Label17->show();
        ui_->Label18->show();
    }
    // Finding both ends detection early. A tick already queued then returns at the isActive check
    // in detectionTick.
    if (unitFound_ && gpsFound_) timer_->stop();
    if (timer_->isActive()) {
        showSearching(tr("Waiting for the next search ..."));
    } else {
        searchEnded();
    }
}

Phrase Form3::noUnitPhrase(const std::vector<int>& ports, const QString& settingsFile) {
    const QString file = QDir::toNativeSeparators(settingsFile);
    if (ports.empty()) {
        return phrase(
                   "Form3",
                   "No COM port could be opened, so no Tavrin KT was asked. Check that the unit "
                   "has power and its cable is plugged in at both ends, and that the port map in "
                   "%1 names the device of each COM port. Then press <-------- and --------> to "
                   "search again.")
            .arg(file);
    }
    QStringList names;
    // Ports [1, 3] give "COM1, COM3".
    for (int port : ports) names << QStringLiteral("COM%1").arg(port);
    return phrase("Form3",
                  "No Tavrin KT answered on %1. Check that the unit has power and its cable is "
                  "plugged in at both ends, and that the port map in %2 names the device of each "
                  "COM port. Then press <-------- and --------> to search again.")
        .arg(names.join(u", "), file);
}

QString Form3::noUnitText(const std::vector<int>& ports, const QString& settingsFile) {
    return noUnitPhrase(ports, settingsFile).shown();
}

// After the last scan without a unit: the page says so in its own words and the log keeps it
// in English for support.
void Form3::tellNoUnitAnswered() {
    const Phrase text = noUnitPhrase(freePorts_, wizard().env().settings.file);
    ui_->DetectionStatus->setText(text.shown());
    ui_->DetectionStatus->show();
    // The search is over: no field goes on promising an answer. No unit answered, so its
    // fields still wait; the GPS port does unless the GPS was heard.
    std::vector<QLabel*> waiting{ui_->Label19, ui_->Label9, ui_->Label11, ui_->Label22};
    if (!gpsFound_) waiting.push_back(ui_->Label20);
    for (QLabel* field : waiting) field->setText(tr("not found"));
    wizard().WriteLog(text.english());
}

// The files are synced to the disk: the device worker waits for that, never the window, and
// the page takes no second click meanwhile.
void Form3::writeSettingsAndGoOn() {
    const Environment& env = wizard().env();
    const ProgramState& s = state();
    const SettingsFolders folders{env.dataFolder, env.settings.mappingFolder};
    // The values are copied now, so the worker writes what the page held at the click. gpsFound_
    // goes into the record beside the two ports.
    const PortsRecord ports{s.DevicePort, s.GpsPort, gpsFound_};
    auto error = std::make_shared<std::optional<Phrase>>();
    runDevice(
        [error, folders, ports, systemType = s.SystemType](Link&) {
            *error = WriteSettingsFiles(folders, ports.gpsPort, ports.devicePort, systemType);
        },
        [this, error, ports] { goOnOnceWritten(*error, ports); });
}

void Form3::goOnOnceWritten(const std::optional<Phrase>& error, const PortsRecord& ports) {
    // On error the page stays where it is, and the next press runs the whole write again.
    if (error) {
        message(phrase("Form3",
                       "%1\n\nThe tools read the unit's port from this file. Make the "
                       "folder writable, then press -------> again.")
                    .arg(*error));
        return;
    }
    wizard().installation().ports = ports;
    wizard().GoToPage(PageId::Form4);
}

}  // namespace kt
