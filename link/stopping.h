#pragma once
// Stopping device work when the window closes. Work ends only at its stop points
// (Link::stopPoint), between whole exchanges; a stop point that finds the unit still owed
// something (UnitDues) is a programming error. Finishing steps and stores run in a NoStop
// scope; each procedure names, in one StoppableWork, what the unit is owed at its end.

#include <QString>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "link/link.h"
#include "link/log.h"

namespace kt {

// Within its life no stop point ends the work: finishing steps and stores run whole.
class NoStop {
public:
    explicit NoStop(Link& link) : link_(link) { link_.holdStops(); }
    ~NoStop() { link_.allowStops(); }
    NoStop(const NoStop&) = delete;
    NoStop& operator=(const NoStop&) = delete;

private:
    Link& link_;
};

// Device work that may end at a stop point. It holds what the unit is owed when the work
// ends: the finishing steps run whether it completes or is stopped (not after a failed line,
// which reaches nothing), inside NoStop; a stop then writes "<name> stopped: ..." once and
// passes on.
class StoppableWork {
public:
    using LogLine = std::function<void(const QString&)>;
    StoppableWork(Link& link, QString name, LogLine log)
        : link_(link), name_(std::move(name)), log_(std::move(log)) {}
    StoppableWork(Link& link, QString name, Log& log)
        : StoppableWork(link, std::move(name), [&log](const QString& line) { log.WriteLog(line); }) {}

    // From here on `step` is owed to the unit at the end; the last one given runs first.
    void finishWith(std::function<void()> step) { finishing_.push_back(std::move(step)); }

    template <typename Work>
    auto run(Work work) -> decltype(work()) {
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                finish();
            } else {
                auto result = work();
                finish();
                return result;
            }
        } catch (const WorkStopped&) {
            stopped();
            throw;
        }
    }

private:
    void finish();
    void stopped();
    Link& link_;
    QString name_;
    LogLine log_;
    std::vector<std::function<void()>> finishing_;
};

// Where a misplaced stop point is told: by default the journal and the program's warnings;
// the tests make it a failure. The text names the stop point's port and what is owed.
using MisplacedStopHandler = std::function<void(const std::string& what)>;
void setMisplacedStopHandler(MisplacedStopHandler handler);
void reportMisplacedStop(const std::string& what);

}  // namespace kt
