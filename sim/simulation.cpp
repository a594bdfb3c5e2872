#include "sim/simulation.h"

#include <cstdio>
#include <stdexcept>

#include "sim/unit_state.h"

namespace kt::sim {

std::unique_ptr<Simulation> Simulation::start(const SimulationRequest& request, Phrase* error) {
    std::optional<UnitSettings> stored = UnitSettings{};
    if (!request.stateFile.isEmpty()) stored = loadUnitState(request.stateFile, error);
    if (!stored) return nullptr;
    if (request.frequencies) stored->frequency = *request.frequencies;
    try {
        return std::unique_ptr<Simulation>(new Simulation(request, *stored));
    } catch (const std::runtime_error& e) {
        *error = QString::fromStdString(e.what());
        return nullptr;
    }
}

Simulation::Simulation(const SimulationRequest& request, const UnitSettings& stored)
    : stateFile_(request.stateFile), unit_(request.unit, stored) {
    unit_.faults() = request.faults;
    if (!stateFile_.isEmpty()) unit_.onSave = [this](const UnitSettings& s) { save(s); };
    unitServer_ = std::make_unique<PtyServer>(unit_, request.speed);
    if (request.withGps) {
        // A receiver on 4800 baud sends several sentences a second (GGA, RMC, GSA, VTG), so a
        // sentence starts soon after the port opens, well inside the wizard's one-second listen
        // even when the machine is busy and the clock runs faster.
        gps_ = std::make_unique<SimGps>(GpsConfig{.intervalMs = 250});
        gpsServer_ = std::make_unique<PtyServer>(*gps_, request.speed);
    }
}

Simulation::~Simulation() = default;

QString Simulation::unitDevice() const {
    return QString::fromStdString(unitServer_->path());
}

QString Simulation::gpsDevice() const {
    return gpsServer_ ? QString::fromStdString(gpsServer_->path()) : QString();
}

std::map<int, QString> Simulation::portDevices() const {
    std::map<int, QString> devices;
    for (int com = 1; com <= 16; ++com) devices[com] = QString();
    devices[kSimulatedUnitCom] = unitDevice();
    if (gpsServer_) devices[kSimulatedGpsCom] = gpsDevice();
    return devices;
}

void Simulation::save(const UnitSettings& stored) {
    Phrase error;
    const bool saved = saveUnitState(stateFile_, stored, &error);
    std::lock_guard lock(saveMutex_);
    saveError_ = saved ? QString() : error.english();
    if (!saved) std::fprintf(stderr, "%s\n", qPrintable(error.english()));
}

QString Simulation::stop() {
    gpsServer_.reset();
    unitServer_.reset();  // its last read hands the unit what is still on the line
    return saveError();
}

QString Simulation::saveError() const {
    std::lock_guard lock(saveMutex_);
    return saveError_;
}

}  // namespace kt::sim
