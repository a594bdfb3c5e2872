/*
 * Practice mode lets the program run with no hardware. It reads the practice options and picks a
 * practice folder that is never the program folder or the mapping program's folder. From there it
 * starts either a served replay of a wire journal or a simulated unit (with GPS if asked), and
 * builds a port map, a summary and a banner line from whichever one runs. The usual order is
 * readPracticeOptions, then startPractice, then markAsPractice on each window, then endPractice.
 * The AppSettings overload of startPractice points the settings' ports and mapping folder at the
 * practice run.
 */
#include "sim/practice_mode.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include "link/file_locations.h"
#include "link/file_owner.h"
#include "link/phrase.h"

namespace kt::sim {

namespace {

// One spelling of a folder, symbolic links resolved where the folder exists.
QString canonicalFolder(const QString& path) {
    // canonicalFilePath is empty for a path that does not exist yet, so the cleaned absolute path
    // stands in; "a/./b" and "a/b" then still compare equal.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool sameFolder(const QString& a, const QString& b) {
    // An empty path never matches, so an unset mapping folder cannot make a candidate folder look
    // forbidden.
    return !a.isEmpty() && !b.isEmpty() && canonicalFolder(a) == canonicalFolder(b);
}

QString speedText(double speed) {
    // Up to six significant digits with trailing zeros dropped: 1 gives "1x", 2.5 gives "2.5x".
    return QString::number(speed, 'g', 6) + QStringLiteral("x");
}

// Keeps the banner along the bottom edge and the mark in the title.
class PracticeMarker : public QObject {
  public:
    // Parented to the window, so the marker is deleted along with it and its references to the
    // window and banner never outlive them.
    PracticeMarker(QWidget& window, QLabel& banner)
        : QObject(&window),
          window_(window),
          banner_(banner),
          titleMark_(QCoreApplication::translate("PracticeMode", "  [practice]")) {}

    void place() {
        // The banner wraps its words, so its height depends on the width; a narrower window gives
        // a taller banner.
        const int height = banner_.heightForWidth(window_.width());
        banner_.setGeometry(0, window_.height() - height, window_.width(), height);
        // Raised so that sibling widgets placed later cannot cover the banner.
        banner_.raise();
    }
    void markTitle() {
        const QString title = window_.windowTitle();
        // setWindowTitle sends WindowTitleChange again, and this suffix check is what ends that
        // loop and keeps the mark from being added twice.
        if (!title.endsWith(titleMark_)) window_.setWindowTitle(title + titleMark_);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::Resize) place();
            if (event->type() == QEvent::WindowTitleChange) markTitle();
        }
        // Returning false lets every event reach the window as usual; the filter only watches.
        return false;
    }

  private:
    QWidget& window_;
    QLabel& banner_;
    const QString titleMark_;  // as shown: the title is checked against the same text
};

}  // namespace

PauseWatcher* PracticeRun::pauseWatcher() const {
    // Only a simulated unit offers pause watching; during a replay this is null.
    return simulation ? &simulation->unitServer() : nullptr;
}

