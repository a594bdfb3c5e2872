/*
 * Checks the two small files the program writes: comms.ini holds the gps and unit numbers on one
 * line, and banks.ini holds one type number. WriteSettingsFiles puts comms.ini in both the program
 * folder and the mapping folder and banks.ini in the program folder, and returns no Phrase on
 * success. ReadCommsFile gives the unit and ReadBanksFile the type from the last line, or leave an
 * error naming the file.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/settings_files.h"

using namespace kt;

namespace {
QByteArray read(const QString& path) {
    QFile f(path);
    // A missing file reads as <missing>, so it can never equal expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void write(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}
}  // namespace

TEST(SettingsFiles, NumericPrintLayout) {
    // Each number has one space before and one after, with three spaces between the two numbers
    // and a CRLF at the end.
    EXPECT_EQ(commsLine(2, 1), " 2   1 \r\n");
    EXPECT_EQ(commsLine(12, 10), " 12   10 \r\n");
    EXPECT_EQ(banksLine(4), " 4 \r\n");
}

TEST(SettingsFiles, WriteThenReadRoundTrips) {
    QTemporaryDir dir;
    const SettingsFolders folders{dir.path(), dir.path() + "/Plotvane"};
    for (auto [gps, unit, type] : {std::tuple{2, 1, 4}, std::tuple{12, 10, 2}, std::tuple{1, 16, 1}}) {
        ASSERT_EQ(WriteSettingsFiles(folders, gps, unit, type), std::nullopt);
        EXPECT_EQ(read(dir.path() + "/comms.ini"), commsLine(gps, unit));
        EXPECT_EQ(read(dir.path() + "/Plotvane/comms.ini"), commsLine(gps, unit));
        EXPECT_EQ(read(dir.path() + "/banks.ini"), banksLine(type));
        Phrase error;
        EXPECT_EQ(ReadCommsFile(dir.path(), &error), unit);
        EXPECT_EQ(ReadBanksFile(dir.path(), &error), type);
    }
}

TEST(SettingsFiles, MappingFolderThatExistsOrCannotBeMadeIsNoError) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Plotvane");
    EXPECT_EQ(WriteSettingsFiles({dir.path(), dir.path() + "/Plotvane"}, 2, 1, 1), std::nullopt);
    EXPECT_EQ(read(dir.path() + "/Plotvane/comms.ini"), commsLine(2, 1));
    // A plain file named blocker makes blocker/Plotvane impossible to create; that still is no
    // error, and banks.ini is still written.
    write(dir.path() + "/blocker", "file, not a folder");
    EXPECT_EQ(WriteSettingsFiles({dir.path(), dir.path() + "/blocker/Plotvane"}, 2, 1, 1),
              std::nullopt);
    EXPECT_EQ(read(dir.path() + "/banks.ini"), banksLine(1));
}

TEST(SettingsFiles, UnwritableProgramFolderIsReported) {
    QTemporaryDir dir;
    const auto error = WriteSettingsFiles({dir.path() + "/no/such/folder", dir.path()}, 2, 1, 1);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->english().contains("comms.ini")) << error->english().toStdString();
}

TEST(SettingsFiles, LastLineWins) {
    QTemporaryDir dir;
    write(dir.path() + "/comms.ini", " 2   1 \r\n 3   5 \r\n");
    write(dir.path() + "/banks.ini", " 1 \r\n 2 \r\n");
    Phrase error;
    EXPECT_EQ(ReadCommsFile(dir.path(), &error), 5);
    EXPECT_EQ(ReadBanksFile(dir.path(), &error), 2);
}

TEST(SettingsFiles, MissingOrMalformedFilesAreNamed) {
    QTemporaryDir dir;
    Phrase error;
    EXPECT_FALSE(ReadCommsFile(dir.path(), &error));
    EXPECT_TRUE(error.english().contains("comms.ini"));
    EXPECT_FALSE(ReadBanksFile(dir.path(), &error));
    EXPECT_TRUE(error.english().contains("banks.ini"));
    // Each must be refused: empty, one field, a non-number, three fields, and a unit of 0 or 17,
    // which is outside 1 to 16.
    const QByteArray bad[] = {"", " 2 \r\n", " 2   x \r\n", " 2   1   3 \r\n", " 2   0 \r\n", " 2   17 \r\n"};
    for (const QByteArray& content : bad) {
        write(dir.path() + "/comms.ini", content);
        // Cleared each round so an error left by an earlier case cannot let this one pass.
        error = {};
        EXPECT_FALSE(ReadCommsFile(dir.path(), &error)) << content.toStdString();
        EXPECT_TRUE(error.english().contains("comms.ini")) << error.english().toStdString();
    }
    write(dir.path() + "/banks.ini", "four");
    EXPECT_FALSE(ReadBanksFile(dir.path(), &error));
}

// The fields were once split with the expression [\s,]+ over the Latin-1 text: every byte
// must still separate, or not, as it did then.
TEST(SettingsFiles, EveryByteSeparatesAsTheOldExpressionDid) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // For each byte b the content 1b2 is split by the old expression and the last token is kept,
    // or nothing if any token is not a number. A comma gives 2; a letter leaves the single token
    // 1x2 and so nothing; a digit such as 5 gives 152.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray content = QByteArray("1") + char(byte) + "2";
        const QStringList tokens =
            QString::fromLatin1(content).split(separators, Qt::SkipEmptyParts);
        std::optional<int> expected;
        bool ok = true;
        for (const QString& token : tokens) {
            const int value = token.toInt(&ok);
            if (!ok) break;
            expected = value;
        }
        if (!ok) expected.reset();
        Phrase error;
        EXPECT_EQ(ReadBanksContent(content, &error), expected) << "byte " << byte;
    }
}
