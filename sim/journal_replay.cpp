/*
 * Turns a parsed wire journal into simulated devices, one per COM port, that replay the recorded
 * replies and check the program's bytes and their timing. JournalReplaySet::fromText splits the
 * events into per-port sessions with eventsByPort and builds a JournalReplay for each port, which
 * then gets its SimDevice calls: opened, receive, collect, nextOutputMs and closed. Each byte that
 * matches the recorded send becomes the new anchor (device time and journal time of that byte),
 * and planReplies then schedules in due_ the reads and any line loss up to the next send. The
 * first mismatch, in byte value or in timing, is kept in difference_ and empties due_, after which
 * the port stays silent. firstDifference and verdict pick the earliest difference across ports by
 * journal line.
 */
#include "sim/journal_replay.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kt::sim {

namespace {

using Kind = JournalEvent::Kind;

// More than this between two bytes beyond the requested pauses, and the recording waited for
// something else; less is the time the program and the line took.
constexpr double kUnexplainedWaitMs = 50;

std::string com(int port) {
    return "COM" + std::to_string(port);
}

// Rounds to whole milliseconds: 49.6 gives "50 ms".
std::string msText(double ms) {
    return std::to_string(std::llround(ms)) + " ms";
}

// Each port's sessions, open to close: the events of a port that did not open (an error
// straight after its open) are left out, and so is whatever happened with no port open.
std::map<int, std::vector<JournalEvent>> eventsByPort(const std::vector<JournalEvent>& events) {
    // A port's sessions are appended in order to one vector, so its JournalReplay meets them one
    // after another. An open while another port is open ends that session without a close, and its
    // closeLine stays 0. A close for a port other than the open one is ignored.
    std::map<int, std::vector<JournalEvent>> byPort;
    std::vector<JournalEvent> session;
    int open = 0;
    const auto endSession = [&] {
        if (open != 0) {
            auto& kept = byPort[open];
            kept.insert(kept.end(), session.begin(), session.end());
        }
        session.clear();
        open = 0;
    };
    for (const JournalEvent& event : events) {
        switch (event.kind) {
            case Kind::Open:
                endSession();
                open = event.port;
                session.push_back(event);
                break;
            case Kind::Error:
                if (event.name == kStoppedReason) break;  // a close ended a pause: the line is fine
                if (open != 0 && session.size() == 1) {  // the open failed
                    session.clear();
                    open = 0;
                } else if (open != 0) {
                    session.push_back(event);  // the line was lost, or a write stalled
                }
                break;
            case Kind::Close:
                if (open == event.port) {
                    session.push_back(event);
                    endSession();
                }
                break;
            case Kind::Send:
            case Kind::Read:
            case Kind::Pause:
                if (open != 0) session.push_back(event);
                break;
            default:
                break;
        }
    }
    endSession();
    return byPort;
}

}  // namespace

std::string describe(const ReplayDifference& difference) {
    return "line " + std::to_string(difference.line) + " (" + com(difference.port) +
           "): " + difference.text;
}

// Each open starts a new Session and the following events fill it until its close. Events before
// the first open are skipped.
JournalReplay::JournalReplay(int port, const std::vector<JournalEvent>& events, double toleranceMs)
    : port_(port), toleranceMs_(toleranceMs) {
    for (const JournalEvent& event : events) {
        if (event.kind == Kind::Open) {
            sessions_.push_back({event.line, event.at, {}, 0, 0});
        } else if (sessions_.empty()) {
            continue;
        } else if (event.kind == Kind::Close) {
            sessions_.back().closeLine = event.line;
            sessions_.back().closeAt = event.at;
        } else {
            sessions_.back().items.push_back(
                {event.kind, event.line, event.at, event.value, event.bytes});
        }
    }
}

void JournalReplay::opened(Ms now, const PortOptions& /*options*/) {
    // open_ is set even after a difference, so isOpen and the set's over() still follow the
    // program's port.
    open_ = true;
    if (difference_) return;
    // An open beyond the recorded sessions is a difference, placed at this port's last journal
    // line.
    if (nextSession_ == sessions_.size()) {
        differ(lastLine(), "the recording does not open " + com(port_) +
                               " again after this line; the program opened it");
        return;
    }
    session_ = &sessions_[nextSession_++];
    position_ = 0;
    // Everything per session is reset here, unplug included, so a line lost in an earlier session
    // does not carry into this one.
    anchor_ = static_cast<double>(now.count());
    anchorAt_ = session_->openAt;
    pausedMs_ = 0;
    pauseLines_.clear();
    due_.clear();
    unplugAt_.reset();
    unplugged_ = false;
    planReplies();
}

void JournalReplay::closed(Ms now) {
    open_ = false;
    // This is cleared before the difference check, so even a silenced port drops its unread
    // replies on close.
    due_.clear();  // what the program did not read is gone with the port
    if (difference_ || !session_) return;
    const Session& closing = *session_;
    const Item* send = nextSend();
    session_ = nullptr;
    if (send) {
        differ(send->line, "the recording sends " + std::to_string(send->value) +
                               " here; the program closed " + com(port_));
        return;
    }
    // A session the journal left open (closeLine 0) has no close time to check against.
    if (closing.closeLine != 0)
        timingDiffers(static_cast<double>(now.count()), closing.closeAt, closing.closeLine,
                      "closed " + com(port_));
}

