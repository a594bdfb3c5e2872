#include "pages/connection/welcome_pages.h"

#include "frame/pictures/pictures.h"
#include "pages/steady_layout.h"
#include "ui_connection_drawing_page.h"
#include "ui_welcome_page.h"

namespace kt {

Form1::Form1(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    // One drawing for each step of the installation; the label's text names the step.
    const std::pair<QLabel*, const char*> steps[] = {
        {ui_->Image1, "connect"},  {ui_->Image2, "power"},    {ui_->Image3, "gps"},
        {ui_->Image4, "find"},     {ui_->Image5, "channels"}, {ui_->Image6, "selftest"},
        {ui_->Image7, "settings"}, {ui_->Image8, "depth"},    {ui_->Image10, "beam"},
        {ui_->Image11, "tuning"},  {ui_->Image12, "harbour"}, {ui_->Image13, "sea"},
        {ui_->Image14, "finish"}};
    for (auto [image, picture] : steps)
        showPicture(image, QString::fromLatin1(picture), QSize(48, 48), image->text());
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { this->wizard().GoToPage(PageId::Form2); });
    setNextButton(ui_->Command1);
}

Form1::~Form1() = default;

Form2::Form2(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form2>()) {
    ui_->setupUi(this);
    showPicture(ui_->Image1, QStringLiteral("connection"), QSize(680, 260),
                tr("How the Tavrin KT, the PC, the power supply, the GPS and the echosounder are "
                   "connected"));
    ui_->Label22->setWordWrap(true);
    // The blinking warning keeps its room while it is off, so the lines below stay still.
    keepRoomWhenHidden(ui_->Label9);
    setBackButton(ui_->Command1, PageId::Form1);
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { this->wizard().GoToPage(PageId::Form3); });
    setHelpButton(ui_->Command2);
    setNextButton(ui_->Command3);
}

Form2::~Form2() = default;

void Form2::load() {
    // The echosounder warning blinks: on for a second, off for a second.
    addTimer(1000, true, [this] { ui_->Label9->setVisible(ui_->Label9->isHidden()); });
}

}  // namespace kt
