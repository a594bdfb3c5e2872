/*
 * Tests of the support bundle built from a data folder. SetUp fills one temporary folder with a
 * log, two wire journals, the ini files, a report, a database and an unrelated file, and describes
 * them through SupportSources; bundle() writes the zip into a second folder with writeSupportFile
 * and reads it back as a name-to-content map. The tests check which files go in and which stay
 * out, that password values are masked, what about.txt lists, and how saveSupportFile reports
 * success, cancellation and failure to a MessageSink. Each test may change `sources` or the files
 * after SetUp and before it calls bundle().
 */
#include "frame/support_file.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "frame/help_window.h"
#include "tests/support/marked_translation.h"

using namespace kt;

namespace {

// The password written into the ini file; no file of the zip may contain it, whether it comes from
// the live line or the commented-out one.
const QByteArray kSecret = "S3cr3t-PW";
// One stable device path shared by the port map's COM5 entry and the adapter's stable name, so
// about.txt can show the adapter with its mapped port.
const QString kStable = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A601XYZ-if00-port0";

// The zip read back: file name to content.
std::map<QString, QByteArray> readZip(const QString& path) {
    // A std::map keeps the names sorted by QString comparison, so tests can compare the whole name
    // list in a fixed order whatever order the zip stores its entries in.
    std::map<QString, QByteArray> files;
    archive* zip = archive_read_new();
    archive_read_support_format_zip(zip);
    // A zip that cannot be opened yields an empty map, so a later files.at(...) fails the test
    // instead of reading garbage.
    if (archive_read_open_filename(zip, QFile::encodeName(path).constData(), 1 << 14) ==
        ARCHIVE_OK) {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(zip, &entry) == ARCHIVE_OK) {
            // The buffer is sized from the entry's header and filled by one read; a repeated entry
            // name would keep the later content.
            QByteArray content(static_cast<qsizetype>(archive_entry_size(entry)), '\0');
            archive_read_data(zip, content.data(), static_cast<size_t>(content.size()));
            files[QString::fromUtf8(archive_entry_pathname(entry))] = content;
        }
    }
    // Freed on both paths, whether or not the open succeeded.
    archive_read_free(zip);
    return files;
}

// Keeps the text of every shown message, drops the titles and answers yes to every question, so
// tests can count and inspect what the user would have been told.
struct RecordedMessages : MessageSink {
    void show(const QString&, const QString& text) override { shown.push_back(text); }
    bool ask(const QString&, const QString&) override { return true; }
    std::vector<QString> shown;
};

struct SupportFile : ::testing::Test {
    void SetUp() override {
        write("log.txt", "\"Serial No of KT is KT080421\",#2026-12-13 20:00:00#\r\n");
        write("wire.log", "journal now\n");
        write("wire.1.log", "journal before\n");
        write("comms.ini", "[COMMS]\r\nGPS=1\r\n");
        write("banks.ini", "[BANKS]\r\nSystemType=4\r\n");
        write("report-KT0421-2026-12-13-2000.html", "<html>report</html>");
        // A live password line and a commented-out one with another value: both must be masked,
        // while the [ports] line passes through unchanged.
        write("tavrinkt.ini", "[ports]\r\nCOM5=" + kStable.toUtf8() +
                                  "\r\n[database]\r\npassword = " + kSecret +
                                  "\r\n; Password=" + kSecret + "-old\r\n");
        write("tavrinkt.db", "encrypted pages");
        // Must stay out of the bundle, as the database must.
        write("unrelated.txt", "not for support");
        SerialAdapter ftdi{"/dev/ttyUSB0", "ttyUSB0", "FT232R USB UART", "FTDI",
                           0x0403,         0x6001,    "A601XYZ",         kStable};
        // In order: program name and its description, the data folder, the ini and database files,
        // a port map from COM5 to the stable path with a fixed one-adapter list, and a journal
        // check.
        sources = {"TavrinKT50ms",
                   "TavrinKT50ms: 50-ms settle in the amplitude reading",
                   dir.path(),
                   dir.filePath("tavrinkt.ini"),
                   dir.filePath("tavrinkt.db"),
                   PortMap({{5, kStable}}, [ftdi] { return AdapterList{ftdi}; }),
                   [](const QString& journal) {
                       // Names the journal it was given, so wire-check.txt shows that only
                       // wire.log is checked, not wire.1.log.
                       return "checked " + QFileInfo(journal).fileName() + "\n";
                   }};
    }
    // Overwrites any earlier content, so a test can replace a file SetUp made before bundling.
    void write(const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::map<QString, QByteArray> bundle() {
        const QString zip = out.filePath("support.zip");
        // An empty string is writeSupportFile's success result; any text is an error message.
        EXPECT_EQ(writeSupportFile(sources, zip), "");
        return readZip(zip);
    }

    // Zips go into `out` so that the bundle is never written into the folder it collects.
    QTemporaryDir dir, out;
    SupportSources sources;
};

}  // namespace