void JournalReplay::receive(std::uint8_t byte, Ms now) {
    if (difference_ || !session_) return;
    const std::string sent = std::to_string(byte);
    const Item* send = nextSend();
    // No send is left: the difference goes to the recorded close if there is one, otherwise to the
    // port's last line.
    if (!send) {
        if (session_->closeLine != 0)
            differ(session_->closeLine,
                   "the recording closes " + com(port_) + " here; the program sent " + sent);
        else
            differ(lastLine(), "the recording ends on " + com(port_) +
                                   " after this line; the program sent " + sent);
        return;
    }
    if (send->value != byte) {
        differ(send->line, "the recording sends " + std::to_string(send->value) +
                               " here; the program sent " + sent);
        return;
    }
    const double at = static_cast<double>(now.count());
    // The timing is checked before the byte counts as matched, so a late or early byte is not
    // counted.
    if (timingDiffers(at, send->at, send->line, "sent " + sent)) return;
    ++bytesMatched_;
    // Moves past the matched send. Its device and journal times become the anchor for the next
    // timing check and for planning replies.
    ++position_;
    anchor_ = at;
    anchorAt_ = send->at;
    pausedMs_ = 0;
    pauseLines_.clear();
    planReplies();
}

std::string JournalReplay::collect(Ms now) {
    std::string out;
    if (difference_) return out;
    const double limit = static_cast<double>(now.count());
    // Once its time has passed, the loss stays in effect until the port's next open.
    if (unplugAt_ && *unplugAt_ <= limit) unplugged_ = true;
    auto ready = due_.begin();
    // The loop stops at the first reply not yet due, which relies on due_ being in time order as
    // planReplies fills it.
    for (; ready != due_.end() && ready->first <= limit; ++ready) out += ready->second;
    due_.erase(due_.begin(), ready);
    return out;
}

double JournalReplay::nextOutputMs() const {
    // Infinity means nothing is pending. After a difference the port never produces output.
    double next = std::numeric_limits<double>::infinity();
    if (difference_) return next;
    if (!due_.empty()) next = due_.front().first;
    if (unplugAt_ && !unplugged_) next = std::min(next, *unplugAt_);
    return next;
}

bool JournalReplay::finished() const {
    // True when every session has been opened and the port closed again.
    return !open_ && nextSession_ == sessions_.size();
}

std::optional<ReplayDifference> JournalReplay::unplayed() const {
    // Nothing is reported while a difference is held, because firstDifference reports that
    // difference first.
    if (difference_) return std::nullopt;
    if (session_) {
        if (const Item* send = nextSend())
            return ReplayDifference{send->line, port_,
                                    "the recording sends " + std::to_string(send->value) +
                                        " here; the program sent nothing more"};
    }
    if (nextSession_ < sessions_.size())
        return ReplayDifference{sessions_[nextSession_].openLine, port_,
                                "the recording opens " + com(port_) + " here; the program did not"};
    return std::nullopt;
}

// Puts the replies up to the next byte the program owes on the line, with their times.
void JournalReplay::planReplies() {
    // Stops with position_ on the send the program owes next, or at the end. Example: anchor 1000,
    // then Read A, Pause 20, Read B, Pause 10, Pause 30, Read C, Send. A is due at 1000. B is due
    // at (1000+1020)/2 = 1010. C is due at (1020+1060)/2 = 1040.
    const auto& items = session_->items;
    bool afterRead = false;
    double readAt = anchor_;
    for (; position_ < items.size() && items[position_].kind != Kind::Send; ++position_) {
        const Item& item = items[position_];
        if (item.kind == Kind::Pause) {
            pausedMs_ += item.value;
            pauseLines_.push_back(item.line);
        } else {  // a read, or the line failing where the program next used it
            const double expected = anchor_ + pausedMs_;
            const double due = afterRead ? (readAt + expected) / 2 : anchor_;
            // A line loss is timed like a read, but it neither moves readAt nor counts as a read.
            if (item.kind == Kind::Error) {
                unplugAt_ = due;
                continue;
            }
            // A read with no bytes queues nothing, yet it counts as served and sets the time for
            // the next read.
            if (!item.bytes.empty()) due_.emplace_back(due, item.bytes);
            ++readsServed_;
            readAt = expected;
            afterRead = true;
        }
    }
}

