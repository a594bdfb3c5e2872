// Each page's "?" opens the help window at that page's own section, scrolled to it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <optional>
#include <utility>

#include "frame/hands.h"
#include "frame/help_window.h"
#include "tests/support/speaking.h"
#include "tests/support/wizard_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

// The help window's text, while the window is open.
QTextBrowser* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "HelpWindow" && w->isVisible()) return w->findChild<QTextBrowser*>("HelpText");
    }
    return nullptr;
}

}  // namespace

TEST(HelpSections, EachQuestionMarkOpensItsOwnPagesSection) {
    struct Case {
        PageId page;
        const char* button;
        const char* section;
    };
    const Case cases[] = {{PageId::Form2, "Command2", "connect"},
                          {PageId::Form3, "Command2", "detect"},
                          {PageId::Form4, "Command11", "channels"},
                          {PageId::Form6, "Command2", "settings"},
                          {PageId::Form8, "Command3", "commissioning"}};
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    rig.ports.attach(rig.wizard->state().DevicePort, rig.unit);
    rig.wizard->state().EchoFrequency = 200;
    int lastScroll = -1;
    for (const Case& c : cases) {
        rig.show(c.page);
        rig.advance(Ms(100));
        rig.click(c.button);
        EXPECT_EQ(openHelpSection(), c.section) << c.button;
        EXPECT_EQ(openHelpFile(), rig.folder() + "/kthelp.html");
        QTextBrowser* help = helpWindow();
        ASSERT_NE(help, nullptr);
        // Scrolled down to the section, further for each later page.
        const int scroll = help->verticalScrollBar()->value();
        EXPECT_GT(scroll, lastScroll) << c.section;
        lastScroll = scroll;
    }
    if (QTextBrowser* help = helpWindow()) help->window()->close();
}

// F1 opens the help at the page's own section on every page, as the desktop's programs do,
// whether or not the page has a "?" and also while it talks to the unit.
TEST(HelpSections, F1OpensThePagesSection) {
    const std::pair<PageId, const char*> cases[] = {
        {PageId::Form1, "connect"},  {PageId::Form2, "connect"},  {PageId::Form3, "detect"},
        {PageId::Form4, "channels"}, {PageId::Form6, "settings"}, {PageId::Form8, "commissioning"}};
    for (auto [page, section] : cases) {
        WizardRig rig;
        ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().EchoFrequency = 200;
        rig.show(page);
        QApplication::setActiveWindow(rig.page());
        hands::press(Qt::Key_F1);
        EXPECT_EQ(openHelpSection(), section) << pageName(page);
        if (QTextBrowser* help = helpWindow()) help->window()->close();
    }
    // The self test and the tuning run from their loading: F1 while they work.
    for (auto [page, section] : {std::pair{PageId::Form5, "selftest"}, {PageId::Form7, "tuning"}}) {
        WizardRig rig;
        ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
        rig.ports.attach(3, rig.unit);
        rig.wizard->state().DevicePort = 3;
        rig.wizard->state().EchoFrequency = 200;
        std::optional<QString> opened;
        rig.clock.duringPause = [&](Ms) {
            Page* shown = rig.page();
            if (opened || rig.wizard->currentId() != page || !shown || !shown->working()) return;
            QApplication::setActiveWindow(shown);
            hands::press(Qt::Key_F1);
            opened = openHelpSection();
        };
        rig.show(page);
        rig.advance(Ms(3000));
        rig.clock.duringPause = nullptr;
        EXPECT_EQ(opened.value_or("<no F1 while it worked>"), section) << pageName(page);
        if (QTextBrowser* help = helpWindow()) help->window()->close();
    }
}

// The help opens whole on the screen, however small the screen: within the room it leaves.
TEST(HelpSections, TheHelpOpensWholeOnTheScreen) {
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    rig.show(PageId::Form2);
    rig.click("Command2");
    QTextBrowser* help = helpWindow();
    ASSERT_NE(help, nullptr);
    QWidget* window = help->window();
    const QRect free = window->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(window->frameGeometry()))
        << "help at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " on a screen of " << free.width() << "x" << free.height();
    window->close();
}

// The help window is closed from the keyboard as any viewer is: Esc, or Ctrl+W.
TEST(HelpSections, EscAndCtrlWCloseTheHelp) {
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    rig.show(PageId::Form2);
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        rig.click("Command2");
        QTextBrowser* help = helpWindow();
        ASSERT_NE(help, nullptr);
        QApplication::setActiveWindow(help->window());
        help->setFocus();
        hands::press(keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(helpWindow(), nullptr) << QKeySequence(keys).toString().toStdString();
    }
}

// A program with a support file gives the help window its button; it hands over the window.
TEST(HelpSections, SaveSupportFileButtonWhereTheProgramHasOne) {
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    rig.show(PageId::Form2);
    const auto button = [] {
        QTextBrowser* help = helpWindow();
        return help ? help->window()->findChild<QPushButton*>("SaveSupportFile") : nullptr;
    };
    rig.click("Command2");
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isVisible()) << "no saver given";

    std::vector<QWidget*> asked;
    setHelpSupportFileAction([&](QWidget* parent) { asked.push_back(parent); });
    rig.click("Command2");
    ASSERT_TRUE(button()->isVisible());
    EXPECT_EQ(button()->text(), "Save support file...");
    hands::click(button());
    EXPECT_EQ(asked, std::vector<QWidget*>{helpWindow()->window()});
    setHelpSupportFileAction(nullptr);
    helpWindow()->window()->close();
}

// In another language the help opens in that language where its file is shipped beside the
// English, at the same section; without it, the English.
TEST(HelpSections, TheHelpFollowsTheWindowsLanguage) {
    WizardRig rig;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp.html"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KT_HELP_FILE), rig.folder() + "/kthelp_de.html"));
    rig.show(PageId::Form6);
    for (const auto& [language, file] : {std::pair{"de", "/kthelp_de.html"},
                                         std::pair{"fr", "/kthelp.html"},
                                         std::pair{"en", "/kthelp.html"}}) {
        const Speaking speaking(QString::fromLatin1(language));
        rig.click("Command2");  // "?"
        EXPECT_EQ(openHelpFile(), rig.folder() + file) << language;
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_EQ(helpWindow()->source().fragment(), "settings") << language;
        helpWindow()->window()->close();
    }
}