TEST_F(SupportFile, HoldsTheFilesSupportNeeds) {
    const auto files = bundle();
    std::vector<QString> names;
    for (const auto& [name, content] : files) names.push_back(name);
    EXPECT_EQ(names, (std::vector<QString>{"about.txt", "banks.ini", "comms.ini", "log.txt",
                                           "report-KT0421-2026-12-13-2000.html", "tavrinkt.ini",
                                           "wire-check.txt", "wire.1.log", "wire.log"}));
    for (const char* name : {"log.txt", "wire.log", "wire.1.log", "comms.ini", "banks.ini",
                             "report-KT0421-2026-12-13-2000.html"}) {
        QFile original(dir.filePath(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(files.at(name), original.readAll()) << name;
    }
    EXPECT_EQ(files.at("wire-check.txt"), "checked wire.log\n");
    // Masking replaces only the value: the key, its spacing, the comment marker and the line
    // ending stay.
    EXPECT_EQ(files.at("tavrinkt.ini"),
              "[ports]\r\nCOM5=" + kStable.toUtf8() +
                  "\r\n[database]\r\npassword = ***\r\n; Password=***\r\n");
}

// Saved while the wizard runs: the installation so far beside the report files as they are.
TEST_F(SupportFile, HoldsTheInstallationSoFarWhileTheWizardRuns) {
    // Set only while the wizard runs; its HTML goes into the zip under kInstallationSoFarFile.
    sources.installationSoFar = [] { return QString("<html>unit KT0421, tuning not run</html>"); };
    const auto files = bundle();
    ASSERT_TRUE(files.count(kInstallationSoFarFile));
    EXPECT_EQ(files.at(kInstallationSoFarFile), "<html>unit KT0421, tuning not run</html>");
    EXPECT_EQ(files.at("report-KT0421-2026-12-13-2000.html"), "<html>report</html>");
    // The installation so far is written straight into the zip: the data folder still holds only
    // the one report file.
    EXPECT_EQ(QDir(dir.path()).entryList({"report-*.html"}, QDir::Files).size(), 1);
}

TEST_F(SupportFile, AboutNamesProgramMachineDatabaseAndAdapters) {
    const QString about = QString::fromUtf8(bundle().at("about.txt"));
    const QByteArray sum =
        QCryptographicHash::hash("encrypted pages", QCryptographicHash::Sha256).toHex();
    for (const QString& part :
         {QString("Program:         TavrinKT50ms\n"), QString("50-ms settle"),
          QString("Version:         " KT_VERSION "\n"), QString("Qt:              ") + qVersion(),
          QString("Operating system: "), "SHA-256 " + QString::fromLatin1(sum),
          QString("  /dev/ttyUSB0\n    description:   FT232R USB UART\n    maker:         FTDI\n"
                  "    USB ids:       vendor 0403, product 6001\n    serial number: A601XYZ\n"
                  "    stable name:   ") +
              kStable + "\n    port map:      COM5\n"})
        EXPECT_TRUE(about.contains(part)) << part.toStdString() << "\nin\n" << about.toStdString();

    // A database path that does not exist and an empty adapter list give the fallback lines
    // instead of a checksum and adapter entries.
    SupportSources bare = sources;
    bare.databaseFile = dir.filePath("missing.db");
    const QString none = aboutText(bare, {});
    EXPECT_TRUE(none.contains("Serial ports: none found on this machine.")) << none.toStdString();
    EXPECT_TRUE(none.contains("Tuning database: not found")) << none.toStdString();
}

TEST_F(SupportFile, ThePasswordIsInNoFileOfTheZip) {
    write("log.txt", "\"Opened the database\",#2026-12-13 20:00:00#\r\n");
    for (const auto& [name, content] : bundle())
        EXPECT_FALSE(content.contains(kSecret)) << name.toStdString();
}

TEST(SupportFilePasswords, EveryPasswordValueTheReaderCouldTakeIsHidden) {
    // Each pair is input and expected output: quoted values with trailing comments, tabs,
    // capitals, a key with a section prefix, a bare carriage return and an empty value are all
    // masked, while a path containing the word and the key "passwords" are left alone.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"password=ABC", "password=***"},
        {"[database]\npassword = \"A;B\" ; the new one\n", "[database]\npassword = ***\n"},
        {"  PASSWORD\t=x\r\n", "  PASSWORD\t=***\r\n"},
        {"database/password=X\rnext=1", "database/password=***\rnext=1"},
        {";password=old", ";password=***"},
        {"password=", "password=***"},
        {"folder=/home/password\npasswords=kept", "folder=/home/password\npasswords=kept"},
    };
    for (const auto& [ini, expected] : cases)
        EXPECT_EQ(withoutPasswords(ini), expected) << ini.constData();
}

TEST_F(SupportFile, MissingFilesAreLeftOut) {
    for (const char* name : {"wire.log", "wire.1.log", "comms.ini", "banks.ini",
                             "report-KT0421-2026-12-13-2000.html", "tavrinkt.ini"})
        QFile::remove(dir.filePath(name));
    // With no journal check there is no wire-check.txt; absent source files are skipped, not
    // reported as errors.
    sources.checkJournal = nullptr;
    std::vector<QString> names;
    for (const auto& [name, content] : bundle()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<QString>{"about.txt", "log.txt"}));
}

