#include "pages/settings/customer_settings_page.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QScopedValueRollback>

#include "charts/charts_module.h"
#include "frame/languages.h"
#include "ui_customer_settings_page.h"

namespace kt {

namespace {

// Focus that moves between the page's own controls; a window switch (a message box, another
// program) or a drop-down list opening is no leaving of the box.
bool movedWithinPage(QEvent* event) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // While the list is open the focus moves between the combo and its list.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           !QApplication::activePopupWidget();
}

}  // namespace

Form6::Form6(Wizard& wizard) : Page(wizard), ui_(std::make_unique<Ui::Form6>()) {
    ui_->setupUi(this);
    optionLabels_ = {{ui_->Label10, ui_->Option1}, {ui_->Label11, ui_->Option2},
                     {ui_->Label12, ui_->Option3}, {ui_->Label14, ui_->Option5},
                     {ui_->Label15, ui_->Option6}, {ui_->Label16, ui_->Option7},
                     {ui_->Label20, ui_->Option8}, {ui_->Label19, ui_->Option9}};
    for (auto [label, option] : optionLabels_) label->installEventFilter(this);
    for (QWidget* box : {static_cast<QWidget*>(ui_->Combo1), static_cast<QWidget*>(ui_->Text1),
                         static_cast<QWidget*>(ui_->Text2), static_cast<QWidget*>(ui_->Text3)})
        box->installEventFilter(this);
    setBackButton(ui_->Command1, PageId::Form4);
    setHelpButton(ui_->Command2);
    setNextButton(ui_->Command3);
    connect(ui_->Command3, &QPushButton::clicked, this, [this] { next(); });
    connect(ui_->Combo1, &QComboBox::currentTextChanged, this, [this] { frequencyChosen(); });
    connect(ui_->Combo1, &QComboBox::editTextChanged, this, [this] { promptShown_ = false; });
    showDecimalSignNote();
}

Form6::~Form6() = default;

void Form6::load() {
    preloadCharts();  // the tuning page, next, draws with them
    ui_->Label27->setText(QString::number(state().SelectedChannel + 1));
    fillFrequencyList();
}

void Form6::fillFrequencyList() {
    try {
        ui_->Combo1->addItems(wizard().tuning().frequencyList());
    } catch (const DatabaseError& e) {
        message(phrase("Form6",
                       "%1\n\nThe frequency list stays empty: type the echosounder "
                       "frequency in kHz.")
                    .arg(e.said()));
    }
    // Adding items selects the first; the box opens on its prompt instead.
    ui_->Combo1->setCurrentIndex(-1);
    ui_->Combo1->setEditText(
        markedPhrase("Form6", frequencyPrompt).shown());
    promptShown_ = true;
}

// Numbers are read with a full stop in every language; where the language spoken writes
// decimals otherwise, the page says so beside the depth boxes. English shows nothing more.
void Form6::showDecimalSignNote() {
    if (QLocale(spokenLanguage()).decimalPoint() == QStringLiteral(".")) return;
    auto* note = new QLabel(tr("Decimals with a full stop: %1").arg(QStringLiteral("0.4")), this);
    note->setObjectName(QStringLiteral("DecimalSignNote"));
    ui_->row14->insertWidget(ui_->row14->indexOf(ui_->Label23) + 1, note);
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    // While a check shows its messages and puts the focus back, the focus moves caused by
    // that are no entries left by the technician (they would answer each other for ever).
    if (leaving_ || checking_) return Page::eventFilter(watched, event);
    const QScopedValueRollback guard(checking_, true);
    if (event->type() == QEvent::MouseButtonRelease) {
        // The option captions are labels beside their buttons; a click on one selects it.
        for (auto [label, option] : optionLabels_) {
            if (watched == label && option->isEnabled()) option->setChecked(true);
        }
    } else if (event->type() == QEvent::FocusOut && movedWithinPage(event)) {
        if (watched == ui_->Combo1) comboFocusLost();
        if (watched == ui_->Text3) otherFrequencyFocusLost();
        if (watched == ui_->Text2) minDepthFocusLost();
    } else if (event->type() == QEvent::FocusIn && movedWithinPage(event)) {
        if (watched == ui_->Text1) maxDepthFocusGained();
    }
    return Page::eventFilter(watched, event);
}

