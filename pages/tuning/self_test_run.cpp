#include "pages/tuning/self_test_run.h"

#include <optional>

#include "link/commands.h"
#include "link/exchanges.h"
#include "link/numbers.h"
#include "link/stopping.h"
#include "pages/tuning/register_load.h"

namespace kt {

double supplyVolts(int reading) {
    return reading * 5.5 / 4096;
}

double inputCurrentMilliamps(double v1, double v2) {
    return (v1 - v2) / 0.33 * 1000;
}

double temperatureCelsius(int reading) {
    return reading * 0.172 - 278;
}

double vccVolts(int reading) {
    return reading / 4095.0 * 5;
}

QString currentLine(double v1, double v2) {
    return formatDecimals(inputCurrentMilliamps(v1, v2), 3) + QStringLiteral(" mA and V1=") +
           formatDecimals(v1, 2) + QStringLiteral(" V2=") + formatDecimals(v2, 2);
}

QString temperatureLine(int reading) {
    return formatDecimals(temperatureCelsius(reading), 3) + QStringLiteral(" C");
}

QString vccLine(int reading) {
    return formatDecimals(vccVolts(reading), 3) + QStringLiteral(" V");
}

namespace {

// One measurement command: its reply as a reading, or the raw reply when it is none.
struct Measurement {
    std::optional<int> reading;
    QString raw;
};

class Measurer {
  public:
    Measurer(Link& link, SelfTestView& view, SelfTestMeasurements& measured)
        : link_(link), view_(view), measured_(measured) {}

    Measurement measure(cmd::Code command) {
        link_.stopPoint();
        const Reply reply = ask(link_, command, 50);
        const std::optional<int> reading = replyWord(reply);
        if (reading) answered_ = true;
        if (!reply.empty()) replied_ = true;
        if (!reading) ++measured_.unreadable;
        return {reading, QString::fromStdString(describeReply(reply))};
    }

    // A reply that is no reading is not taken apart: the cycle is skipped and the raw reply
    // goes to the log for the service engineer.
    void skipped(const QString& raw) {
        view_.WriteLog(QStringLiteral("Measurement skipped, no readable reply: ") + raw);
    }

    bool answered() const { return answered_; }
    bool replied() const { return replied_; }
    SelfTestMeasurements& measured() { return measured_; }

  private:
    Link& link_;
    SelfTestView& view_;
    SelfTestMeasurements& measured_;
    bool answered_ = false;
    bool replied_ = false;
};

void captureRunningOutput(Link& link, SelfTestView& view, int& progress) {
    link.SendByte(cmd::RELEASE);
    link.Delay(100);
    for (int read = 0; read < 10; ++read) {
        link.stopPoint();
        const Reply reply = link.ReadReply();
        link.Delay(50);
        view.WriteLog(replyAsText(reply));
        progress += 5;
        view.progress(progress);
    }
}

void haltOutputAndSetUpForMeasuring(Link& link, SelfTestView& view) {
    attentionUnread(link, 100);
    link.stopPoint();
    setRegister(link, cmd::SET_RF_CONTROL, 2, 2);
    link.SendByte(cmd::LOAD_CONTROLS);
    link.Delay(20);
    attention(link, 100);  // what the unit sent before it stopped is thrown away
    link.Delay(20);
    view.progress(60);
    link.ReadReply();
}

void measureCurrent(Measurer& measurer, SelfTestView& view) {
    view.WriteLog(QStringLiteral("[Input Current ,V1,V2 values]"));
    for (int cycle = 0; cycle < 10; ++cycle) {
        const Measurement v1 = measurer.measure(cmd::GET_V1);
        const Measurement v2 = measurer.measure(cmd::GET_V2);
        if (v1.reading && v2.reading) {
            const double volts1 = supplyVolts(*v1.reading);
            const double volts2 = supplyVolts(*v2.reading);
            view.WriteLog(currentLine(volts1, volts2));
            SelfTestMeasurements& measured = measurer.measured();
            measured.v1Volts.push_back(volts1);
            measured.v2Volts.push_back(volts2);
            measured.currentMilliamps.push_back(inputCurrentMilliamps(volts1, volts2));
        } else {
            measurer.skipped(QStringLiteral("V1=") + v1.raw + QStringLiteral(" V2=") + v2.raw);
        }
    }
}

// One quantity measured `cycles` times: each reading logged as `line` words it and kept in
// `values` converted by `convert`.
struct Quantity {
    QString heading;
    cmd::Code command;
    int cycles;
    QString (*line)(int);
    double (*convert)(int);
    std::vector<double> SelfTestMeasurements::*values;
};

void measureRepeatedly(Measurer& measurer, SelfTestView& view, const Quantity& q) {
    view.WriteLog(q.heading);
    for (int cycle = 0; cycle < q.cycles; ++cycle) {
        const Measurement m = measurer.measure(q.command);
        if (m.reading) {
            view.WriteLog(q.line(*m.reading));
            (measurer.measured().*q.values).push_back(q.convert(*m.reading));
        } else {
            measurer.skipped(m.raw);
        }
    }
}

// Stops only between whole steps: after the register load, a read of the running output
// or a measurement.
SelfTestResult selfTest(Link& link, const JamRecord& jam, const TuningRegisters& tuning,
                        SelfTestView& view, SelfTestMeasurements& measured) {
    view.WriteLog(loadJamValues2Flash(link, LoadForm::SelfTest, jam, tuning));
    int progress = 10;
    view.progress(progress);

    captureRunningOutput(link, view, progress);
    haltOutputAndSetUpForMeasuring(link, view);

    Measurer measurer(link, view, measured);
    measureCurrent(measurer, view);
    view.progress(70);
    measureRepeatedly(measurer, view,
                      {QStringLiteral("[Temparature value]"), cmd::GET_TEMPERATURE, 10,
                       temperatureLine, temperatureCelsius,
                       &SelfTestMeasurements::temperatureCelsius});
    view.progress(80);
    measureRepeatedly(measurer, view,
                      {QStringLiteral("[Vcc value]"), cmd::GET_VCC, 11, vccLine, vccVolts,
                       &SelfTestMeasurements::vccVolts});

    // A unit that gave no reading has not passed anything.
    if (!measurer.answered()) {
        return measurer.replied() ? SelfTestResult::NoReading : SelfTestResult::NoAnswer;
    }

    view.progress(100);
    view.passed();
    link.Delay(50);
    return SelfTestResult::Passed;
}

}  // namespace

SelfTestResult tuneandselftest(Link& link, const JamRecord& jam, const TuningRegisters& tuning,
                               SelfTestView& view, SelfTestMeasurements& measured) {
    // What a close does: the test stops after a register load, a read of the running output
    // or a measurement; nothing is stored, and the page's unload lets go of the unit.
    StoppableWork test(link, QStringLiteral("Self test"),
                       [&view](const QString& line) { view.WriteLog(line); });
    return test.run([&] { return selfTest(link, jam, tuning, view, measured); });
}

}  // namespace kt
