// The customer-settings page (Form6) under faults from the field: it talks to no unit, but
// reads the frequency list from the tuning database and writes the log.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "frame/hands.h"
#include "tests/faults/fault_rig.h"

using namespace kt;
using namespace kt::test;

namespace {

class CustomerSettingsFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CustomerSettingsFaults, EndsCleanly) {
    const FaultCase& c = GetParam();
    FaultRig f(PageId::Form6);
    // A list entry the unit's filters cannot be tuned to.
    if (c.fault == Fault::DatabaseOutOfRange) f.rig.tuning.frequencies = {"300", "Other"};
    f.inject(c.fault);

    f.show();
    // Entered as the technician does: picked from the list, or typed where there is none.
    QApplication::setActiveWindow(f.rig.page());
    auto* combo = f.rig.control<QComboBox>(QStringLiteral("Combo1"));
    const QString frequency = c.fault == Fault::DatabaseOutOfRange ? "300" : "200";
    if (combo->findText(frequency) < 0 || !hands::pick(combo, frequency)) {
        hands::click(combo);
        hands::retype(QStringLiteral("200"));
    }
    hands::click(f.rig.control<QLineEdit>(QStringLiteral("Text2")));
    hands::retype(QStringLiteral("3"));
    f.rig.click(QStringLiteral("Command3"));
    f.expectEnd(c);
}

INSTANTIATE_TEST_SUITE_P(
    Form6, CustomerSettingsFaults,
    ::testing::Values(FaultCase{"None", Fault::None, PageId::Form7,
                                inLog(Release::NoPort, QStringLiteral("Proceedure No= 130"))},
                      FaultCase{
                          "DatabaseOutOfRange", Fault::DatabaseOutOfRange, PageId::Form6,
                          inMessage(Release::NoPort,
                                    QStringLiteral("Frequency not in Limits of 20 to 255khz"))},
                      FaultCase{"LogUnwritable", Fault::LogUnwritable, PageId::Form7,
                                inMessage(Release::NoPort, QStringLiteral("log.txt"))},
                      FaultCase{"DatabaseMissing", Fault::DatabaseMissing, PageId::Form7,
                                inMessage(Release::NoPort, QStringLiteral("was not found"))},
                      FaultCase{"WrongPassword", Fault::WrongPassword, PageId::Form7,
                                inMessage(Release::NoPort, QStringLiteral("wrong password"))}),
    caseName);

}  // namespace