void Form6::comboFocusLost() {
    if (ui_->Combo1->currentText().isEmpty()) refuse({msg::selectFrequency}, ui_->Combo1);
    if (ui_->Combo1->currentText() == otherFrequencyEntry) {
        ui_->Text3->setEnabled(true);
        ui_->Text3->setFocus(Qt::OtherFocusReason);
    } else {
        ui_->Text3->setEnabled(false);
        ui_->Text3->clear();
    }
}

// The other-frequency box follows the list at once; the checks and the focus move still wait
// until the combo is left. A half-typed entry changes nothing yet.
void Form6::frequencyChosen() {
    const QString text = ui_->Combo1->currentText();
    if (text == otherFrequencyEntry) {
        ui_->Text3->setEnabled(true);
    } else if (ui_->Combo1->findText(text, Qt::MatchExactly) >= 0) {
        // The list changed under the mouse wheel while the box had the focus: the focus goes
        // to the list in use, not on to whichever box follows.
        if (ui_->Text3->hasFocus()) ui_->Combo1->setFocus(Qt::OtherFocusReason);
        ui_->Text3->setEnabled(false);
        ui_->Text3->clear();
    }
}

void Form6::otherFrequencyFocusLost() {
    if (ui_->Combo1->currentText() != otherFrequencyEntry) return;
    refuse(otherFrequencyMessages(ui_->Text3->text()), ui_->Text3);
}

void Form6::minDepthFocusLost() {
    refuse(minDepthFocusMessages(ui_->Text2->text()), ui_->Text2);
}

void Form6::maxDepthFocusGained() {
    if (ui_->Text2->text().isEmpty()) return;
    if (auto prefill = maxDepthPrefill(ui_->Text2->text())) ui_->Text1->setText(*prefill);
}

void Form6::refuse(const std::vector<QString>& messages, QWidget* box) {
    const CustomerSettings typed = entered();
    for (const QString& text : messages) message(shownMessage(text, typed));
    if (!messages.empty()) box->setFocus(Qt::OtherFocusReason);
}

CustomerSettings Form6::entered() const {
    CustomerSettings s;
    // The prompt counts as no frequency whatever language it is shown in.
    s.comboText = promptShown_ ? frequencyPrompt : ui_->Combo1->currentText();
    s.otherText = ui_->Text3->text();
    s.minDepthText = ui_->Text2->text();
    s.maxDepthText = ui_->Text1->text();
    s.unit = ui_->Option2->isChecked()   ? DepthUnit::Feet
             : ui_->Option3->isChecked() ? DepthUnit::Fathoms
                                         : DepthUnit::Metres;
    s.power = ui_->Option6->isChecked()   ? PowerClass::UpTo3kW
              : ui_->Option7->isChecked() ? PowerClass::UpTo10kW
                                          : PowerClass::UpTo1kW;
    s.transducer = ui_->Option8->isChecked() ? Transducer::Narrow : Transducer::Wide;
    return s;
}

void Form6::next() {
    const NextButtonOutcome outcome = decideCustomerSettings(entered());
    for (const QString& text : outcome.messages) message(shownMessage(text, entered()));
    if (!outcome.selection) return;
    const SettingsSelection& selection = *outcome.selection;
    state().EchoFrequency = selection.echoFrequency;
    state().ProcedureNo = selection.procedureNo;
    state().PowerCode = selection.powerCode;
    const CustomerSettings typed = entered();
    wizard().installation().startSettings(
        {selection.echoFrequency, typed.minDepthText, typed.maxDepthText, depthUnitName(typed.unit),
         powerRange(typed.power), transducerText(typed.transducer), selection.procedureNo});
    wizard().WriteLog(selection.logLine);
    wizard().GoToPage(PageId::Form7);
}

}  // namespace kt
