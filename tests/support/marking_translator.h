#pragma once
// A stand-in translation installed for one test: every text of the named contexts comes back
// as "[xx] " and its English, so a test tells the texts shown in the technician's language
// from the ones kept in English (log.txt, the report, the terminal).

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace kt::test {

inline const QString kMark = QStringLiteral("[xx] ");

class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QStringList contexts) : contexts_(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        if (!contexts_.contains(QLatin1String(context))) return {};
        QString text = kMark + QString::fromUtf8(source);
        return n < 0 ? text : text.replace(QStringLiteral("%n"), QString::number(n));
    }

private:
    QStringList contexts_;
};

}  // namespace kt::test
