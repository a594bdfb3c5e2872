#include "sim/simulation.h"

#include <cstdio>
#include <stdexcept>

#include "sim/unit_state.h"

namespace kt::sim {

namespace {

class NmeaGps : public SimDevice {
  public:
    void opened(Ms now, const PortOptions& /*options*/) override {
        open_ = true;
        out_.clear();
        next_ = now + Ms(200);
    }
    void closed(Ms /*now*/) override {
        open_ = false;
        out_.clear();
    }
    void receive(std::uint8_t /*byte*/, Ms /*now*/) override {}  // a GPS ignores the PC
    std::string collect(Ms now) override {
        for (; open_ && next_ <= now; next_ += Ms(1000)) {
            out_.send(sentence(next_), static_cast<double>(next_.count()));
        }
        return out_.take(now);
    }

  private:
    static std::string sentence(Ms at) {
        const long seconds = 9 * 3600 + 30 * 60 + at.count() / 1000;
        char body[96];
        std::snprintf(body, sizeof body,
                      "GPGGA,%02ld%02ld%02ld.00,5030.1234,N,00402.5678,W,1,08,0.9,12.0,M,47.0,M,,",
                      seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
        unsigned checksum = 0;
        for (const char* c = body; *c; ++c) checksum ^= static_cast<unsigned char>(*c);
        char line[112];
        std::snprintf(line, sizeof line, "$%s*%02X\r\n", body, checksum);
        return line;
    }

    bool open_ = false;
    Ms next_{0};
    OutputQueue out_;
};

}  // namespace

std::unique_ptr<SimDevice> makeNmeaGps() {
    return std::make_unique<NmeaGps>();
}

std::unique_ptr<Simulation> Simulation::start(const SimulationRequest& request, QString* error) {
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
        gps_ = makeNmeaGps();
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
    QString error;
    const bool saved = saveUnitState(stateFile_, stored, &error);
    std::lock_guard lock(saveMutex_);
    saveError_ = saved ? QString() : error;
    if (!saved) std::fprintf(stderr, "%s\n", qPrintable(error));
}

QString Simulation::saveError() const {
    std::lock_guard lock(saveMutex_);
    return saveError_;
}

}  // namespace kt::sim
