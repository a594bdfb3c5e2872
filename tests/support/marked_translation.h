#pragma once
// A stand-in translation for tests: every text of the given contexts comes back marked, so a
// test sees which texts went through the translation and which stayed English, before the
// real translations of new texts exist. Installed for the life of the object.

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace kt::test {

inline const QString kMark = QStringLiteral("[xx] ");

class MarkedTranslation : public QTranslator {
  public:
    explicit MarkedTranslation(QStringList contexts) : contexts_(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkedTranslation() override { QCoreApplication::removeTranslator(this); }

    static QString marked(const QString& english) { return kMark + english; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        if (!contexts_.contains(QLatin1String(context))) return {};
        QString english = QString::fromUtf8(source);
        if (n >= 0) english.replace(QStringLiteral("%n"), QString::number(n));
        return marked(english);
    }
    bool isEmpty() const override { return false; }

  private:
    QStringList contexts_;
};

}  // namespace kt::test
