// The report's plots, drawn offscreen as SVG pictures with the tuning page's own look. Needs
// the application object and runs on the window thread.

#include "charts/charts.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>

#include "charts/plots.h"

namespace kt {

namespace {

// Earlier response sweeps of a filter: grey, under the sweep whose check is drawn.
const QColor kEarlierSweepColour(0x99, 0x99, 0x99);

// A chart for one picture; the scene that draws it owns it.
// The picture is laid out with this program's fonts but drawn by the reader's viewer with its
// own: the side title, turned on its side at the left edge, keeps room for a font with taller
// letters.
constexpr QMargins kReportMargins(16, 4, 8, 4);

QChart* reportChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(kReportMargins);
    return chart;
}

// A family every SVG viewer knows, so that it draws the words in a font like the one measured.
QFont sized(QFont font, int pixels, bool bold = false) {
    font.setFamily(QStringLiteral("sans-serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The screen's words are too small once the picture is shrunk to the width of a page.
void wordsForPaper(QChart* chart) {
    chart->setTitleFont(sized(chart->titleFont(), 17, true));
    chart->legend()->setFont(sized(chart->legend()->font(), 14));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(sized(axis->labelsFont(), 13));
        axis->setTitleFont(sized(axis->titleFont(), 14, true));
    }
}

QByteArray svg(QChart* chart, const QString& title) {
    wordsForPaper(chart);
    QGraphicsScene scene;
    scene.addItem(chart);
    const QRectF area(QPointF(0, 0), kReportChartSize);
    chart->setGeometry(area);
    chart->layout()->activate();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kReportChartSize);
    generator.setViewBox(area);
    generator.setTitle(title);
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    painter.end();
    return bytes;
}

}  // namespace

QByteArray Charts::sweepChartSvg(const std::array<std::optional<SweepTrace>, 2>& sweeps) const {
    const QString title = QCoreApplication::translate("TuningCharts", "Tuning sweeps");
    QChart* chart = reportChart(title);
    SweepPlot plot(chart);
    int low = 255;
    int high = 0;
    for (int filter : {1, 2}) {
        const auto& sweep = sweeps[SweepPlot::index(filter)];
        if (!sweep) continue;
        for (const PlotPoint& p : sweep->readings) {
            plot.curve[SweepPlot::index(filter)]->append(p.x, p.y);
            plot.fit(p.y);
        }
        if (sweep->best) plot.best[SweepPlot::index(filter)]->append(sweep->best->x, sweep->best->y);
        low = std::min({low, sweep->potLow, sweep->potHigh});
        high = std::max({high, sweep->potLow, sweep->potHigh});
    }
    plot.showPots(low, high);
    return svg(chart, title);
}

QByteArray Charts::responseChartSvg(int filter,
                                    const std::vector<ResponseTrace>& responses) const {
    const QString title = QCoreApplication::translate("TuningCharts", "Filter %1 response").arg(filter);
    QChart* chart = reportChart(title);
    ResponsePlot plot(chart);
    std::vector<const ResponseTrace*> sweeps;
    for (const ResponseTrace& r : responses)
        if (r.filter == filter) sweeps.push_back(&r);
    if (sweeps.empty()) return svg(chart, title);

    // The sweep whose check is drawn looks as the page showed it; earlier ones lie under it.
    const auto lastChecked =
        std::find_if(sweeps.rbegin(), sweeps.rend(), [](const ResponseTrace* r) { return r->checked; });
    const ResponseTrace* shown = lastChecked != sweeps.rend() ? *lastChecked : sweeps.back();
    double from = shown->fromKHz;
    double to = shown->toKHz;
    for (const ResponseTrace* r : sweeps) {
        QLineSeries* line = r == shown ? plot.response
                                       : plot.addResponse({}, kEarlierSweepColour);
        line->setName(QCoreApplication::translate("TuningCharts", "Sweep %1").arg(r->sweep));
        for (const PlotPoint& p : r->points) {
            line->append(p.x, p.y);
            plot.fit(p.y);
        }
        from = std::min(from, r->fromKHz);
        to = std::max(to, r->toKHz);
    }
    if (from > 0 && from < to) plot.setFrequencyRange(from, to);
    if (shown->checked && shown->usable)
        plot.drawThreshold(shown->threshold, shown->lowerEdge, shown->upperEdge, shown->peak);
    return svg(chart, title);
}

}  // namespace kt
