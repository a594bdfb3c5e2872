// kthelp.html: the help explains the programs' messages in the very words they show, and
// its table of contents leads somewhere.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {

// Reads the help from the path given by the KT_HELP_FILE macro; an unreadable file gives empty
// text, which the first test rejects outright and which leaves the anchor test below its link
// count.
QString helpHtml() {
    QFile file(QStringLiteral(KT_HELP_FILE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The help as the help window shows it, as text.
QString helpAsShown() {
    // QTextDocument resolves entities and drops tags, so the messages are compared with the text
    // the reader sees rather than with the markup.
    QTextDocument document;
    document.setHtml(helpHtml());
    return document.toPlainText();
}

}  // namespace

// Each message is searched for together with its quote marks, so the help must quote it in
// straight double quotes with every space, capital and spelling exactly as the program shows it.
TEST(HelpContent, QuotesEveryMessageExactlyAsShown) {
    const QString shown = helpAsShown();
    ASSERT_FALSE(shown.isEmpty());
    const char* const messages[] = {
        "\"Active channel number read outof range.Active Channel reset to 1,Please RESTART KT and "
        "click OK\"",
        "\"TimeOut,Please restart KT and click OK \"",
        "\"Please select your EchoSounder Frequency\"",
        "\"Please Enter your echosounder frequency\"",
        "\"Please Enter Proper frequency number \"",
        "\"Enter Valid Frequency Between 20 to 255 KHZ\"",
        "\"Please Enter Min Depth \"",
        "\"Please Enter Proper MinimumDepth number \"",
        "\"Please Enter valid Min Depth (atleast 0.4 meters or more )\"",
        "\"Frequency not in Limits of 20 to 255khz\"",
        "\"Minimum Depth not > 0.4m\"",
        "\"Minimum depth is too shallow for  these settings\"",
        "\"Minimum depth is too Deep for  these settings\"",
        "\"Found Some error in Values Selected, Please Try again\"",
        "\"Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok \"",
        "\"Could not get minimum strings..Please try again\"",
        "\"Calibration set to max gain\"",
        "\"TXP set to Default\"",
        "\"Channel number outof range.Channel set to 1.Please restart KT\"",
        "\" 2   1 \"",  // the comms.ini layout
    };
    // EXPECT rather than ASSERT, so every missing message is reported in one run, each printed
    // beside its failure.
    for (const char* message : messages) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(message))) << message;
    }
}

// Every in-page href="#..." must name an anchor present in the same file; the floor of more than
// ten links keeps a pattern that matches nothing from passing vacuously.
TEST(HelpContent, EveryLinkInsideTheHelpHasItsAnchor) {
    const QString html = helpHtml();
    QSet<QString> anchors;
    // The pattern only finds anchors written as <a name="..."> in double quotes, with name as the
    // first attribute.
    for (const auto& match : QRegularExpression(R"re(<a name="([^"]+)")re").globalMatch(html)) {
        anchors.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(match.captured(1))) << match.captured(1).toStdString();
    }
    EXPECT_GT(links, 10);
}

namespace {

// Returns capture group 1 of every match in document order, so comparing two lists checks the
// names, their number and their order together.
QStringList matches(const QString& html, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(html)) found << match.captured(1);
    return found;
}

}  // namespace

// Each translation of the help beside the English has the same sections and links, in the same
// order: the windows open every language's help at the same anchors.
TEST(HelpContent, EveryTranslationHasTheSameSectionsAndLinks) {
    const QString english = helpHtml();
    const QFileInfo help(QStringLiteral(KT_HELP_FILE));
    // The pattern kthelp_*.html does not match the English kthelp.html itself; with no
    // translations present the loop does nothing and the test passes.
    const QStringList translations =
        help.dir().entryList({QStringLiteral("kthelp_*.html")}, QDir::Files, QDir::Name);
    for (const QString& name : translations) {
        QFile file(help.dir().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString translated = QString::fromUtf8(file.readAll());
        // Anchors and links are compared as separate ordered lists, so a translation that renames
        // an anchor, drops a section or reorders them fails.
        for (const QString& pattern : {QStringLiteral(R"re(<a name="([^"]+)")re"),
                                       QStringLiteral(R"re(href="#([^"]+)")re")})
            EXPECT_EQ(matches(translated, pattern), matches(english, pattern)) << name.toStdString();
    }
}
