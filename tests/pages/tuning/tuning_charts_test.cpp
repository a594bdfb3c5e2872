// The tuning page's charts read well: sensible empty axes, the two filters told apart, nothing
// of a legend cut off, each response sweep on its own scale.

#include "charts/tuning_charts.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

using namespace kt;

namespace {

QValueAxis* voltsAxis(const TuningCharts& plots) {
    const auto axes = plots.responseView()->chart()->axes(Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

QStringList visibleLegend(QChartView* view) {
    QStringList names;
    for (QLegendMarker* marker : view->chart()->legend()->markers())
        if (marker->isVisible()) names << marker->label();
    return names;
}

}  // namespace

TEST(TuningCharts, EmptyChartsShowTheFrequencyToComeOnALogarithmicAxis) {
    TuningCharts plots;
    plots.showFrequency(200);
    EXPECT_EQ(plots.frequencyLabels(), (QStringList{"100", "150", "200", "300", "400"}));
    plots.showFrequency(50);
    EXPECT_EQ(plots.frequencyLabels(), (QStringList{"25", "37.5", "50", "75", "100"}));
    // A response check spans half to twice the frequency: the same labels.
    plots.responseStarted(1, 1, 100, 400);
    EXPECT_EQ(plots.frequencyLabels(), (QStringList{"100", "150", "200", "300", "400"}));
}

TEST(TuningCharts, TheFiltersAreToldApartWhereTheirCurvesCoincide) {
    TuningCharts plots;
    plots.show();
    const QPen one = plots.sweepCurve(1)->pen();
    const QPen two = plots.sweepCurve(2)->pen();
    EXPECT_NE(one.style(), two.style());
    EXPECT_NE(one.color(), two.color());
    EXPECT_NE(plots.bestMarker(1)->markerShape(), plots.bestMarker(2)->markerShape());
    EXPECT_EQ(plots.bestMarker(1)->color(), one.color());
    EXPECT_EQ(plots.bestMarker(2)->color(), two.color());
    EXPECT_EQ(visibleLegend(plots.sweepView()), (QStringList{"Filter 1", "Filter 2"}));
    EXPECT_EQ(visibleLegend(plots.responseView()),
              (QStringList{"Response", "0.707 of peak", "Band edges"}));
}

// At the smallest size the page gives them, each legend has room for all its entries, and the
// titles are short; the long words go in the wrapping line under each chart.
TEST(TuningCharts, NothingIsCutOffAtTheSmallestSize) {
    TuningCharts plots;
    plots.sweepStarted(2, 127, 47);
    plots.bestPot(2, 88, 3006);
    plots.responseStarted(2, 2, 100, 400);
    plots.responseChecked({1.8, 200, 1.27, 193, 207, 14.64, true}, 15, true);
    plots.resize(plots.minimumSizeHint());
    plots.show();
    for (QChartView* view : {plots.sweepView(), plots.responseView()}) {
        QChart* chart = view->chart();
        QLegend* legend = chart->legend();
        EXPECT_LE(legend->effectiveSizeHint(Qt::PreferredSize).width(),
                  legend->geometry().width() + 0.5)
            << view->objectName().toStdString();
        EXPECT_LE(QFontMetricsF(chart->titleFont()).horizontalAdvance(chart->title()),
                  chart->plotArea().width())
            << chart->title().toStdString();
        // An axis title longer than its side of the plot would be cut ("RF amplitude re...").
        for (QAbstractAxis* axis : chart->axes()) {
            if (!axis->isVisible() || axis->titleText().isEmpty()) continue;
            const qreal side = axis->orientation() == Qt::Vertical ? chart->plotArea().height()
                                                                   : chart->plotArea().width();
            EXPECT_LE(QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()), side)
                << axis->titleText().toStdString();
        }
    }
    EXPECT_EQ(plots.sweepResult(), "Filter 2: best pot 88 (reading 3006)");
    EXPECT_EQ(plots.responseResult(),
              "Filter 2, sweep 2: Q 14.64, database Q 15 (13.5 to 16.5): matched");
}

TEST(TuningCharts, EachResponseSweepHasItsOwnScale) {
    TuningCharts plots;
    plots.responseStarted(1, 1, 100, 400);
    plots.responsePoint({150, 9.0});  // a stray reading
    ASSERT_GE(voltsAxis(plots)->max(), 9.0);
    plots.responseStarted(1, 2, 100, 400);
    EXPECT_EQ(voltsAxis(plots)->max(), 2.5);
    EXPECT_EQ(plots.responseCurve()->count(), 0);
}
