#pragma once
// Helpers shared by the self-test and tuning tests.

#include <QRegularExpression>
#include <QString>
#include <vector>

#include "pages/tuning/self_test_run.h"
#include "pages/tuning/tuning_view.h"
#include "sim/rf_model.h"
#include "tests/support/fake_tuning_data.h"
#include "tests/support/wizard_rig.h"

namespace kt::test {

// The log's messages in order. Unlike WizardRig::logMessages, a message may hold the line
// breaks of the data lines the unit sent.
inline std::vector<QString> logEntries(const WizardRig& rig) {
    static const QRegularExpression entry(QStringLiteral("\"(.*?)\",#[^#]*#\r\n"),
                                          QRegularExpression::DotMatchesEverythingOption);
    std::vector<QString> out;
    auto it = entry.globalMatch(rig.logText());
    while (it.hasNext()) out.push_back(it.next().captured(1));
    return out;
}

// Filters whose nominal tune pot is 100 in the middle of each band (a window of 81
// positions at 30, 100 and 200 kHz), for tests that follow a sweep position by position.
inline sim::RfModelConfig midBandFilters() {
    sim::RfModelConfig model;
    model.bands = {{39, 6.8, 2194}, {69, 3.3, 3580}, {139, 2.2, 7889}, {1000, 1.0, 14343}};
    return model;
}

// RFCONT rows that fit the simulated unit's filters: its ct and Rdenom per band, and the
// database Q the tests expect (8, 10, 12, 15 from LF to HF).
inline void matchSimulatedFilters(FakeTuningData& data, const sim::RfModelConfig& model = {}) {
    const char* names[] = {"LF", "LMF", "UMF", "HF"};
    const double q[] = {8, 10, 12, 15};
    for (std::size_t i = 0; i < 4 && i < model.bands.size(); ++i) {
        auto rows = data.rfcont.equal_range(names[i]);
        RfcontRecord row = rows.first != rows.second ? rows.first->second : RfcontRecord{};
        row.ct = model.bands[i].capacitanceNf;
        row.Rdenom = model.bands[i].rdenom;
        row.Qval = q[i];
        data.rfcont.erase(names[i]);
        data.rfcont.insert({names[i], row});
    }
}

// Everything a procedure tells its view, in order.
struct RecordingView : SelfTestView, TuningView {
    void WriteLog(const QString& line) override { log.push_back(line); }
    void progress(int value) override { progressValues.push_back(value); }
    void progress(double value) override { progressValues.push_back(value); }
    void passed() override { passedShown = true; }
    void message(const QString& text) override { messages.push_back(text); }
    void checked(int box) override { events.push_back(QStringLiteral("Check%1").arg(box)); }
    void sweepReading(int filter, int pot, int reading) override {
        sweeps.push_back({filter, pot, reading});
    }
    void responseChecked(int filter, const ResponseCheck& check, double, bool matched) override {
        checks.push_back({filter, check, matched});
    }

    struct SweepReading {
        int filter, pot, reading;
    };
    struct Check {
        int filter;
        ResponseCheck check;
        bool matched;
    };
    std::vector<QString> log;
    std::vector<double> progressValues;
    std::vector<QString> messages;
    std::vector<QString> events;
    std::vector<SweepReading> sweeps;
    std::vector<Check> checks;
    bool passedShown = false;

    int count(const QString& prefix) const {
        int n = 0;
        for (const QString& line : log) n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

}  // namespace kt::test
