#include <gtest/gtest.h>

#include <QCoreApplication>

#include "frame/languages.h"
#include "tests/support/marked_translation.h"
#include "tests/support/wizard_rig.h"

using namespace kt;

TEST(Languages, EnglishAndTheFourTranslationsAreShipped) {
    QStringList codes;
    for (const Language& language : shippedLanguages()) codes << language.code;
    EXPECT_EQ(codes, (QStringList{"en", "de", "es", "fr", "nb"}));
}

// --language first, else the desktop's first UI language that is shipped, else English.
TEST(Languages, TheRunSpeaksWhatWasAskedOrTheDesktopsLanguage) {
    struct Case {
        QString asked;
        QStringList desktop;
        QString spoken;
    };
    const Case cases[] = {
        {"", {"de-DE", "de"}, "de"},
        {"", {"nb-NO"}, "nb"},
        {"", {"no"}, "nb"},  // Norwegian without a written standard: Bokmål
        {"", {"fr-CA", "en-CA"}, "fr"},
        {"", {"pt-BR", "es-419"}, "es"},  // the first that is shipped
        {"", {"en-US", "de-DE"}, "en"},   // English first: English
        {"", {"pt-BR"}, "en"},            // nothing shipped: English
        {"", {}, "en"},
        {"en", {"de-DE"}, "en"},  // --language en gives English on a German desktop
        {"de", {"fr-FR"}, "de"},
        {"DE", {}, "de"},  // as typed on a command line
        {"nb_NO", {}, "nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.asked + " / " + c.desktop.join(',')).toStdString());
        QString error;
        EXPECT_EQ(chooseLanguage(c.asked, c.desktop, &error).value_or("<refused>"), c.spoken);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(Languages, ALanguageNotShippedIsRefusedWithTheListOfThoseThatAre) {
    for (const QString& asked : {QStringLiteral("pt"), QStringLiteral("pt-BR"), QStringLiteral("x")}) {
        QString error;
        EXPECT_FALSE(chooseLanguage(asked, {"de-DE"}, &error)) << asked.toStdString();
        EXPECT_EQ(error, QStringLiteral("The language \"%1\" is not shipped with this program. "
                                        "Languages shipped: en (English), de (Deutsch), es "
                                        "(Español), fr (Français), nb (Norsk bokmål).")
                             .arg(asked));
    }
}

// A warning is shown in the technician's language; once the wizard is ending nobody can see
// it, and log.txt keeps it in English.
TEST(Languages, AWarningNobodyCanSeeIsLoggedInEnglish) {
    const test::MarkedTranslation translation({"kt::Wizard"});
    test::WizardRig rig;
    rig.show(PageId::Form1);
    const QString english = QString("The log file %1 cannot be written (disk full). The "
                                    "installation goes on, but its steps are not being recorded.")
                                .arg(rig.log->path());
    rig.log->onFailure("disk full");
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, test::kMark + english);

    rig.wizard->endProgram();
    rig.log->onFailure("disk full");
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    const QString logged = rig.logText();
    EXPECT_TRUE(logged.contains(english)) << logged.toStdString();
    EXPECT_FALSE(logged.contains(test::kMark)) << logged.toStdString();
}
