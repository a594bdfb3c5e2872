#pragma once
// A text a person reads that may also be written to log.txt: the log keeps it in English, as
// specified, and the window shows it in the technician's language. phrase() is read by Qt's
// lupdate as QCoreApplication::translate (the build's -tr-function-alias).

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace kt {

class Phrase {
public:
    Phrase() = default;  // nothing to say, in any language
    // The same in every language: a path, a reason the system gave, a text built elsewhere.
    Phrase(const QString& same) : english_(same), shown_(same) {}  // NOLINT: implicit on purpose
    Phrase(const char* same) : Phrase(QString::fromUtf8(same)) {}  // NOLINT
    Phrase(QString english, QString shown) : english_(std::move(english)), shown_(std::move(shown)) {}

    const QString& english() const { return english_; }
    const QString& shown() const { return shown_; }

    // QString::arg on both; an argument that is itself a Phrase gives its English to the
    // English and its shown text to the shown one.
    template <typename... Args>
    Phrase arg(const Args&... args) const {
        return {english_.arg(inEnglish(args)...), shown_.arg(asShown(args)...)};
    }
    // Both with `more` after them.
    Phrase operator+(const Phrase& more) const {
        return {english_ + more.english_, shown_ + more.shown_};
    }

private:
    template <typename T>
    static const T& inEnglish(const T& value) { return value; }
    static const QString& inEnglish(const Phrase& inner) { return inner.english_; }
    template <typename T>
    static const T& asShown(const T& value) { return value; }
    static const QString& asShown(const Phrase& inner) { return inner.shown_; }

    QString english_;
    QString shown_;
};

// The English source and its translation in `context`; `n` picks the plural form (%n).
inline Phrase phrase(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1) {
    return {n < 0 ? QString::fromUtf8(source) : QString::fromUtf8(source).replace(
                                                    QStringLiteral("%n"), QString::number(n)),
            QCoreApplication::translate(context, source, disambiguation, n)};
}

// An English text marked elsewhere with QT_TRANSLATE_NOOP in `context` and carried as English
// since, shown now in the window's language; a text not marked stays as it is.
inline Phrase markedPhrase(const char* context, const QString& english) {
    return {english, QCoreApplication::translate(context, english.toUtf8().constData())};
}

// An error a person is told of: what() is the English the log keeps, said() what the window
// shows.
class PhrasedError : public std::runtime_error {
public:
    explicit PhrasedError(const Phrase& said)
        : std::runtime_error(said.english().toStdString()), said_(said) {}
    const Phrase& said() const { return said_; }

private:
    Phrase said_;
};

// What `error` tells a person; an error without a phrase tells its English as it stands.
inline Phrase phraseOf(const std::exception& error) {
    if (const auto* phrased = dynamic_cast<const PhrasedError*>(&error)) return phrased->said();
    return QString::fromStdString(error.what());
}

}  // namespace kt
