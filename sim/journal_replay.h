#pragma once
// Replays a wire journal to a program: one device per COM port the journal used, serving in
// order the replies recorded on that port to whatever program opens it, and comparing every
// byte the program sends, and the time it takes before it, with the recording. The first
// place where they differ is kept (journal line, what was recorded, what came); from then on
// the port falls silent, as a unit that stopped answering, and the program must end cleanly.
//
// When a recorded read's bytes go on the line: the program's reads cannot be seen from the
// far end, only its bytes and the time. The first read after a byte (or after the open) gets
// its bytes the moment that byte has come in, as the unit answers a command at once; a later
// read of the same exchange gets them half-way through the requested pauses between it and
// the read before it. Requested pauses, not the recorded times, place them, so jitter in the
// recording does not matter and each reply reaches the read that took it in the recording.
// Bytes go on the line whole, without the 4800-baud byte time: the recording already tells
// how a reply was split between reads. A line lost or a write stalled in the recording (an
// `error` within a session) pulls the line out at that point, placed as a read would be, so
// the program meets the same failure; the port's next open plugs it in again.
//
// The time before each byte (and before the close) is checked against the pauses the
// recording requested since the byte before: shorter by more than the tolerance is a
// difference, and so is longer than both those pauses and the recording's own measured time
// by more than the tolerance, unless the recording itself waited there for something besides
// its pauses (a page timer, a person, another thread), which a replay need not repeat. In
// virtual time the tolerance is 0; in real time it covers the scheduling of two processes.

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/wire_journal_reader.h"
#include "sim/sim_device.h"

namespace kt::sim {

struct ReplayDifference {
    int line = 0;  // in the journal
    int port = 0;
    std::string text;
};

// "line 1234 (COM3): ..."
std::string describe(const ReplayDifference& difference);

class JournalReplay : public SimDevice {
  public:
    // events: the journal's events on this port, each session from its open to its close.
    JournalReplay(int port, const std::vector<JournalEvent>& events, double toleranceMs);

    void opened(Ms now, const PortOptions& options) override;
    void closed(Ms now) override;
    void receive(std::uint8_t byte, Ms now) override;
    std::string collect(Ms now) override;
    double nextOutputMs() const override;
    bool unplugged() const override { return unplugged_; }

    int port() const { return port_; }
    // The first difference seen, if any.
    const std::optional<ReplayDifference>& difference() const { return difference_; }
    // Every recorded session played and closed.
    bool finished() const;
    // The program has the port open.
    bool isOpen() const { return open_; }
    // What the program left undone of the recording: the first byte or open it never made.
    std::optional<ReplayDifference> unplayed() const;
    int bytesMatched() const { return bytesMatched_; }
    int readsServed() const { return readsServed_; }

  private:
    struct Item {
        JournalEvent::Kind kind;
        int line;
        std::int64_t at;
        int value;          // Send: the byte; Pause: the ms
        std::string bytes;  // Read
    };
    struct Session {
        int openLine = 0;
        std::int64_t openAt = 0;
        std::vector<Item> items;  // sends, reads, pauses and errors
        int closeLine = 0;        // 0: the journal ends with the port open
        std::int64_t closeAt = 0;
    };

    void planReplies();
    bool timingDiffers(double now, std::int64_t recordedAt, int line, const std::string& what);
    void differ(int line, std::string text);
    const Item* nextSend() const;
    std::string pausesText() const;
    int lastLine() const;

    int port_;
    double toleranceMs_;
    std::vector<Session> sessions_;
    std::size_t nextSession_ = 0;
    const Session* session_ = nullptr;  // the one being played
    std::size_t position_ = 0;          // its next item not yet planned
    bool open_ = false;
    double anchor_ = 0;            // device time of the last byte in (or the open)
    std::int64_t anchorAt_ = 0;    // the journal's time of it
    int pausedMs_ = 0;             // requested pauses since then
    std::vector<int> pauseLines_;  // their lines
    std::vector<std::pair<double, std::string>> due_;  // replies and when they go on the line
    std::optional<double> unplugAt_;                   // when the recording lost the line
    bool unplugged_ = false;
    std::optional<ReplayDifference> difference_;
    int bytesMatched_ = 0;
    int readsServed_ = 0;
};

// The replays of every port a journal opened.
class JournalReplaySet {
  public:
    // Nothing, with *error, when the text has a line that is no event or opens no port.
    static std::unique_ptr<JournalReplaySet> fromText(std::string_view text, double toleranceMs,
                                                      QString* error);
    static std::unique_ptr<JournalReplaySet> fromFile(const QString& path, double toleranceMs,
                                                      QString* error);

    const std::map<int, std::unique_ptr<JournalReplay>>& ports() const { return ports_; }
    // The first difference by journal line, else the first thing left unplayed.
    std::optional<ReplayDifference> firstDifference() const;
    // Played through (every port finished), or a difference found and its port closed.
    bool over() const;
    // "the program's bytes match the recording (N bytes, M reads)", or the first difference.
    std::string verdict() const;

  private:
    std::map<int, std::unique_ptr<JournalReplay>> ports_;
};

// How far, in real time, the time before a byte may stray from the recording's pauses over
// pseudo-terminals: the scheduling of two processes on a busy machine. kt-sim --tolerance
// changes it (a machine at load 5 was seen to stall a thread for 170 ms).
inline constexpr double kReplayToleranceRealMs = 100;

}  // namespace kt::sim
