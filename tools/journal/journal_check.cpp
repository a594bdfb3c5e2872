#include "tools/journal/journal_check.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <optional>

#include "link/reply.h"
#include "tools/journal/journal_exchanges.h"
#include "tools/journal/live_runs.h"

namespace kt::journal {

namespace {

using Kind = JournalEvent::Kind;

std::string bytesText(int count) {
    return std::to_string(count) + " value byte" + (count > 1 ? "s" : "");
}

// What came while a command still owed value bytes.
std::string cameInstead(const std::optional<JournalEvent>& event, const LineNames& names) {
    if (!event) return "the journal ended";
    std::string what;
    switch (event->kind) {
        case Kind::Read: what = "the line was read"; break;
        case Kind::Close: what = "the port was closed"; break;
        case Kind::Open: what = "another port was opened"; break;
        case Kind::End: what = "the program ended"; break;
        case Kind::Start: what = "the next program started"; break;
        default: what = "an error came"; break;
    }
    return what + " (" + names(event->line) + ')';
}

// Findings as they are made, handed on in line order: one made later can name an earlier
// line (a query settled when its port closes), so each waits until no earlier one can come.
class FindingsInOrder {
  public:
    explicit FindingsInOrder(std::function<void(const Finding&)> tell) : tell_(std::move(tell)) {}

    // After those of its line made before it: most come in line order, and go to the end.
    void add(Finding finding) {
        const auto after =
            std::upper_bound(waiting_.begin(), waiting_.end(), finding.line,
                             [](int line, const Finding& waiting) { return line < waiting.line; });
        waiting_.insert(after, std::move(finding));
    }

    // Hands on the findings before `line`: none can come any more.
    void handOnBefore(int line) {
        for (; !waiting_.empty() && waiting_.front().line < line; waiting_.pop_front())
            tell_(waiting_.front());
    }

  private:
    std::function<void(const Finding&)> tell_;
    std::deque<Finding> waiting_;  // in line order
};

// Findings of one kind in a row become the first of them, counting the rest.
class Collapser {
  public:
    Collapser(std::function<void(const Finding&)> tell, LineNames names)
        : tell_(std::move(tell)), names_(std::move(names)) {}

    void add(const Finding& finding) {
        if (first_ && first_->kind == finding.kind) {
            ++more_;
            lastLine_ = finding.line;
            return;
        }
        finish();
        first_ = finding;
    }

    void finish() {
        if (!first_) return;
        if (more_ > 0)
            first_->text += " (and " + std::to_string(more_) + " more like it, the last at " +
                            names_(lastLine_) + ')';
        tell_(*first_);
        first_.reset();
        more_ = 0;
    }

  private:
    std::function<void(const Finding&)> tell_;
    LineNames names_;
    std::optional<Finding> first_;
    int more_ = 0;
    int lastLine_ = 0;
};

}  // namespace

class JournalChecker::Checker {
  public:
    Checker(std::function<void(const Finding&)> tell, const std::optional<JournalRun>& stillRunning,
            const LineNames& names)
        : stillRunning_(stillRunning),
          names_(names),
          collapser_(std::move(tell), names),
          findings_([this](const Finding& finding) { collapser_.add(finding); }) {}

    void take(const JournalItem& item) {
        // Items come in the order of their first lines; a query waiting for its reply is
        // reported at its own line.
        findings_.handOnBefore(
            std::min(item.firstLine(), queries_.empty() ? INT_MAX : queries_.front().line));
        if (item.problem) {
            report(item.problem->line, "not an event: " + item.problem->text, "problem");
        } else if (item.heading) {
            heading(*item.heading);
        } else {
            exchange(*item.exchange);
        }
        // A page or a line that is no event within an exchange comes after it.
        lastLine_ = std::max(lastLine_, item.lastLine());
    }

