/*
 * Picks and installs the interface language. The shipped languages are English plus every
 * tavrinkt_*.qm found under :/i18n. chooseLanguage matches an asked code, or else the desktop's
 * languages, against them. speak swaps the installed translators and records the code that
 * spokenLanguage returns.
 */
#include "frame/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kt {

namespace {

const QString kEnglish = QStringLiteral("en");
QString spoken = kEnglish;
QList<QTranslator*> installed;  // the spoken language's, taken out when another is spoken

QString translationFile(const QString& code) {
    return QStringLiteral(":/i18n/tavrinkt_%1.qm").arg(code);
}

// de-DE, de_DE.UTF-8 and de are all de; Norwegian without a written standard is Bokmål.
QString languageCode(const QString& uiLanguage) {
    // Keeps what comes before the first '-', then '_', then '.', lower-cased: de_DE.UTF-8 passes
    // the '-' cut whole, loses _DE.UTF-8 at '_', and ends as de.
    QString code = uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0)
                       .section(QLatin1Char('.'), 0, 0).toLower();
    return code == QStringLiteral("no") ? QStringLiteral("nb") : code;
}

// The language's name as its speakers write it in a list of languages.
QString nameOf(const QString& code) {
    static const QHash<QString, QString> kNames{{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                                {QStringLiteral("es"), QStringLiteral("Español")},
                                                {QStringLiteral("fr"), QStringLiteral("Français")},
                                                {QStringLiteral("nb"), QStringLiteral("Norsk bokmål")}};
    // Codes outside the four listed fall back to the locale's own native language name.
    return kNames.value(code, QLocale(code).nativeLanguageName());
}

bool shipped(const QString& code) {
    for (const Language& language : shippedLanguages())
        if (language.code == code) return true;
    return false;
}

QString listOfShipped() {
    QStringList names;
    for (const Language& language : shippedLanguages())
        names << QStringLiteral("%1 (%2)").arg(language.code, language.name);
    return names.join(QStringLiteral(", "));
}

void install(const QString& file, const QString& folder = {}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A translation that fails to load, such as a missing file, is dropped silently; the language
    // still counts as spoken.
    if (!translator->load(file, folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed << translator;
}

void uninstallAll() {
    for (QTranslator* translator : std::as_const(installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
}

}  // namespace

QList<Language> shippedLanguages() {
    QList<Language> languages{{kEnglish, QStringLiteral("English")}};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tavrinkt_*.qm")}, QDir::Files,
                                                 QDir::Name);
    for (const QString& file : files) {
        // For tavrinkt_de.qm, mid(9) drops the nine-character prefix, giving de.qm, and chopped(3)
        // drops .qm, giving de.
        const QString code = file.mid(9).chopped(3);  // tavrinkt_<code>.qm
        languages.append({code, nameOf(code)});
    }
    return languages;
}

std::optional<QString> chooseLanguage(const QString& asked, const QStringList& uiLanguages,
                                      QString* error) {
    if (!asked.isEmpty()) {
        // An asked code that is not shipped fails even when a desktop language would match; error
        // must then be non-null.
        if (const QString code = languageCode(asked); shipped(code)) return code;
        *error = QStringLiteral("The language \"%1\" is not shipped with this program. "
                                "Languages shipped: %2.")
                     .arg(asked, listOfShipped());
        return std::nullopt;
    }
    // The desktop's languages are tried in the order given, so the first shipped one wins; when
    // none is shipped the result is English.
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = languageCode(uiLanguage);
        if (shipped(code)) return code;
    }
    return kEnglish;
}

void speak(const QString& code) {
    // Removing the previous translators first means switching from de to fr leaves no German
    // strings installed; English then installs nothing.
    uninstallAll();
    spoken = code;
    if (code == kEnglish) return;
    install(QStringLiteral("qtbase_%1").arg(code),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(translationFile(code));
}

QString spokenLanguage() {
    return spoken;
}

}  // namespace kt
