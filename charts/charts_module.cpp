/*
 * Finds the plots at most once per chosen source: useChartsModule starts a QPluginLoader's load()
 * on a thread of its own, and charts() later joins that thread and makes the module's object on
 * the calling thread, keeping either the module or the reason it could not be had. Charts set with
 * useBuiltInCharts come before any loading. tuningPlots hands out the module's plots, or a NoPlots
 * label carrying the reason when there is no module. All of this state sits in one function-local
 * Loading, whose destructor joins any thread still running.
 */
#include "charts/charts_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>
#include <memory>
#include <thread>

#ifndef KT_CHARTS_MODULE_FILE
#error "KT_CHARTS_MODULE_FILE must be set by the build"
#endif

namespace kt {

namespace {

// The module's loading, for the whole program. Used from the window thread only; the loading
// thread touches nothing but the loader until it is joined.
struct Loading {
    // When non-null, charts() returns it at once and preloadCharts starts no loading.
    const ChartsModule* builtIn = nullptr;
    QString file;
    std::unique_ptr<QPluginLoader> loader;
    std::thread thread;
    const ChartsModule* module = nullptr;
    QString whyNot;

    // A static destroyed at exit must not hold a joinable std::thread, or std::terminate runs;
    // joining here prevents that.
    ~Loading() { finish(); }
    void finish() {
        if (thread.joinable()) thread.join();
    }
};

Loading& loading() {
    static Loading instance;
    return instance;
}

QString cannotLoad(const QString& file, const QString& reason) {
    return QStringLiteral("the file %1 could not be loaded (%2). Reinstall the program to "
                          "have the plots back; everything else works without them.")
        .arg(QDir::toNativeSeparators(file), reason.endsWith(u'.') ? reason.chopped(1) : reason);
}

// loader.instance() makes the module's root object; a null root gives the loader's own error, and
// a root without this interface (for example one built for another interface id) gives a reason
// too, with null returned.
const ChartsModule* instanceOf(QPluginLoader& loader, const QString& file, QString* whyNot) {
    QObject* root = loader.instance();
    if (!root) {
        *whyNot = cannotLoad(file, loader.errorString());
        return nullptr;
    }
    const auto* module = qobject_cast<ChartsModule*>(root);
    if (!module) *whyNot = cannotLoad(file, QStringLiteral("it is not this program's plots"));
    return module;
}

// In place of the plots: why there are none.
class NoPlots : public TuningPlots {
  public:
    NoPlots(const QString& whyNot, QWidget* parent) : TuningPlots(parent) {
        auto* line = new QLabel(QCoreApplication::translate("TuningCharts", "The tuning plots cannot be shown: %1").arg(whyNot));
        line->setObjectName(QStringLiteral("NoPlots"));
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(line);
    }
    void showFrequency(double) override {}
    void sweepStarted(int, int, int) override {}
    void sweepReading(int, int, int) override {}
    void bestPot(int, int, int) override {}
    void responseStarted(int, int, double, double) override {}
    void responsePoint(const ResponsePoint&) override {}
    void responseChecked(const ResponseCheck&, double, bool) override {}
};

}  // namespace

void preloadCharts() {
    Loading& l = loading();
    // Loading already under way, or built-in charts, leave nothing to start, so later calls are
    // no-ops.
    if (l.builtIn || l.loader) return;
    useChartsModule(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral(KT_CHARTS_MODULE_FILE)));
}

void useChartsModule(const QString& file) {
    Loading& l = loading();
    // The previous loading thread still holds the old loader's pointer, so it is joined before
    // that loader is replaced and destroyed.
    l.finish();
    l.builtIn = nullptr;
    l.file = file;
    l.module = nullptr;
    l.whyNot.clear();
    l.loader = std::make_unique<QPluginLoader>(file);
    // Loading maps the module and Qt Charts with what it needs; making the module's object is
    // left to the window thread.
    l.thread = std::thread([loader = l.loader.get()] { loader->load(); });
}

const ChartsModule* charts(QString* whyNot) {
    Loading& l = loading();
    if (l.builtIn) return l.builtIn;
    // Nothing started yet: start loading the module beside the program now, and the join below
    // waits for it.
    if (!l.loader) preloadCharts();
    l.finish();
    // Tried only once per loader: success sets module, and failure leaves whyNot non-empty, so
    // later calls return the cached reason.
    if (!l.module && l.whyNot.isEmpty()) l.module = instanceOf(*l.loader, l.file, &l.whyNot);
    if (!l.module && whyNot) *whyNot = l.whyNot;
    return l.module;
}

void useBuiltInCharts(const ChartsModule* charts) {
    loading().builtIn = charts;
}

TuningPlots* tuningPlots(QWidget* parent, QString* whyNot) {
    QString reason;
    const ChartsModule* module = charts(&reason);
    if (whyNot) *whyNot = reason;
    return module ? module->tuningPlots(parent) : new NoPlots(reason, parent);
}

}  // namespace kt
