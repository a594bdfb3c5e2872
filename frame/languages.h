#pragma once
// The language the windows speak: English as written, or a translation compiled into the
// program (:/i18n/tavrinkt_<code>.qm). What support reads (log.txt, wire.log, the settings
// files, kt-journal) never changes with it.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kt {

struct Language {
    QString code;  // en, de, ...
    QString name;  // in its own language: English, Deutsch, ...
};

// English, then every translation shipped, by code.
QList<Language> shippedLanguages();

// The language of this run: `asked` (--language) when given, else the first of the desktop's
// UI languages (LANGUAGE, LC_MESSAGES, LANG) that is shipped, else English. Nothing, with
// *error naming the languages shipped, for a code that is not shipped.
std::optional<QString> chooseLanguage(const QString& asked, const QStringList& uiLanguages,
                                      QString* error);

// Installs the translations of `code` (the program's and Qt's own) in the application; English
// installs none. The language in use afterwards.
void speak(const QString& code);
QString spokenLanguage();

}  // namespace kt