TEST_F(SupportFile, AFolderThatCannotBeWrittenGetsAClearMessage) {
    // One path whose folder does not exist and one whose parent is a file.
    const QString places[] = {out.filePath("no-such-folder/support.zip"),
                              dir.filePath("log.txt/support.zip")};
    for (const QString& zip : places) {
        const QString error = writeSupportFile(sources, zip);
        EXPECT_TRUE(error.startsWith("The support file could not be written to " +
                                     QDir::toNativeSeparators(zip) + ": "))
            << error.toStdString();
        EXPECT_TRUE(error.contains("Choose a folder you can write to")) << error.toStdString();
        // A failed write leaves no partial zip behind.
        EXPECT_FALSE(QFile::exists(zip));
    }
}

// In another language the window tells it in that language; --support-file keeps English.
TEST_F(SupportFile, TheWindowSpeaksTheTechniciansLanguageTheTerminalEnglish) {
    // Translated strings in the SupportFile context come back prefixed with the mark, so marked
    // text shows which messages went through translation.
    const test::MarkedTranslation translation({"SupportFile"});
    const QString zip = out.filePath("gone/x.zip");
    const QString failure = "The support file could not be written to " +
                            QDir::toNativeSeparators(zip) + ": ";
    EXPECT_TRUE(writeSupportFile(sources, zip).startsWith(failure));

    RecordedMessages messages;
    // The first choice fails and the second succeeds, giving one message each, in that order.
    for (const QString& chosen : {zip, out.filePath("for-support.zip")})
        saveSupportFile(nullptr, sources, messages, [&](QWidget*, const QString&) { return chosen; });
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].startsWith(test::kMark + failure)) << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[1].startsWith(test::kMark + "The support file is saved:\nfor-support.zip"))
        << messages.shown[1].toStdString();
    EXPECT_EQ(saveSupportFileText(), test::kMark + "Save support file...");
}

TEST_F(SupportFile, SavingSuggestsTheDataFolderAndSaysWhereItWent) {
    RecordedMessages messages;
    QString suggested;
    const QString chosen = out.filePath("for-support.zip");
    saveSupportFile(nullptr, sources, messages, [&](QWidget*, const QString& path) {
        suggested = path;
        return chosen;
    });
    // The suggested path lies in the data folder and carries a date-and-minute name.
    EXPECT_EQ(QFileInfo(suggested).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(suggested).fileName().contains(
        QRegularExpression("^tavrinkt-support-\\d{8}-\\d{4}\\.zip$")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].contains("for-support.zip")) << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains(QDir::toNativeSeparators(out.path())));
    EXPECT_TRUE(QFile::exists(chosen));

    messages.shown.clear();  // cancelled: nothing written, nothing said
    saveSupportFile(nullptr, sources, messages, [](QWidget*, const QString&) { return QString(); });
    EXPECT_TRUE(messages.shown.empty());

    // A folder that does not exist gives one error message, just as a direct writeSupportFile call
    // does.
    saveSupportFile(nullptr, sources, messages,
                    [&](QWidget*, const QString&) { return out.filePath("gone/x.zip"); });
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].startsWith("The support file could not be written"));
}

TEST(SupportFileName, DateAndMinute) {
    // Month, day, hour and minute are zero-padded: 9:05 becomes 0905.
    EXPECT_EQ(supportFileName(QDateTime(QDate(2026, 3, 7), QTime(9, 5))),
              "tavrinkt-support-20260307-0905.zip");
}