    void finish() {
        if (running_ && runsStill()) {
            report(lastLine_,
                   programName() + " was still running when this was written: " +
                       "the journal stops here, and what it had open then is not judged",
                   "still running");
        } else if (running_) {
            endRun(lastLine_, "the journal's end");
            report(lastLine_,
                   programName() + " has no end: the journal stops here, so it was stopped " +
                       "(a crash, a kill, a power cut) or still runs",
                   "no end");
        }
        findings_.handOnBefore(INT_MAX);
        collapser_.finish();
    }

private:
    struct Port {
        bool open = false;
        int opened = 0;           // the line
        bool probing = false;     // opened to find out what is there
        bool identified = false;  // the unit answered with its identity while probing
        int attention = 0;        // the line of an ATTENTION not yet followed by RELEASE
        int attentionBeforeProbe = 0;
    };

    struct Query {
        int line;
        const cmd::CommandInfo* info;
    };

    void heading(const JournalEvent& event) {
        switch (event.kind) {
            case Kind::Start:
                if (running_) {
                    endRun(event.line, "the next program's start");
                    report(event.line, programName() + " has no end before the next start: it was " +
                                           "stopped (a crash, a kill, a power cut)", "no end");
                }
                started_ = event;
                goingElsewhere_.reset();
                break;
            case Kind::End:
                endRun(event.line, "the program's end");
                started_.reset();
                break;
            case Kind::Open: {
                settleQueries();
                Port& port = ports_[event.port];
                port.open = true;
                port.opened = event.line;
                port.probing = event.detail == "probe";
                port.identified = false;
                port.attentionBeforeProbe = port.attention;
                current_ = event.port;
                break;
            }
            case Kind::Error:
                if (justOpened_) ports_[*justOpened_].open = false;  // it did not open
                break;
            case Kind::Close: {
                settleQueries();
                Port& port = ports_[event.port];
                leaveProbe(port);
                port.open = false;
                break;
            }
            default: break;
        }
        running_ = event.kind != Kind::End;
        if (event.kind != Kind::Page && event.kind != Kind::Step)
            justOpened_ = event.kind == Kind::Open ? std::optional(event.port) : std::nullopt;
    }

    void exchange(const Exchange& exchange) {
        running_ = true;
        justOpened_.reset();
        Port& port = ports_[current_];
        checkPauses(exchange);
        if (exchange.command) command(exchange, port);
        for (const JournalEvent& read : exchange.reads) {
            if (read.bytes.empty()) continue;
            if (port.probing && isUnitIdentity(read.bytes)) port.identified = true;
            payQueries(read.bytes.size());
        }
    }

    void checkPauses(const Exchange& exchange) {
        for (const TimedPause& pause : exchange.pauses) {
            const int requested = pause.event.value;
            if (!pause.measured || *pause.measured >= requested || pause.cutByStop) continue;
            report(pause.event.line,
                   "a pause of " + std::to_string(requested) + " ms lasted " +
                       std::to_string(*pause.measured) + " ms",
                   "short pause");
        }
    }

    void command(const Exchange& exchange, Port& port) {
        const JournalEvent& sent = *exchange.command;
        const cmd::CommandInfo* info = exchange.info;
        if (!info) return;
        const std::string name(info->name);
        if (exchange.valuesOwed > 0 && !exchange.owedUntil && runsStill()) {
            // Its value bytes are on their way: the journal was read while it was being sent.
        } else if (exchange.valuesOwed > 0) {
            report(sent.line,
                   name + " still owed " + bytesText(exchange.valuesOwed) + " when " +
                       cameInstead(exchange.owedUntil, names_),
                   "value owed");
        } else if (info->valueBytes > 0 && exchange.value() > info->highestValue) {
            std::string text = name + " takes 0 to " + std::to_string(info->highestValue) +
                               ", got " + std::to_string(exchange.value());
            if (const cmd::CommandInfo* other = cmd::commandInfo(exchange.value()))
                text += ": " + std::string(other->name) + " sent where the value was owed";
            report(sent.line, text, "value owed");
        }
        if (sent.value == cmd::ATTENTION) port.attention = sent.line;
        if (sent.value == cmd::RELEASE) port.attention = 0;
        // While probing, only a port that gave the unit's identity owes replies.
        if (info->answer != cmd::Answer::None && (!port.probing || port.identified))
            queries_.push_back({sent.line, info});
    }

