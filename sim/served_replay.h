#pragma once
// A wire journal's replays served on pseudo-terminals, one per COM port the journal used, for
// as long as the object lives: what kt-sim --replay and practice with --replay run on.

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "sim/journal_replay.h"
#include "sim/pty_server.h"

#include "link/phrase.h"

namespace kt::sim {

class ServedReplay {
  public:
    // Reads the journal and starts serving; nothing, with *error, when the journal cannot be
    // replayed or no pseudo-terminal can be had. The tolerance is in real time.
    static std::unique_ptr<ServedReplay> start(const QString& journal, double speed,
                                               double toleranceRealMs, Phrase* error);

    // COM number -> device path, for the replayed ports only.
    std::map<int, QString> portDevices() const;
    // Played through, or a difference found and its port closed (see JournalReplaySet).
    bool over();
    // Stops serving, after taking in what the program sent last, and gives the verdict:
    // empty `difference` when the program's bytes matched the whole recording.
    struct Verdict {
        std::string text;
        std::optional<ReplayDifference> difference;
    };
    Verdict stop();

  private:
    ServedReplay() = default;
    // Runs fn while no serving thread touches its replay.
    void holdingReplays(std::map<int, std::unique_ptr<PtyServer>>::iterator from,
                        const std::function<void()>& fn);

    std::unique_ptr<JournalReplaySet> replays_;
    std::map<int, std::unique_ptr<PtyServer>> servers_;  // stop before the replays go
};

}  // namespace kt::sim