void addPracticeOptions(QCommandLineParser& parser) {
    parser.addOption({QStringLiteral("simulate"),
                      QStringLiteral("Practise without hardware: a simulated Tavrin KT and GPS.")});
    parser.addOption({QStringLiteral("speed"),
                      QStringLiteral("With --simulate: run every pause and timer N times faster."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("simulation-folder"),
                      QStringLiteral("With --simulate: keep the practice files in DIR."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("replay"),
                      QStringLiteral("With --simulate: serve the replies a wire journal "
                                     "recorded instead of the simulated unit and GPS, and tell "
                                     "where this run's bytes or pauses depart from it."),
                      QStringLiteral("FILE")});
}

std::optional<PracticeOptions> readPracticeOptions(const QCommandLineParser& parser,
                                                   QString* error) {
    PracticeOptions options;
    options.simulate = parser.isSet(QStringLiteral("simulate"));
    options.folder = parser.value(QStringLiteral("simulation-folder"));
    options.replay = parser.value(QStringLiteral("replay"));
    const bool speedSet = parser.isSet(QStringLiteral("speed"));
    // Each of these options is meaningless without --simulate, so any one of them alone is
    // refused. error must then be non-null.
    if (!options.simulate && (speedSet || !options.folder.isEmpty() || !options.replay.isEmpty())) {
        *error = QStringLiteral(
            "--speed, --simulation-folder and --replay work only together with --simulate.");
        return std::nullopt;
    }
    if (speedSet) {
        bool isNumber = false;
        options.speed = parser.value(QStringLiteral("speed")).toDouble(&isNumber);
        // Written as a negation so that a NaN, which fails both comparisons, is rejected too.
        if (!isNumber || !(options.speed >= 1 && options.speed <= 1000)) {
            *error = QStringLiteral("--speed needs a number from 1 to 1000, not \"%1\".")
                         .arg(parser.value(QStringLiteral("speed")));
            return std::nullopt;
        }
    }
    return options;
}

std::optional<QString> practiceFolder(const QString& programFolder, const QString& mappingFolder,
                                      const QString& requested, Phrase* error) {
    const auto usable = [&](const QString& folder) {
        // makeFolders runs before the comparisons, so the folder exists by then and
        // canonicalFolder can resolve symbolic links in it. A candidate that is refused for
        // matching a forbidden folder may still have been created.
        return !folder.isEmpty() && makeFolders(folder) && !sameFolder(folder, programFolder) &&
               !sameFolder(folder, mappingFolder);
    };
    if (!requested.isEmpty()) {
        if (usable(requested)) return canonicalFolder(requested);
        *error = phrase("PracticeMode",
                        "The practice folder %1 cannot be used: it must be a folder that can be "
                        "created and written, and neither the program folder nor the mapping "
                        "program's folder, whose files practice must not replace.")
                     .arg(requested);
        return std::nullopt;
    }
    // Without a requested folder, the user's data folder is tried first and the folder beside the
    // programs second; the first usable one wins.
    const QString inUserData = callingUserDataFolder() + QStringLiteral("/simulation");
    const QString besidePrograms = programFolder + QStringLiteral("/simulation");
    for (const QString& folder : {inUserData, besidePrograms}) {
        if (usable(folder)) return canonicalFolder(folder);
    }
    *error = phrase("PracticeMode", "No practice folder can be created (tried %1 and %2).")
                 .arg(inUserData, besidePrograms);
    return std::nullopt;
}

QString unitStateFile(const QString& folder) {
    return folder + QStringLiteral("/simulated-unit.json");
}

// The banner's line, a whole sentence in each language: what is replayed or simulated, the
// speed unless it is real time, and where the files go.
Phrase practiceNote(const PracticeOptions& options, bool withGps, const QString& folder) {
    const QString speed = speedText(options.speed);
    // Exact comparison: only a speed of exactly 1 counts as real time and leaves the speed out of
    // the sentence.
    const bool realTime = options.speed == 1;
    if (!options.replay.isEmpty()) {
        // Only the journal's file name goes into the banner, not its full path.
        const QString file = QFileInfo(options.replay).fileName();
        return realTime
                   ? phrase("PracticeMode", "PRACTICE: replaying the recorded %1. Files go to %2")
                         .arg(file, folder)
                   : phrase("PracticeMode",
                            "PRACTICE: replaying the recorded %1, %2 speed. Files go to %3")
                         .arg(file, speed, folder);
    }
    if (realTime) {
        return withGps
                   ? phrase("PracticeMode", "PRACTICE: simulated Tavrin KT and GPS. Files go to %1")
                         .arg(folder)
                   : phrase("PracticeMode", "PRACTICE: simulated Tavrin KT. Files go to %1")
                         .arg(folder);
    }
    return withGps
               ? phrase("PracticeMode",
                        "PRACTICE: simulated Tavrin KT and GPS, %1 speed. Files go to %2")
                     .arg(speed, folder)
               : phrase("PracticeMode", "PRACTICE: simulated Tavrin KT, %1 speed. Files go to %2")
                     .arg(speed, folder);
}

std::optional<PracticeRun> startPractice(const QString& programFolder, const QString& mappingFolder,
                                         const PracticeOptions& options, bool withGps,
                                         Phrase* error) {
    const std::optional<QString> folder =
        practiceFolder(programFolder, mappingFolder, options.folder, error);
    if (!folder) return std::nullopt;

    PracticeRun run;
    run.folder = *folder;
    // The mapping folder is placed inside the practice folder, so the mapping program's own files
    // are never written during practice.
    run.mappingFolder = *folder + QStringLiteral("/Plotvane");
    if (!options.replay.isEmpty()) {
        run.replay =
            ServedReplay::start(options.replay, options.speed, kReplayToleranceRealMs, error);
        if (!run.replay) return std::nullopt;
        // Every COM number from 1 to 16 is first mapped to an empty device, so a port the journal
        // did not use stays without a device instead of keeping a configured one. The journal's
        // ports then replace their entries.
        for (int com = 1; com <= 16; ++com) run.portDevices[com] = QString();
        run.summary = QStringLiteral("Practice mode: replaying %1, no hardware is used.\n")
                          .arg(options.replay);
        for (const auto& [com, device] : run.replay->portDevices()) {
            run.portDevices[com] = device;
            run.summary +=
                QStringLiteral("  replayed port:       COM%1 = %2\n").arg(com).arg(device);
        }
    } else {
        SimulationRequest request;
        request.stateFile = unitStateFile(*folder);
        request.speed = options.speed;
        request.withGps = withGps;
        run.simulation = Simulation::start(request, error);
        if (!run.simulation) return std::nullopt;
        run.portDevices = run.simulation->portDevices();
        run.summary = QStringLiteral(
                          "Practice mode: no hardware is used.\n"
                          "  simulated Tavrin KT: COM%1 = %2\n")
                          .arg(kSimulatedUnitCom)
                          .arg(run.simulation->unitDevice());
        if (withGps) {
            run.summary += QStringLiteral("  simulated GPS:       COM%1 = %2\n")
                               .arg(kSimulatedGpsCom)
                               .arg(run.simulation->gpsDevice());
        }
    }
    // Speed and folder lines end the summary in both branches.
    run.summary += QStringLiteral("  speed:               %1\n  files go to:         %2\n")
                       .arg(speedText(options.speed), run.folder);
    const Phrase note = practiceNote(options, withGps, run.folder);
    // note keeps the English sentence and bannerNote keeps the text as shown on screen; both come
    // from the same Phrase.
    run.note = note.english();
    run.bannerNote = note.shown();
    return run;
}

std::optional<PracticeRun> startPractice(const QString& programFolder,
                                         const PracticeOptions& options, bool withGps,
                                         AppSettings& settings, Phrase* error) {
    // The settings are changed only after a successful start; on failure they are left as they
    // were.
    auto run = startPractice(programFolder, settings.mappingFolder, options, withGps, error);
    if (!run) return std::nullopt;
    settings.portDevices = run->portDevices;
    settings.mappingFolder = run->mappingFolder;
    return run;
}

QString endPractice(PracticeRun& run) {
    if (run.replay) {
        const ServedReplay::Verdict verdict = run.replay->stop();
        // Resetting makes a second endPractice call return an empty string instead of stopping the
        // replay again.
        run.replay.reset();
        const QString text = QString::fromStdString(verdict.text);
        run.replayVerdict = (verdict.difference ? QStringLiteral("Replay difference at ")
                                                : QStringLiteral("Replay: ")) +
                            text;
        // replayVerdict always records the outcome, but the returned message is non-empty only
        // when this run departed from the recording.
        return verdict.difference ? QStringLiteral("This run departs from the recording at ") + text
                                  : QString();
    }
    if (!run.simulation) return {};
    // An empty string from the simulation's stop means no error.
    const QString error = run.simulation->stop();
    run.simulation.reset();
    return error;
}

QString journalMode(const PracticeOptions& options) {
    // The speed uses the same spelling as the banner, for example "practice 2.5x".
    return options.simulate ? QStringLiteral("practice ") + speedText(options.speed)
                            : QStringLiteral("serial ports");
}

void markAsPractice(QWidget& window, const QString& note) {
    // Found by its object name, so marking the same window again adds no second banner.
    if (window.findChild<QLabel*>(QStringLiteral("PracticeBanner"))) return;
    auto* banner = new QLabel(note, &window);
    banner->setObjectName(QStringLiteral("PracticeBanner"));
    banner->setStyleSheet(QStringLiteral("background: #ffd54f; color: black; padding: 2px 6px;"));
    // Clicks pass through the banner to any controls beneath it.
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner->setWordWrap(true);

    // Make room below the page's own controls rather than cover them.
    const int room = banner->heightForWidth(window.width());
    const QMargins margins = window.contentsMargins();
    window.setContentsMargins(margins.left(), margins.top(), margins.right(),
                              margins.bottom() + room);
    // A window with a layout grows by itself when the margins need it; growing it anyway would
    // make the wizard's window taller at every page, since each page opens at the last size.
    if (window.minimumHeight() == window.maximumHeight()) {
        window.setFixedHeight(window.height() + room);
    } else if (!window.layout()) {
        window.resize(window.width(), window.height() + room);
    }

    // The filter keeps the banner in place on later resizes and title changes. Placing and marking
    // once here covers the window as it is now, before any such event arrives.
    auto* marker = new PracticeMarker(window, *banner);
    window.installEventFilter(marker);
    marker->place();
    marker->markTitle();
    banner->show();
}

}  // namespace kt::sim
