/*
 * Welcome page whose load starts a running 5000 ms page timer; its first tick moves the wizard to
 * Form1.
 */
#include "wizard/splash.h"

#include "ui_splash.h"

namespace kt {

Splash::Splash(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::frmSplash>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::SplashScreen);
}

Splash::~Splash() = default;

void Splash::load() {
    addTimer(5000, true, [this] { wizard().GoToPage(PageId::Form1); });
}

}  // namespace kt
