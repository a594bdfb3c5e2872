#include "sim/served_replay.h"

#include <stdexcept>

namespace kt::sim {

std::unique_ptr<ServedReplay> ServedReplay::start(const QString& journal, double speed,
                                                  double toleranceRealMs, Phrase* error) {
    std::unique_ptr<ServedReplay> served(new ServedReplay);
    // The replay runs on the device's clock, `speed` times the real one.
    QString unreadable;  // the journal reader's own words, as kt-journal gives them
    served->replays_ = JournalReplaySet::fromFile(journal, toleranceRealMs * speed, &unreadable);
    if (!served->replays_) {
        *error = unreadable;
        return nullptr;
    }
    try {
        for (const auto& [port, replay] : served->replays_->ports())
            served->servers_[port] = std::make_unique<PtyServer>(*replay, speed);
    } catch (const std::runtime_error& e) {
        *error = QString::fromStdString(e.what());
        return nullptr;
    }
    return served;
}

std::map<int, QString> ServedReplay::portDevices() const {
    std::map<int, QString> devices;
    for (const auto& [port, server] : servers_)
        devices[port] = QString::fromStdString(server->path());
    return devices;
}

void ServedReplay::holdingReplays(std::map<int, std::unique_ptr<PtyServer>>::iterator from,
                                  const std::function<void()>& fn) {
    if (from == servers_.end()) return fn();
    from->second->withDevice([&](SimDevice&) { holdingReplays(std::next(from), fn); });
}

bool ServedReplay::over() {
    bool over = false;
    holdingReplays(servers_.begin(), [&] { over = replays_->over(); });
    return over;
}

ServedReplay::Verdict ServedReplay::stop() {
    servers_.clear();  // each takes in what is still on its line first
    return {replays_->verdict(), replays_->firstDifference()};
}

}  // namespace kt::sim
