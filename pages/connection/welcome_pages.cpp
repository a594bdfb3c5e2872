#include "pages/connection/welcome_pages.h"

#include "ui_form1.h"
#include "ui_form2.h"

namespace kt {

Form1::Form1(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { this->wizard().GoToPage(PageId::Form2); });
}

Form1::~Form1() = default;

Form2::Form2(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form2>()) {
    ui_->setupUi(this);
    ui_->Label22->setWordWrap(true);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { this->wizard().GoToPage(PageId::Form1); });
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { this->wizard().GoToPage(PageId::Form3); });
    connect(ui_->Command2, &QPushButton::clicked, this, [this] { this->wizard().ShowHelpFile(); });
}

Form2::~Form2() = default;

void Form2::load() {
    // The echosounder warning blinks: on for a second, off for a second.
    addTimer(1000, true, [this] { ui_->Label9->setVisible(ui_->Label9->isHidden()); });
}

}  // namespace kt
