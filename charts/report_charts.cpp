// The report's plots, drawn offscreen as PNG images. Needs the application object and runs on
// the window thread.

#include "charts/charts.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kt {

namespace {

// A chart with value axes; the scene that draws it owns it.
struct Plot {
    QChart* chart = new QChart;
    QValueAxis* x = new QValueAxis;
    QValueAxis* y = new QValueAxis;

    Plot(const QString& title, const QString& xTitle, const QString& yTitle) {
        chart->setTitle(title);
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setAnimationOptions(QChart::NoAnimation);
        x->setTitleText(xTitle);
        y->setTitleText(yTitle);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
    }

    template <typename Series>
    Series* add(const QString& name, const std::vector<PlotPoint>& points) {
        auto* series = new Series;
        series->setName(name);
        for (const PlotPoint& p : points) series->append(p.x, p.y);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        return series;
    }

    QByteArray png() {
        QGraphicsScene scene;
        scene.addItem(chart);
        const QRectF area(QPointF(0, 0), kReportChartSize);
        chart->setGeometry(area);
        chart->layout()->activate();
        QImage image(kReportChartSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, area, area);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

void dashed(QLineSeries* line) {
    QPen pen = line->pen();
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
}

double largest(const std::vector<PlotPoint>& points, double floor) {
    double top = floor;
    for (const PlotPoint& p : points) top = std::max(top, p.y);
    return top;
}

}  // namespace

QByteArray Charts::sweepChartPng(const std::array<std::optional<SweepTrace>, 2>& sweeps) const {
    Plot plot(QStringLiteral("Tuning sweeps"), QStringLiteral("Tune pot position"),
              QStringLiteral("RF amplitude reading"));
    int low = 255;
    int high = 0;
    double top = 1;
    for (int filter : {1, 2}) {
        const auto& sweep = sweeps[filter - 1];
        if (!sweep) continue;
        const QString name = QStringLiteral("Filter %1").arg(filter);
        plot.add<QLineSeries>(name, sweep->readings);
        if (sweep->best) {
            plot.add<QScatterSeries>(name + QStringLiteral(" best pot"), {*sweep->best})
                ->setMarkerSize(12);
        }
        low = std::min(low, sweep->potLow);
        high = std::max(high, sweep->potHigh);
        top = largest(sweep->readings, top);
    }
    plot.x->setLabelFormat(QStringLiteral("%d"));
    plot.y->setLabelFormat(QStringLiteral("%d"));
    if (low > high) std::swap(low, high);
    plot.x->setRange(low - 1, high + 1);
    plot.x->applyNiceNumbers();
    plot.y->setRange(0, top * 1.1);
    plot.y->applyNiceNumbers();
    return plot.png();
}

QByteArray Charts::responseChartPng(int filter,
                                    const std::vector<ResponseTrace>& responses) const {
    Plot plot(QStringLiteral("Filter %1 response").arg(filter),
              QStringLiteral("Test frequency (kHz)"), QStringLiteral("Averaged amplitude (V)"));
    const ResponseTrace* last = nullptr;
    double from = 0;
    double to = 1;
    double top = 0.1;
    for (const ResponseTrace& r : responses) {
        if (r.filter != filter) continue;
        plot.add<QLineSeries>(QStringLiteral("Sweep %1").arg(r.sweep), r.points);
        if (!last) from = r.fromKHz;
        to = std::max(to, r.toKHz);
        top = largest(r.points, top);
        if (r.checked) last = &r;
    }
    plot.x->setLabelFormat(QStringLiteral("%d"));
    plot.y->setLabelFormat(QStringLiteral("%.2f"));
    plot.x->setRange(from, to);
    plot.x->applyNiceNumbers();
    plot.y->setRange(0, top * 1.1);
    plot.y->applyNiceNumbers();
    if (last && last->usable) {
        dashed(plot.add<QLineSeries>(
            QStringLiteral("0.707 of peak"),
            {{plot.x->min(), last->threshold}, {plot.x->max(), last->threshold}}));
        for (const auto& [name, kHz] : {std::pair{QStringLiteral("Lower edge"), last->lowerEdge},
                                        std::pair{QStringLiteral("Upper edge"), last->upperEdge}}) {
            if (!std::isfinite(kHz)) continue;
            dashed(plot.add<QLineSeries>(name, {{kHz, 0}, {kHz, last->peak}}));
        }
    }
    return plot.png();
}

}  // namespace kt
