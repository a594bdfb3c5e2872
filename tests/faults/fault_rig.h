#pragma once
// Faults from the field, injected into one page (or tool) at a time, and the one contract
// every run must end with: no crash, the port closed, the unit released where the line
// still works and the page releases it, the technician told the cause, and no file left
// half-written.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "database/sqlcipher_tuning_data.h"
#include "tests/support/wizard_rig.h"

namespace kt::test {

enum class Fault {
    None,                // the happy path: the contract holds there too
    Silent,              // the unit answers nothing
    Garbage,             // every reply replaced by meaningless bytes
    ShortReplies,        // every reply cut to its first byte
    Unplugged,           // the line is pulled out in the middle of an exchange
    UnitOutOfRange,      // the unit answers a value outside what it may answer
    DatabaseOutOfRange,  // the tuning database holds a value the unit cannot take
    LogUnwritable,       // log.txt cannot be written
    SettingsUnwritable,  // comms.ini / banks.ini cannot be written (or, for the tools, read)
    DatabaseMissing,     // no tuning database file
    WrongPassword,       // the tuning database with the wrong password
};

// Where the unit stands when the run is over.
enum class Release {
    Released,     // the last byte the unit received was RELEASE
    NotReleased,  // the unit is never released (no identity: it may be no unit)
    LineLost,     // the line went: nothing can be sent any more
    NoPort,       // the page never opened the unit's port
};

// Where the technician reads the cause.
enum class Told { Message, Label, Log };

struct Contract {
    Release release;
    Told told = Told::Message;
    QString cause;  // a piece of text that names the cause; empty: nothing to tell
    QString label;  // the label that shows it, for Told::Label
};
// The technician is told in a message box, in the log, on a label, or needs no telling.
inline Contract inMessage(Release release, QString cause) {
    return {release, Told::Message, std::move(cause), {}};
}
inline Contract inLog(Release release, QString cause) {
    return {release, Told::Log, std::move(cause), {}};
}
inline Contract onLabel(Release release, QString label, QString cause) {
    return {release, Told::Label, std::move(cause), std::move(label)};
}
inline Contract untold(Release release) {
    return {release, Told::Message, {}, {}};
}

// One row of a page's table: the fault, the page the run ends on, and the contract.
struct FaultCase {
    const char* name;
    Fault fault;
    PageId after;  // where the wizard stands before the technician closes the window
    Contract contract;
};

inline void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    return info.param.name;
}

inline constexpr int kUnitPort = 3;

// The simulated unit with the answer to one query replaced by fixed bytes (values the
// simulated hardware itself never produces).
class OverriddenAnswer : public sim::SimDevice {
  public:
    OverriddenAnswer(sim::SimUnit& unit, int query, std::string answer)
        : unit_(unit), query_(query), answer_(std::move(answer)) {}
    void opened(Ms now, const PortOptions& options) override { unit_.opened(now, options); }
    void closed(Ms now) override { unit_.closed(now); }
    void receive(std::uint8_t byte, Ms now) override;
    std::string collect(Ms now) override {
        return unit_.collect(now) + std::exchange(pending_, {});
    }
    bool unplugged() const override { return unit_.unplugged(); }

  private:
    sim::SimUnit& unit_;
    int query_;
    std::string answer_;
    std::string pending_;
    int valueBytesLeft_ = 0;
};

// The wizard on the simulated unit (COM3) with only the page under test built: every other
// page is an empty stand-in, so whatever the line shows afterwards is the page's own doing.
struct FaultRig {
    explicit FaultRig(PageId pageUnderTest);

    // The generic faults; page-specific ones (out-of-range values) the tests set themselves.
    void inject(Fault fault);
    // Pulls the line out once the unit has received this many bytes.
    void unplugAfter(long bytes) { rig.unit.faults().unplugAfterBytes = bytes; }

    // Shows the page under test.
    void show() { rig.show(page); }
    // The technician closes the window if the page is still up (its unload runs).
    void leave();
    // Keeps the page's label texts (Told::Label reads them after the page has gone).
    void keepLabels();
    bool onPage() const { return rig.wizard->currentId() == page && !rig.wizard->ended(); }

    // Checks the contract; `where` names the case in failures.
    void expectCleanEnd(const Contract& contract, const std::string& where);
    // The end of a table row: the wizard stands where the row says, then the technician
    // closes the window and the contract is checked.
    void expectEnd(const FaultCase& c);

    QString databasePath() const { return rig.folder() + QStringLiteral("/tavrinkt.db"); }
    // What the technician was told: the messages, the log's lines, or the label's text as the
    // page showed it when it was left.
    QStringList toldTexts(const Contract& contract) const;

    WizardRig rig;
    PageId page;
    std::map<QString, QString> labelsAtEnd;  // the page's labels when the technician left

  private:
    // Builds the wizard again on another tuning database (missing file, wrong password).
    void useDatabase(TuningData& data);
    void stubOtherPages();

    std::unique_ptr<SqlCipherTuningData> database_;
};

// The four parts of the contract, shared by the wizard's pages and the tools.
void expectPortClosed(sim::MemoryLink& link, const std::string& where);
void expectRelease(const sim::WireTrace& trace, Release release, const std::string& where);
void expectTold(const QStringList& told, const QString& cause, const std::string& where);
// Only whole files in `folder` (and below): no temporary files of an atomic replace, and
// each settings file, the installation report and the log's last line complete.
void expectNoPartialFiles(const QString& folder, const std::string& where);

// Where to pull the line: after every byte of a short exchange, or at points spread evenly
// over a long one; always after the first and before the last byte.
std::vector<long> unplugPoints(long bytesOfCleanRun, long most = 48);

// Runs a page once on a healthy line to count the bytes the unit receives, then again with
// the line pulled after each of unplugPoints. Every run must end cleanly and, unless the
// loss only cost the final RELEASE, tell the technician `lostLine` (empty: the page tells
// nothing, as detection).
void pullTheLineEverywhere(PageId page, const std::function<void(FaultRig&)>& setUp,
                           const std::function<void(FaultRig&)>& drive, const QString& lostLine);

// Makes a file path unwritable. The tests run as root, for whom a read-only folder is no
// obstacle, so a folder is put where the file should be.
void blockFile(const QString& path);
// Makes a folder unusable: a plain file stands where the folder should be.
void blockFolder(const QString& path);

// A customer at 200 kHz on channel 3 (procedure 111, up to 3 kW), the unit's filters and the
// database's tuned to match: where the tuning and commissioning start.
void at200kHz(FaultRig& f);

}  // namespace kt::test
