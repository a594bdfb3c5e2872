#pragma once
// A test that speaks another language: its translations are installed for the test's life,
// and English is spoken again afterwards.

#include <QString>

#include "frame/languages.h"

namespace kt::test {

class Speaking {
  public:
    explicit Speaking(const QString& code) { speak(code); }
    ~Speaking() { speak(QStringLiteral("en")); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

}  // namespace kt::test
