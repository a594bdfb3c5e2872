/*
 * Drives the wizard for page tests. The constructor opens the log in the temporary folder and
 * makes the first wizard through newRun. click and press work buttons of the current page, and the
 * log readers flush the log before reading log.txt back. newRun and the destructor both drop the
 * wizard and send deferred deletes, so pages from an earlier run never fire on this rig's clock
 * later.
 */
#include "tests/support/wizard_rig.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "frame/hands.h"
#include "wizard_program/page_table.h"

namespace kt::test {

// Texts only, in the order shown; titles are dropped.
std::vector<QString> RecordedMessages::texts() const {
    std::vector<QString> out;
    for (const auto& m : shown) out.push_back(m.text);
    return out;
}

WizardRig::WizardRig(int amplitudeSettleDelay) : amplitudeSettleDelay_(amplitudeSettleDelay) {
    // The log must exist before newRun, which hands *log to the wizard's Environment.
    log = std::make_unique<Log>(dir.path() + QStringLiteral("/log.txt"), clock);
    newRun();
}

void WizardRig::newRun() {
    // On a later run the old wizard goes first and its pages' deferred deletes are processed, so
    // the new wizard starts with none left over.
    if (wizard) {
        wizard.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each run gets fresh settings pointing at the rig's folder; unit, ports, tuning and log carry
    // over from earlier runs.
    AppSettings settings;
    settings.databasePassword = QStringLiteral("QMRTV");
    settings.mappingFolder = dir.path() + QStringLiteral("/Plotvane");
    settings.file = dir.path() + QStringLiteral("/tavrinkt.ini");
    wizard = std::make_unique<Wizard>(Environment{clock,
                                                  runner,
                                                  messages,
                                                  *log,
                                                  tuning,
                                                  dir.path(),
                                                  dir.path(),
                                                  settings,
                                                  amplitudeSettleDelay_,
                                                  {},
                                                  nullptr,
                                                  nullptr,
                                                  [this](QWidget* parent) {
                                                      // Records the parent window of each support-file
                                                      // request, in order.
                                                      supportFileAsked.push_back(parent);
                                                  }});
    registerPages(*wizard);
}

WizardRig::~WizardRig() {
    wizard.reset();
    // Pages left earlier wait for the event loop to delete them; their timers belong to this
    // rig's clock, so they must go now, not in a later test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WizardRig::click(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << "no button " << name.toStdString();
    // ASSERT returns only from this method, so a missing or disabled button skips the click but
    // the calling test goes on.
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    kt::hands::click(button);
}

void WizardRig::press(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << "no button " << name.toStdString();
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    // A real press and release through QTest, unlike click's hands::click.
    QTest::mouseClick(button, Qt::LeftButton);
}

void WizardRig::settle() const {
    log->flush();
    // Delivers every posted event for every receiver, including those the log's thread posted to
    // this one.
    QCoreApplication::sendPostedEvents();
}

std::vector<QString> WizardRig::logMessages() const {
    log->flush();
    std::vector<QString> out;
    QFile file(dir.path() + QStringLiteral("/log.txt"));
    if (!file.open(QIODevice::ReadOnly)) return out;
    // A log line is a quoted message, a comma and a #-delimited stamp: "Unit found",#x# yields
    // Unit found. Lines not in that form are kept whole.
    static const QRegularExpression line(QStringLiteral("^\"(.*)\",#[^#]*#$"));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Read byte for byte as Latin-1.
        QString text = QString::fromLatin1(raw);
        if (text.endsWith(u'\r')) text.chop(1);
        // Empty lines, such as the one after the final newline, are skipped.
        if (text.isEmpty()) continue;
        const auto match = line.match(text);
        out.push_back(match.hasMatch() ? match.captured(1) : text);
    }
    return out;
}

QString WizardRig::logText() const {
    log->flush();
    QFile file(dir.path() + QStringLiteral("/log.txt"));
    // A missing or unreadable file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace kt::test
