#pragma once
// Stopping device work when the window closes. Work ends only at its stop points
// (Link::stopPoint), between whole exchanges, each inside a StoppableWork that names the
// work and what the unit is owed at its end; a stop point outside one, or one that finds the
// unit still owed something (UnitDues), is a programming error. Finishing steps and stores
// run in a NoStop scope.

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

// Device work that may end at a stop point: every stop point belongs inside one, and one
// outside any is a programming error (Link::stopPoint). It holds what the unit is owed when
// the work ends, and the finishing steps run inside NoStop whenever the line still works:
// after the work completes, after a stop (which then writes "<name> stopped: ..." once and
// passes on), and after a failure on the unit's or the program's side, such as a register
// load refused, before the failure passes on. Not after a failed line (a LinkError): the
// unit cannot be reached, or is owed the rest of a command, so nothing more is sent.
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
        const Running running(link_);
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
        } catch (const LinkError&) {
            throw;  // the line failed: nothing more reaches the unit
        } catch (...) {
            finish();  // refused, the line still works: the unit gets what it is owed
            throw;
        }
    }

private:
    // Marks the link as running stoppable work for the life of run().
    struct Running {
        explicit Running(Link& link) : link_(link) { link_.enterStoppable(); }
        ~Running() { link_.leaveStoppable(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        Link& link_;
    };
    void finish();
    void stopped();
    Link& link_;
    QString name_;
    LogLine log_;
    std::vector<std::function<void()>> finishing_;
};

// Where a misplaced stop point is told: by default the program's warnings; the tests make it
// a failure. The text names the stop point's port and what is wrong with it.
using MisplacedStopHandler = std::function<void(const std::string& what)>;
void setMisplacedStopHandler(MisplacedStopHandler handler);
void reportMisplacedStop(const std::string& what);

}  // namespace kt
