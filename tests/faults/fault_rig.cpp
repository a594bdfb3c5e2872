/*
 * Builds the wizard around a simulated unit on port 3, injects field faults into it and checks how
 * each run ends. A FaultRig registers the page under test and puts empty pages in place of the
 * other eight. inject() then sets unit faults, turns files into folders, or rebuilds the wizard on
 * another database. After the page is driven, expectEnd() records the labels, closes the window
 * and checks four things: the port is closed, the unit is released as required, the cause was
 * told, and only whole files are left in the folder. pullTheLineEverywhere() repeats one page with
 * the line pulled at spread byte counts.
 */
#include "tests/faults/fault_rig.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <set>

#include "link/commands.h"
#include "tests/pages/tuning/tuning_test_support.h"
#include "wizard_program/page_table.h"

namespace kt::test {

namespace {
// Files the cases put where a folder should be: stand-ins, not files the programs wrote.
std::set<QString>& blockers() {
    static std::set<QString> paths;
    return paths;
}
}  // namespace

void OverriddenAnswer::receive(std::uint8_t byte, Ms now) {
    // Value bytes of the previous command go straight to the unit, so a value that happens to
    // equal query_ is never taken for the query.
    if (valueBytesLeft_ > 0) {
        --valueBytesLeft_;
    } else if (!unit_.released()) {
        // The query byte is swallowed and the fixed answer is queued; collect() returns it after
        // whatever the real unit has to say. Once the unit is released, bytes pass through
        // unparsed.
        if (byte == query_) {
            pending_ += answer_;
            return;
        }
        valueBytesLeft_ = cmd::valueBytesAfter(byte);
    }
    unit_.receive(byte, now);
}

FaultRig::FaultRig(PageId pageUnderTest) : page(pageUnderTest) {
    rig.ports.attach(kUnitPort, rig.unit);
    rig.wizard->state().DevicePort = kUnitPort;
    stubOtherPages();
}

void FaultRig::stubOtherPages() {
    for (PageId id : {PageId::Splash, PageId::Form1, PageId::Form2, PageId::Form3, PageId::Form4,
                      PageId::Form5, PageId::Form6, PageId::Form7, PageId::Form8}) {
        // The page under test is the only one left unregistered here; its real construction is
        // assumed to come from elsewhere, as in useDatabase().
        if (id != page) rig.wizard->registerPage(id, [](Wizard& w) { return new Page(w); });
    }
}

void FaultRig::useDatabase(TuningData& data) {
    // Settings and state are copied out before the reset, because both live in the wizard that is
    // about to be destroyed.
    const AppSettings settings = rig.wizard->env().settings;
    const ProgramState state = rig.wizard->state();
    rig.wizard.reset();  // first: the old wizard unhooks the log's failure warning
    rig.wizard = std::make_unique<Wizard>(Environment{rig.clock,
                                                      rig.runner,
                                                      rig.messages,
                                                      *rig.log,
                                                      data,
                                                      rig.folder(),
                                                      rig.folder(),
                                                      settings,
                                                      2,
                                                      {}});
    // Restoring the state keeps the setup the test made before inject(), such as the channel or
    // the frequency.
    rig.wizard->state() = state;
    registerPages(*rig.wizard);
    stubOtherPages();
}

void FaultRig::inject(Fault fault) {
    sim::UnitFaults& unit = rig.unit.faults();
    switch (fault) {
        case Fault::Silent:
            unit.silent = true;
            break;
        case Fault::Garbage:
            unit.garbage = true;
            break;
        case Fault::ShortReplies:
            unit.shortReplies = true;
            break;
        case Fault::LogUnwritable:
            blockFile(rig.log->path());
            break;
        case Fault::SettingsUnwritable:
            blockFile(rig.folder() + QStringLiteral("/comms.ini"));
            break;
        case Fault::DatabaseMissing:
            // The rig folder's database path is opened with the right password; the fault is that
            // no file is there. database_ is a member so the data outlives the rebuilt wizard.
            database_ = std::make_unique<SqlCipherTuningData>(
                databasePath(), rig.wizard->env().settings.databasePassword);
            useDatabase(*database_);
            break;
        case Fault::WrongPassword:
            database_ = std::make_unique<SqlCipherTuningData>(QStringLiteral(KT_INSTALLED_DB),
                                                              QStringLiteral("not the password"));
            useDatabase(*database_);
            break;
        case Fault::None:
        case Fault::Unplugged:
        case Fault::UnitOutOfRange:
        case Fault::DatabaseOutOfRange:
            break;  // where and what depends on the page
    }
}

void FaultRig::keepLabels() {
    // Later texts overwrite earlier ones under the same objectName. With no page up, the map is
    // left as it was.
    if (Page* current = rig.page()) {
        for (QLabel* label : current->findChildren<QLabel*>()) {
            labelsAtEnd[label->objectName()] = label->text();
        }
    }
}

void FaultRig::leave() {
    if (!onPage()) return;
    // The labels are copied before the close, because Told::Label reads them after the page is
    // gone.
    keepLabels();
    rig.page()->close();
}

void FaultRig::expectCleanEnd(const Contract& contract, const std::string& where) {
    // Work posted from other threads, such as the log's failure warning, is handled before
    // anything is checked.
    rig.settle();
    expectPortClosed(rig.link, where);
    expectRelease(rig.link.trace(), contract.release, where);
    if (contract.release == Release::LineLost) {
        EXPECT_TRUE(rig.unit.unplugged()) << where << ": the line was never pulled";
    }
    // An empty cause means nothing needs telling, so no text is checked at all.
    if (!contract.cause.isEmpty()) expectTold(toldTexts(contract), contract.cause, where);
    expectNoPartialFiles(rig.folder(), where);
}

void FaultRig::expectEnd(const FaultCase& c) {
    // The page is checked before leave(), because closing the window moves the wizard on.
    EXPECT_EQ(rig.wizard->currentId(), c.after) << c.name;
    leave();
    expectCleanEnd(c.contract, c.name);
}

QStringList FaultRig::toldTexts(const Contract& contract) const {
    switch (contract.told) {
        case Told::Message: {
            QStringList texts;
            for (const QString& text : rig.messages.texts()) texts << text;
            return texts;
        }
        case Told::Log: {
            QStringList lines;
            for (const QString& line : rig.logMessages()) lines << line;
            return lines;
        }
        case Told::Label: {
            const auto label = labelsAtEnd.find(contract.label);
            // If the label is missing, the list is empty, so expectTold() fails and names nothing
            // that was told.
            return label == labelsAtEnd.end() ? QStringList() : QStringList{label->second};
        }
    }
    return {};
}

void expectPortClosed(sim::MemoryLink& link, const std::string& where) {
    EXPECT_FALSE(link.isOpen()) << where << ": the port was left open";
    // Opens and closes are counted across the whole trace, so any unpaired open or close leaves a
    // nonzero count even when the link is shut now.
    int open = 0;
    for (const sim::WireEvent& event : link.trace().events()) {
        if (event.kind == sim::WireEvent::Kind::Open) ++open;
        if (event.kind == sim::WireEvent::Kind::Close) --open;
    }
    EXPECT_EQ(open, 0) << where << ": opens and closes do not pair up";
}

void expectRelease(const sim::WireTrace& trace, Release release, const std::string& where) {
    std::vector<int> toUnit;
    bool opened = false;
    for (const sim::WireEvent& event : trace.events()) {
        // Only traffic on the unit's port counts; bytes to the GPS port do not decide the release.
        if (event.port != kUnitPort) continue;
        if (event.kind == sim::WireEvent::Kind::Open) opened = true;
        if (event.kind == sim::WireEvent::Kind::Byte) toUnit.push_back(event.value);
    }
    const bool everReleased =
        std::find(toUnit.begin(), toUnit.end(), int{cmd::RELEASE}) != toUnit.end();
    switch (release) {
        case Release::Released:
            // An ASSERT here ends only expectRelease(); the caller carries on with its remaining
            // checks.
            ASSERT_FALSE(toUnit.empty()) << where << ": nothing was sent to the unit";
            // Released requires RELEASE to be the very last byte, not just present, so commands
            // sent after a release fail the case.
            EXPECT_EQ(toUnit.back(), cmd::RELEASE)
                << where << ": the unit was left held; last bytes " << trace.bytesText();
            break;
        case Release::NotReleased:
            EXPECT_FALSE(everReleased) << where << ": " << trace.bytesText();
            break;
        case Release::LineLost:
            break;  // nothing goes out on a lost line
        case Release::NoPort:
            EXPECT_FALSE(opened) << where << ": the unit's port was opened";
            break;
    }
}

void expectTold(const QStringList& told, const QString& cause, const std::string& where) {
    // A plain substring match: any one told text that contains the cause is enough.
    const bool named = std::any_of(told.begin(), told.end(),
                                   [&](const QString& text) { return text.contains(cause); });
    EXPECT_TRUE(named) << where << ": nothing told the technician \"" << cause.toStdString()
                       << "\"; told: \"" << told.join(QStringLiteral("\" | \"")).toStdString()
                       << "\"";
}

void expectNoPartialFiles(const QString& folder, const std::string& where) {
    // A whole comms.ini is one line, for example " 1   3 \r\n", and a whole banks.ini is one
    // number, for example " 2 \r\n". A truncated write does not match either pattern.
    static const QRegularExpression commsIni(QStringLiteral("^ \\d+   \\d+ \r\n$"));
    static const QRegularExpression banksIni(QStringLiteral("^ \\d+ \r\n$"));
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (blockers().count(path) > 0) continue;
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << where << ": " << path.toStdString();
        const QString content = QString::fromLatin1(file.readAll());
        const std::string shown =
            where + ": " + path.toStdString() + " holds \"" + content.left(60).toStdString() + "\"";
        if (name == QStringLiteral("comms.ini")) {
            EXPECT_TRUE(commsIni.match(content).hasMatch()) << shown;
        } else if (name == QStringLiteral("banks.ini")) {
            EXPECT_TRUE(banksIni.match(content).hasMatch()) << shown;
        } else if (name == QStringLiteral("log.txt")) {
            EXPECT_TRUE(content.isEmpty() || content.endsWith(QStringLiteral("#\r\n"))) << shown;
        } else if (name.startsWith(QStringLiteral("report-")) &&
                   name.endsWith(QStringLiteral(".html"))) {
            EXPECT_TRUE(content.endsWith(QStringLiteral("</html>\n"))) << shown;
        } else {
            // Any other name fails, which includes temporary files left by an interrupted atomic
            // replace.
            ADD_FAILURE() << where << ": a file nobody should have left: " << path.toStdString();
        }
    }
}