// Checks the time the program took since the last byte (or the open) before doing `what`.
bool JournalReplay::timingDiffers(double now, std::int64_t recordedAt, int line,
                                  const std::string& what) {
    // Example with tolerance 0 and 100 ms of pauses: a recorded gap of 130 gives no waitedForMore
    // (30 is not above 50). Then took 90 is too short, took 135 is too long and adds "and took 130
    // ms", and anything from 100 to 130 passes. With a recorded gap of 400, any took of at least
    // 100 passes.
    const double took = now - anchor_;
    const double requested = pausedMs_;
    const double recorded = static_cast<double>(recordedAt - anchorAt_);
    const double longest = std::max(requested, recorded);
    // Where the recording waited for more than its pauses (a page timer, a person, another
    // thread), the program's wait need not match it: only its pauses must be whole.
    const bool waitedForMore = recorded - requested > kUnexplainedWaitMs;
    const bool tooLong = !waitedForMore && took > longest + toleranceMs_;
    if (took >= requested - toleranceMs_ && !tooLong) return false;
    std::string text =
        "the program " + what + " after " + msText(took) + "; the recording " + pausesText();
    if (tooLong && recorded > requested) text += " and took " + msText(recorded);
    // Returning true lets the caller stop before counting the byte.
    differ(line, text);
    return true;
}

std::string JournalReplay::pausesText() const {
    if (pauseLines_.empty()) return "has no pause before it";
    std::string lines;
    for (const int line : pauseLines_) lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    return "pauses " + msText(pausedMs_) + " before it (line" +
           (pauseLines_.size() > 1 ? "s " : " ") + lines + ")";
}

void JournalReplay::differ(int line, std::string text) {
    // Callers check difference_ first, so the first difference is the one kept. Clearing due_
    // makes the port silent.
    difference_ = ReplayDifference{line, port_, std::move(text)};
    due_.clear();
}

const JournalReplay::Item* JournalReplay::nextSend() const {
    // Because planReplies always stops on a send, this is the owed send, or null when the session
    // has none left.
    if (!session_ || position_ >= session_->items.size()) return nullptr;
    return &session_->items[position_];
}

int JournalReplay::lastLine() const {
    // Uses the close if recorded, otherwise the last item, otherwise the open. Gives 0 with no
    // sessions.
    if (sessions_.empty()) return 0;
    const Session& last = sessions_.back();
    if (last.closeLine != 0) return last.closeLine;
    return last.items.empty() ? last.openLine : last.items.back().line;
}

std::unique_ptr<JournalReplaySet> JournalReplaySet::fromText(std::string_view text,
                                                             double toleranceMs, QString* error) {
    const WireJournalContent content = readWireJournal(text);
    // Only the first problem line is reported. error must point to a string, since every failure
    // writes through it.
    if (!content.problems.empty()) {
        const JournalProblem& first = content.problems.front();
        *error = QStringLiteral("Line %1 of the journal is no event (%2); mend or remove it.")
                     .arg(first.line)
                     .arg(QString::fromStdString(first.text));
        return nullptr;
    }
    auto set = std::make_unique<JournalReplaySet>();
    // A port whose every open failed has no events, so it gets no replay.
    for (const auto& [port, events] : eventsByPort(content.events))
        set->ports_[port] = std::make_unique<JournalReplay>(port, events, toleranceMs);
    if (set->ports_.empty()) {
        *error = QStringLiteral("The journal records no port that opened: nothing to replay.");
        return nullptr;
    }
    return set;
}

std::unique_ptr<JournalReplaySet> JournalReplaySet::fromFile(const QString& path,
                                                             double toleranceMs, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The journal %1 cannot be read: %2.").arg(path, file.errorString());
        return nullptr;
    }
    const QByteArray text = file.readAll();
    auto set = fromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        toleranceMs, error);
    // Puts the path in front of the message fromText wrote.
    if (!set) *error = path + QStringLiteral(": ") + *error;
    return set;
}

std::optional<ReplayDifference> JournalReplaySet::firstDifference() const {
    std::optional<ReplayDifference> first;
    // On equal lines the earlier port in map order (the lower number) is kept.
    const auto consider = [&first](const std::optional<ReplayDifference>& d) {
        if (d && (!first || d->line < first->line)) first = d;
    };
    for (const auto& [port, replay] : ports_) consider(replay->difference());
    // A port left unplayed counts only when no port has a difference.
    if (first) return first;
    for (const auto& [port, replay] : ports_) consider(replay->unplayed());
    return first;
}

bool JournalReplaySet::over() const {
    bool allFinished = true;
    for (const auto& [port, replay] : ports_) {
        // The set is over as soon as a port with a difference has been closed by the program,
        // without waiting for the other ports.
        if (replay->difference() && !replay->isOpen()) return true;
        allFinished = allFinished && replay->finished();
    }
    return allFinished;
}

std::string JournalReplaySet::verdict() const {
    if (const auto difference = firstDifference()) return describe(*difference);
    int bytes = 0;
    int reads = 0;
    // The totals add up every port's matched bytes and served reads.
    for (const auto& [port, replay] : ports_) {
        bytes += replay->bytesMatched();
        reads += replay->readsServed();
    }
    return "the program's bytes match the recording (" + std::to_string(bytes) + " bytes, " +
           std::to_string(reads) + " reads)";
}

}  // namespace kt::sim
