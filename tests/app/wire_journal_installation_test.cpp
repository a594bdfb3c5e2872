// The wire journal of a whole installation in virtual time: what it records is exactly what
// crossed the in-memory line, kt-journal --check finds nothing wrong in it, and a journal
// that cannot be written costs one warning and nothing else.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "link/commands.h"
#include "link/wire_journal.h"
#include "link/wire_journal_reader.h"
#include "tests/support/virtual_installation.h"
#include "tests/support/wizard_rig.h"
#include "tools/journal/journal_check.h"

using namespace kt;
using kt::test::VirtualInstallation;

namespace {

QStringList journalLines(const QString& folder) {
    QFile file(folder + "/wire.log");
    if (!file.open(QIODevice::ReadOnly)) return {"<missing>"};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The sends, reads and closes as the journal writes them, built from the wire trace.
QStringList traceLines(const sim::WireTrace& trace) {
    QStringList lines;
    for (const sim::WireEvent& event : trace.events()) {
        const QString at = QString::number(event.at.count());
        switch (event.kind) {
            case sim::WireEvent::Kind::Byte:
                lines << at + " send " + QString::number(event.value);
                break;
            case sim::WireEvent::Kind::Read: {
                QString line = at + " read";
                if (event.reply.empty()) line += " none";
                for (const char c : event.reply)
                    line += ' ' + QString::number(static_cast<unsigned char>(c));
                lines << line;
                break;
            }
            case sim::WireEvent::Kind::Close:
                lines << at + " close COM" + QString::number(event.port);
                break;
            case sim::WireEvent::Kind::Open:
                break;
        }
    }
    return lines;
}

QStringList withEvents(const QStringList& lines, const QStringList& events) {
    QStringList kept;
    for (const QString& line : lines) {
        if (events.contains(line.section(' ', 1, 1))) kept << line;
    }
    return kept;
}

}  // namespace

TEST(WireJournalInstallation, RecordsExactlyWhatCrossedTheLineWithThePagesBetween) {
    QTemporaryDir dir;
    QStringList fromTrace;
    {
        VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), dir.path(), true);
        ASSERT_TRUE(installation.run(Ms(3600 * 1000)));
        fromTrace = traceLines(installation.trace());
    }
    const QStringList lines = journalLines(dir.path());
    ASSERT_GT(fromTrace.size(), 1000);
    EXPECT_EQ(withEvents(lines, {"send", "read", "close"}), fromTrace);

    QStringList pages;
    for (const QString& line : withEvents(lines, {"page"})) pages << line.section(' ', 2);
    EXPECT_EQ(pages, QStringList({"frmSplash", "Form1", "Form2", "Form3", "Form4", "Form5", "Form6",
                                  "Form7", "Form8"}));
    EXPECT_EQ(lines.last().section(' ', 1), "end");
    EXPECT_FALSE(withEvents(lines, {"pause"}).isEmpty());

    // What kt-journal --check would print: nothing.
    std::vector<std::string> findings;
    const std::string journal = lines.join('\n').toStdString();
    for (const journal::Finding& finding : journal::checkJournal(readWireJournal(journal)))
        findings.push_back(journal::findingLine(finding));
    EXPECT_EQ(findings, std::vector<std::string>{});
}

TEST(WireJournalInstallation, AJournalThatCannotBeWrittenIsToldOnceAndTheInstallationCompletes) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("wire.log"));  // a folder where the file should be
    VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), dir.path(), true);
    ASSERT_TRUE(installation.run(Ms(3600 * 1000)));
    int warnings = 0;
    for (const QString& message : installation.messages()) {
        if (message.contains("The wire journal")) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(installation.unit().stored().calibrated[0], 1);
}

// The channel page's SETTINGS leaves the unit in command mode for the pages after it. The
// wizard closed on the customer-settings page then lets go of the unit as the program ends:
// the unit runs again, and kt-journal --check finds nothing wrong in the run.
TEST(WireJournalInstallation, ClosedAfterTheChannelPageTheUnitIsLetGo) {
    test::WizardRig rig;
    rig.unit.storedForSetup().frequency[0] = 200;  // a configured channel: SETTINGS leads to Form6
    rig.unit.powerCycle();
    rig.ports.attach(3, rig.unit);
    {
        WireJournal journal(wireJournalPath(rig.folder()), rig.clock);
        journal.programStarted(QStringLiteral("TavrinKT"), QStringLiteral("serial ports"));
        rig.link.setJournal(&journal);
        rig.wizard->env().journal = &journal;
        rig.show(PageId::Form3);
        rig.advance(Ms(2000));
        rig.press(QStringLiteral("Command3"));
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form4);
        rig.advance(Ms(100));
        const std::size_t settingsStart = rig.link.trace().size();
        rig.press(QStringLiteral("Command1"));  // SETTINGS of channel 1
        ASSERT_EQ(rig.wizard->currentId(), PageId::Form6);
        EXPECT_EQ(rig.link.trace().since(settingsStart).bytes().back(), cmd::APPLY_CHANNEL);
        EXPECT_FALSE(rig.unit.released());

        const std::size_t closeStart = rig.link.trace().size();
        rig.page()->close();
        ASSERT_TRUE(rig.wizard->ended());
        EXPECT_EQ(rig.link.trace().since(closeStart).bytesText(), "33");
        rig.link.setJournal(nullptr);
        rig.wizard->env().journal = nullptr;
    }
    EXPECT_TRUE(rig.unit.released());
    EXPECT_EQ(rig.unit.working().activeChannel, 0);
    EXPECT_FALSE(rig.link.isOpen());

    const QStringList lines = journalLines(rig.folder());
    std::vector<std::string> findings;
    const std::string journal = lines.join('\n').toStdString();
    for (const journal::Finding& finding : journal::checkJournal(readWireJournal(journal)))
        findings.push_back(journal::findingLine(finding));
    EXPECT_EQ(findings, std::vector<std::string>{});
}