// Example: a 10-byte run with most 48 gives last 9 and stride 1, so the points are 0 through 9. A
// 1000-byte run gives stride 999/48 = 20, so the points are 0, 20, …, 980 and then 999. A run of
// zero bytes gives no points.
std::vector<long> unplugPoints(long bytesOfCleanRun, long most) {
    std::vector<long> points;
    const long last = bytesOfCleanRun - 1;
    const long stride = std::max(1L, last / most);
    for (long n = 0; n < last; n += stride) points.push_back(n);
    if (last >= 0) points.push_back(last);
    return points;
}

void pullTheLineEverywhere(PageId page, const std::function<void(FaultRig&)>& setUp,
                           const std::function<void(FaultRig&)>& drive, const QString& lostLine) {
    // The healthy run both counts the bytes the unit receives and shows whether the final byte on
    // the wire is RELEASE.
    FaultRig clean(page);
    setUp(clean);
    drive(clean);
    clean.leave();
    const long total = clean.rig.unit.bytesReceived();
    const std::vector<int> bytes = clean.rig.link.trace().bytes();
    const bool endsWithRelease = !bytes.empty() && bytes.back() == cmd::RELEASE;
    ASSERT_GT(total, 0) << "the page sent nothing on a healthy line";

    for (long n : unplugPoints(total)) {
        FaultRig f(page);
        setUp(f);
        f.unplugAfter(n);
        drive(f);
        f.leave();
        // Pulled after total-1 bytes, only the final RELEASE is lost; the page has nothing left to
        // report, so no message is expected.
        const bool onlyReleaseLost = endsWithRelease && n == total - 1;
        const Contract contract = lostLine.isEmpty() || onlyReleaseLost
                                      ? untold(Release::LineLost)
                                      : inMessage(Release::LineLost, lostLine);
        f.expectCleanEnd(contract, "line pulled after " + std::to_string(n) + " of " +
                                       std::to_string(total) + " bytes");
    }
}

void blockFile(const QString& path) {
    // A folder at the file's path makes opening it for writing fail even for root.
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

void blockFolder(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    blockers().insert(QFileInfo(path).absoluteFilePath());
}

void at200kHz(FaultRig& f) {
    ProgramState& s = f.rig.wizard->state();
    s.EchoFrequency = 200;
    s.SelectedChannel = 2;
    s.ProcedureNo = 111;
    s.PowerCode = 2;
    // The unit's filters and the database's records are set to the same mid-band values, so tuning
    // starts from a matched pair.
    f.rig.unit.config().rf = midBandFilters();
    matchSimulatedFilters(f.rig.tuning, midBandFilters());
}

}  // namespace kt::test
