#pragma once
// A whole installation in virtual time: the wizard with its real pages and the tuning
// database beside the programs, a new simulated unit on COM3 and a GPS on COM1 reached
// through the in-memory link, every message answered with OK, and the autopilot clicking
// through from detection to Finish. For the soak test and the test-speed benchmark; it
// needs a QApplication.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "link/clock.h"
#include "sim/sim_unit.h"
#include "sim/wire_trace.h"
#include "wizard_program/autopilot.h"

namespace kt::test {

class VirtualInstallation {
  public:
    // programFolder holds tavrinkt.ini and tavrinkt.db; the log and the settings files go to
    // dataFolder, which must exist. With `journal`, the wire journal is kept in wire.log there.
    // The autopilot makes `choices` on the customer settings page.
    VirtualInstallation(const QString& programFolder, const QString& dataFolder,
                        bool journal = false, const AutopilotChoices& choices = {});
    ~VirtualInstallation();
    VirtualInstallation(const VirtualInstallation&) = delete;
    VirtualInstallation& operator=(const VirtualInstallation&) = delete;

    // The wizard finds these devices on their COM numbers instead of the simulated unit and
    // GPS (a replayed journal, say). Before run().
    void serveInstead(const std::map<int, sim::SimDevice*>& devices);

    // Runs at every step of the autopilot, just before it looks at the page.
    std::function<void()> eachStep;
    // The page on screen; none before the first and after the last.
    Page* currentPage() const;

    // Starts the wizard and lets virtual time run until the program has ended or `limit` of
    // unit time has passed. True when the autopilot reached Finish and the program ended.
    bool run(Ms limit);

    // Every message the program showed, "title: text", in order.
    const std::vector<QString>& messages() const;
    // Unit time the installation took.
    Ms unitTime() const;
    const sim::SimUnit& unit() const;
    // Everything that crossed the in-memory line.
    const sim::WireTrace& trace() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kt::test
