/*
 * Serves tuning rows from memory in place of the database. Every call adds one to calls, and once
 * failWith is set it throws DatabaseError with that text. Otherwise rows come from the multimaps;
 * where several share a key, the last one in the map is what stays in the record. A key with no
 * row leaves the record as passed in, apart from the band name. typicalTuningData fills four bands
 * and gives every listed procedure the same jam row.
 */
#include "tests/support/fake_tuning_data.h"

namespace kt::test {

QStringList FakeTuningData::frequencyList() {
    ++calls;
    if (failWith) throw DatabaseError(QString::fromStdString(*failWith));
    return frequencies;
}

void FakeTuningData::getRFCONTvalues(int frequency, RfcontRecord& record) {
    ++calls;
    // The band name is set before the failure check, so even a failing call leaves it in the
    // record.
    record.FreqBand = bandName(frequency);
    if (failWith) throw DatabaseError(QString::fromStdString(*failWith));
    auto [begin, end] = rfcont.equal_range(record.FreqBand);
    for (auto it = begin; it != end; ++it) {
        // Copying a row would overwrite FreqBand with the row's own value, so the looked-up name
        // is put back.
        const std::string band = record.FreqBand;
        record = it->second;
        record.FreqBand = band;
    }
}

void FakeTuningData::getJamValues(int procedure, JamRecord& record) {
    ++calls;
    if (failWith) throw DatabaseError(QString::fromStdString(*failWith));
    auto [begin, end] = jam.equal_range(procedure);
    for (auto it = begin; it != end; ++it) record = it->second;
}

FakeTuningData typicalTuningData() {
    FakeTuningData data;
    // ct nF, Rdenom, Qval, NoTest, LoCWSig, HiCWSig, PulEcSig, GIGC, ct, RXPC, GM
    auto band = [](double ct, double rdenom, double q) {
        RfcontRecord r;
        r.Rdenom = rdenom;
        r.Qval = q;
        r.NoTest = 6;
        r.LoCWSig = 10;
        r.HiCWSig = 12;
        r.PulEcSig = 14;
        r.GIGC = 1;
        r.ct = ct;
        r.RXPC = 3;
        r.GM = 1.5;
        return r;
    };
    data.rfcont.insert({"LF", band(47, 10, 8)});
    data.rfcont.insert({"LMF", band(22, 10, 10)});
    data.rfcont.insert({"UMF", band(6.8, 10, 12)});
    data.rfcont.insert({"HF", band(2.2, 10, 15)});
    for (int procedure : {100, 101, 105, 106, 110, 111, 112, 113, 120, 121, 125, 126, 130, 131, 999}) {
        JamRecord j;
        j.E1IC = 1200;
        j.E2IC = 1400;
        j.TXIC = 256;
        j.C_CSW = 10;
        j.C_TVG = 20;
        j.C_RS = 5;
        j.C_RC = 30;
        j.C_DC = 40;
        j.C_BL = 8;
        j.J_PS = 2;
        j.J_PH1 = 16;
        j.J_PH2 = 18;
        j.J_E2PH1 = 20;
        j.J_E2PH2 = 22;
        j.J_RC = 24;
        j.S_E2G = 128;
        j.S_GG = 100;
        j.S_RG = 170;
        j.RXpCount = 3;
        j.GainMulti = 2;
        data.jam.insert({procedure, j});
    }
    return data;
}

}  // namespace kt::test
