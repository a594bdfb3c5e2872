#pragma once
// The simulated unit, and optionally a simulated GPS, each served on a pseudo-terminal for
// as long as the object lives: what kt-sim and the programs' practice mode run on.

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "sim/pty_server.h"
#include "sim/sim_gps.h"
#include "sim/sim_unit.h"

#include "link/phrase.h"

namespace kt::sim {

// The COM numbers the practice port map gives the two simulated devices.
inline constexpr int kSimulatedUnitCom = 3;
inline constexpr int kSimulatedGpsCom = 1;

struct SimulationRequest {
    QString stateFile;  // the unit's stored settings, saved after every SAVE_SETTINGS; empty: kept
                        // in memory only
    double speed = 1.0;
    bool withGps = true;
    UnitConfig unit;
    UnitFaults faults;
    std::optional<std::array<int, 4>> frequencies;  // replaces the stored channel frequencies
};

class Simulation {
  public:
    // Loads the unit's state and starts serving; nothing, with *error, when the state file
    // is damaged or no pseudo-terminal can be had.
    static std::unique_ptr<Simulation> start(const SimulationRequest& request, Phrase* error);
    ~Simulation();

    QString unitDevice() const;
    QString gpsDevice() const;  // empty without a GPS
    // The port map of practice: the unit on COM3, the GPS on COM1, every other COM number
    // absent (a practice run never touches real hardware).
    std::map<int, QString> portDevices() const;
    PtyServer& unitServer() { return *unitServer_; }
    // Runs fn(unit) while the server leaves the unit alone.
    template <typename Fn>
    decltype(auto) withUnit(Fn&& fn) {
        return unitServer_->withDevice([&](SimDevice&) -> decltype(auto) { return fn(unit_); });
    }
    // The last failure to save the unit's state, empty when every save worked.
    QString saveError() const;
    // Stops serving, after taking in what the program sent last (a final SAVE_SETTINGS), and
    // gives saveError(). Nothing else may be asked of the simulation afterwards.
    QString stop();

  private:
    explicit Simulation(const SimulationRequest& request, const UnitSettings& stored);
    void save(const UnitSettings& stored);

    // In this order: the servers stop before the devices and the save record go.
    QString stateFile_;
    mutable std::mutex saveMutex_;
    QString saveError_;
    SimUnit unit_;
    std::unique_ptr<SimGps> gps_;
    std::unique_ptr<PtyServer> unitServer_;
    std::unique_ptr<PtyServer> gpsServer_;
};

}  // namespace kt::sim
