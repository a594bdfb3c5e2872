// Every language shipped, by a whole installation in virtual time: no text cut on any page,
// no page larger than a small boat laptop's screen, and the same bytes on the wire and the
// same log.txt as in English.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <set>

#include "frame/languages.h"
#include "link/page_names.h"
#include "tests/support/speaking.h"
#include "tests/support/text_fit.h"
#include "tests/support/virtual_installation.h"
#include "wizard/page.h"
#include "wizard/wizard.h"

using namespace kt;
using kt::test::VirtualInstallation;

namespace {

constexpr QSize kSmallScreen(1024, 600);

QString logWithout(const QString& folder) {
    QFile file(folder + QStringLiteral("/log.txt"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no log.txt>");
    return QString::fromLatin1(file.readAll()).replace(folder, QStringLiteral("<folder>"));
}

struct Installed {
    bool completed = false;
    std::string trace;
    QString log;
    std::set<std::string> faults;  // texts cut and pages too large, each once
};

// A whole installation in `code`, looking at every page at every step of the autopilot.
Installed installIn(const QString& code, bool keyboardOnly = false) {
    const test::Speaking speaking(code);
    QTemporaryDir dir;
    AutopilotChoices choices;
    choices.keyboardOnly = keyboardOnly;
    VirtualInstallation installation(QStringLiteral(KT_PROGRAM_FOLDER), dir.path(), false, choices);
    Installed result;
    installation.eachStep = [&] {
        const Page* page = installation.currentPage();
        if (!page || !page->isVisible()) return;
        // As the window's event loop does before it paints: the layouts take in new texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::string where = code.toStdString() + " " + page->metaObject()->className() + ": ";
        if (page->frameGeometry().width() > kSmallScreen.width() ||
            page->frameGeometry().height() > kSmallScreen.height())
            result.faults.insert(where + "larger than 1024 x 600");
        for (const QString& cut : test::cutTexts(*page)) result.faults.insert(where + cut.toStdString());
    };
    result.completed = installation.run(Ms(3600 * 1000));
    result.trace = installation.trace().text();
    result.log = logWithout(dir.path());
    return result;
}

std::string listed(const std::set<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

}  // namespace

TEST(TextFit, ACutLabelIsFoundAndAWholeOneIsNot) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Gewünschter Tiefenbereich"), &window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(0, 0, 40, 20);
    window.show();
    ASSERT_EQ(test::cutTexts(window).size(), 1);
    EXPECT_TRUE(test::cutTexts(window).front().startsWith(QStringLiteral("Label1 ")));
    label->resize(label->sizeHint());
    EXPECT_TRUE(test::cutTexts(window).isEmpty());
}

TEST(Languages, EveryLanguageInstallsWithTheEnglishWireAndLogAndNoTextCut) {
    const Installed english = installIn(QStringLiteral("en"));
    ASSERT_TRUE(english.completed);
    EXPECT_EQ(listed(english.faults), "");
    for (const Language& language : shippedLanguages()) {
        if (language.code == QStringLiteral("en")) continue;
        SCOPED_TRACE(language.code.toStdString());
        const Installed translated = installIn(language.code);
        ASSERT_TRUE(translated.completed) << "the autopilot did not reach Finish";
        EXPECT_TRUE(translated.trace == english.trace) << "the wire differs from English";
        EXPECT_EQ(translated.log, english.log);
        EXPECT_EQ(listed(translated.faults), "");
    }
}

TEST(Languages, TheKeyboardAloneInstallsInGermanAsInEnglish) {
    const Installed english = installIn(QStringLiteral("en"), /*keyboardOnly=*/true);
    const Installed german = installIn(QStringLiteral("de"), /*keyboardOnly=*/true);
    ASSERT_TRUE(german.completed);
    EXPECT_TRUE(german.trace == english.trace);
    EXPECT_EQ(german.log, english.log);
}