    // A read pays the oldest queries first: a reply that came late, with the next one, is a
    // reply; a short reply answers its query.
    void payQueries(std::size_t bytes) {
        while (bytes > 0 && !queries_.empty()) {
            const auto length =
                static_cast<std::size_t>(cmd::answerLength(queries_.front().info->answer));
            bytes -= std::min(bytes, length);
            queries_.pop_front();
        }
    }

    void settleQueries() {
        for (const Query& query : queries_)
            report(query.line, std::string(query.info->name) + " got no reply",
                   "no reply " + std::string(query.info->name));
        queries_.clear();
    }

    // A probe that found no unit sent its ATTENTION to whatever else was there.
    static void leaveProbe(Port& port) {
        if (port.probing && !port.identified) port.attention = port.attentionBeforeProbe;
        port.probing = false;
    }

    void endRun(int line, const std::string& when) {
        settleQueries();
        for (auto& [number, port] : ports_) {
            // Port 0: lines before the journal's first open (its start was rotated away).
            const std::string com = number > 0 ? "COM" + std::to_string(number) : "its port";
            leaveProbe(port);
            if (port.open)
                report(line,
                       com + " (opened at " + names_(port.opened) + ") was still open at " + when,
                       "left open " + com);
            if (port.attention)
                report(line,
                       "the unit on " + com + " was left in command mode at " + when +
                           ": ATTENTION at " + names_(port.attention) + " had no RELEASE after it",
                       "not released " + com);
        }
        ports_.clear();
    }

    // The run read is still writing the journal: the program that asks, or another one on
    // this computer (asked once per run, as it looks through the processes).
    bool runsStill() {
        if (!started_) return false;
        if (stillRunning_ && stillRunning_->startedBy(*started_)) return true;
        if (!goingElsewhere_) goingElsewhere_ = runStillGoing(*started_);
        return *goingElsewhere_;
    }

    std::string programName() const {
        return started_ ? started_->name + " (started at " + names_(started_->line) + ')'
                        : std::string("the program");
    }

    void report(int line, std::string text, std::string kind) {
        findings_.add({line, std::move(text), std::move(kind)});
    }

    std::optional<JournalRun> stillRunning_;
    LineNames names_;
    std::optional<bool> goingElsewhere_;  // of the run started last, once asked
    std::map<int, Port> ports_;
    int current_ = 0;
    std::deque<Query> queries_;  // on the current port, reply still owed
    std::optional<JournalEvent> started_;
    std::optional<int> justOpened_;  // the port; an error right after it: it did not open
    bool running_ = false;  // a program's lines seen, its end not yet
    int lastLine_ = 0;      // the last line taken
    Collapser collapser_;
    FindingsInOrder findings_;
};

JournalChecker::JournalChecker(std::function<void(const Finding&)> tell,
                               const std::optional<JournalRun>& stillRunning, LineNames names)
    : checker_(std::make_unique<Checker>(std::move(tell), stillRunning, names)) {}

JournalChecker::~JournalChecker() = default;

void JournalChecker::take(const JournalItem& item) {
    checker_->take(item);
}

void JournalChecker::finish() {
    checker_->finish();
}

std::vector<Finding> checkJournal(const WireJournalContent& content,
                                  const std::optional<JournalRun>& stillRunning) {
    std::vector<Finding> findings;
    JournalChecker checker([&](const Finding& finding) { findings.push_back(finding); },
                           stillRunning);
    splitJournal(content, [&](const JournalItem& item) { checker.take(item); });
    checker.finish();
    return findings;
}

std::string LineNames::operator()(int line) const {
    if (line > 0 || olderFile.empty()) return "line " + std::to_string(line);
    return olderFile + " line " + std::to_string(line + olderLines + 1);
}

std::string findingLine(const Finding& finding, const LineNames& names) {
    return names(finding.line) + ": " + finding.text;
}

}  // namespace kt::journal
