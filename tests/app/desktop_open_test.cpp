// The report and its folder are opened with the desktop's opener (xdg-open), found on PATH;
// whether it opened anything is told by its status.

#include "frame/desktop_open.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace kt;

namespace {

// PATH holds only a folder with an xdg-open of the given script, or none, while it lives.
class FakeOpener {
  public:
    explicit FakeOpener(const char* script) : path_(qgetenv("PATH")) {
        if (script) {
            QFile opener(dir_.filePath(QStringLiteral("xdg-open")));
            opener.open(QIODevice::WriteOnly);
            opener.write(QByteArray("#!/bin/sh\n") + script + "\n");
            opener.close();
            opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~FakeOpener() { qputenv("PATH", path_); }
    QString asked() const {
        QFile file(dir_.filePath(QStringLiteral("asked")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    QString folder() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray path_;
};

}  // namespace

TEST(DesktopOpen, TellsWhetherTheOpenerOpenedIt) {
    struct Case {
        const char* legend;
        const char* script;  // the opener; none installed when null
        bool opened;
    };
    const Case cases[] = {
        {"opened", "echo \"$1\" > \"${0%/*}/asked\"; exit 0", true},
        {"nothing opens this kind of file", "echo \"$1\" > \"${0%/*}/asked\"; exit 3", false},
        {"no opener installed", nullptr, false},
    };
    for (const Case& c : cases) {
        FakeOpener opener(c.script);
        const QString report = opener.folder() + QStringLiteral("/report KT0421.html");
        EXPECT_EQ(openInDesktop(QUrl::fromLocalFile(report)), c.opened) << c.legend;
        if (c.script) {
            EXPECT_EQ(opener.asked(), report + "\n") << c.legend;
        }
    }
}
