#pragma once
// A text a person reads that may also be written to log.txt: the log keeps it in English, as
// specified, and the window shows it in the technician's language. phrase() is read by Qt's
// lupdate as QCoreApplication::translate (the build's -tr-function-alias).

#include <QCoreApplication>
#include <QString>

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

    // QString::arg on both.
    template <typename... Args>
    Phrase arg(const Args&... args) const {
        return {english_.arg(args...), shown_.arg(args...)};
    }
    // Another phrase in place of %1: its English in the English, its shown words in the shown.
    Phrase arg(const Phrase& inner) const {
        return {english_.arg(inner.english_), shown_.arg(inner.shown_)};
    }
    // Both with `more` after them.
    Phrase operator+(const Phrase& more) const {
        return {english_ + more.english_, shown_ + more.shown_};
    }

private:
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

}  // namespace kt
