#include "tools/journal/journal_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "link/reply.h"
#include "tools/journal/journal_exchanges.h"

namespace kt::journal {

namespace {

using Kind = JournalEvent::Kind;

std::string bytesText(int count) {
    return std::to_string(count) + " value byte" + (count > 1 ? "s" : "");
}

// What came while a command still owed value bytes.
std::string cameInstead(const JournalEvent* event) {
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
    return what + " (line " + std::to_string(event->line) + ')';
}

class Checker {
public:
  explicit Checker(const std::optional<JournalRun>& stillRunning) : stillRunning_(stillRunning) {}

  std::vector<Finding> run(const WireJournalContent& content) {
      for (const JournalProblem& problem : content.problems)
          report(problem.line, "not an event: " + problem.text, "problem");
      const std::vector<JournalItem> items = journalItems(content.events);
      for (const JournalItem& item : items) {
          if (item.heading) {
              heading(*item.heading);
          } else {
              exchange(item.exchange);
          }
      }
      if (running_) {
          int lastLine = content.events.empty() ? 0 : content.events.back().line;
          if (!content.problems.empty())
              lastLine = std::max(lastLine, content.problems.back().line);
          if (runsStill()) {
              report(lastLine,
                     programName() + " was still running when this was written: " +
                         "the journal stops here, and what it had open then is not judged",
                     "still running");
          } else {
              endRun(lastLine, "the journal's end");
              report(lastLine,
                     programName() + " has no end: the journal stops here, so it was " +
                         "stopped (a crash, a kill, a power cut) or still runs",
                     "no end");
          }
      }
      return std::move(findings_);
    }

private:
    struct Port {
        bool open = false;
        const JournalEvent* opened = nullptr;
        bool probing = false;     // opened to find out what is there
        bool identified = false;  // the unit answered with its identity while probing
        const JournalEvent* attention = nullptr;  // ATTENTION not yet followed by RELEASE
        const JournalEvent* attentionBeforeProbe = nullptr;
    };

    void heading(const JournalEvent& event) {
        switch (event.kind) {
            case Kind::Start:
                if (running_) {
                    endRun(event.line, "the next program's start");
                    report(event.line, programName() + " has no end before the next start: it was " +
                                           "stopped (a crash, a kill, a power cut)", "no end");
                }
                started_ = &event;
                break;
            case Kind::End:
                endRun(event.line, "the program's end");
                started_ = nullptr;
                break;
            case Kind::Open: {
                settleQueries();
                Port& port = ports_[event.port];
                port.open = true;
                port.opened = &event;
                port.probing = event.detail == "probe";
                port.identified = false;
                port.attentionBeforeProbe = port.attention;
                current_ = event.port;
                break;
            }
            case Kind::Error:
                if (justOpened_) ports_[justOpened_->port].open = false;  // it did not open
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
            justOpened_ = event.kind == Kind::Open ? &event : nullptr;
    }

    void exchange(const Exchange& exchange) {
        running_ = true;
        justOpened_ = nullptr;
        Port& port = ports_[current_];
        checkPauses(exchange);
        if (exchange.command) command(exchange, port);
        for (const JournalEvent* read : exchange.reads) {
            if (read->bytes.empty()) continue;
            if (port.probing && isUnitIdentity(read->bytes)) port.identified = true;
            payQueries(read->bytes.size());
        }
    }

    void checkPauses(const Exchange& exchange) {
        for (const TimedPause& pause : exchange.pauses) {
            const int requested = pause.event->value;
            if (!pause.measured || *pause.measured >= requested || pause.cutByStop) continue;
            report(pause.event->line,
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
                       cameInstead(exchange.owedUntil),
                   "value owed");
        } else if (info->valueBytes > 0 && exchange.value() > info->highestValue) {
            std::string text = name + " takes 0 to " + std::to_string(info->highestValue) +
                               ", got " + std::to_string(exchange.value());
            if (const cmd::CommandInfo* other = cmd::commandInfo(exchange.value()))
                text += ": " + std::string(other->name) + " sent where the value was owed";
            report(sent.line, text, "value owed");
        }
        if (sent.value == cmd::ATTENTION) port.attention = &sent;
        if (sent.value == cmd::RELEASE) port.attention = nullptr;
        // While probing, only a port that gave the unit's identity owes replies.
        if (info->answer != cmd::Answer::None && (!port.probing || port.identified))
            queries_.push_back(&exchange);
    }

    // A read pays the oldest queries first: a reply that came late, with the next one, is a
    // reply; a short reply answers its query.
    void payQueries(std::size_t bytes) {
        while (bytes > 0 && !queries_.empty()) {
            const auto length = static_cast<std::size_t>(cmd::answerLength(queries_.front()->info->answer));
            bytes -= std::min(bytes, length);
            queries_.pop_front();
        }
    }

    void settleQueries() {
        for (const Exchange* query : queries_)
            report(query->command->line, std::string(query->info->name) + " got no reply",
                   "no reply " + std::string(query->info->name));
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
                report(line, com + " (opened at line " + std::to_string(port.opened->line) +
                                 ") was still open at " + when,
                       "left open " + com);
            if (port.attention)
                report(line, "the unit on " + com + " was left in command mode at " + when +
                                 ": ATTENTION at line " + std::to_string(port.attention->line) +
                                 " had no RELEASE after it",
                       "not released " + com);
        }
        ports_.clear();
    }

    // The run read is the one still writing the journal (the program that asks).
    bool runsStill() const {
        return stillRunning_ && started_ && stillRunning_->startedBy(*started_);
    }

    std::string programName() const {
        return started_ ? started_->name + " (started at line " + std::to_string(started_->line) + ')'
                        : std::string("the program");
    }

    void report(int line, std::string text, std::string kind) {
        findings_.push_back({line, std::move(text), std::move(kind)});
    }

    std::optional<JournalRun> stillRunning_;
    std::map<int, Port> ports_;
    int current_ = 0;
    std::deque<const Exchange*> queries_;  // on the current port, reply still owed
    const JournalEvent* started_ = nullptr;
    const JournalEvent* justOpened_ = nullptr;  // an error right after it: it did not open
    bool running_ = false;  // a program's lines seen, its end not yet
    std::vector<Finding> findings_;
};

// Findings of one kind in a row become the first of them, counting the rest.
std::vector<Finding> collapsed(std::vector<Finding> findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    std::vector<Finding> kept;
    for (std::size_t i = 0; i < findings.size();) {
        std::size_t j = i + 1;
        while (j < findings.size() && findings[j].kind == findings[i].kind) ++j;
        Finding finding = findings[i];
        if (j - i > 1)
            finding.text += " (and " + std::to_string(j - i - 1) + " more like it, the last at line " +
                            std::to_string(findings[j - 1].line) + ')';
        kept.push_back(std::move(finding));
        i = j;
    }
    return kept;
}

}  // namespace

std::vector<Finding> checkJournal(const WireJournalContent& content,
                                  const std::optional<JournalRun>& stillRunning) {
    return collapsed(Checker(stillRunning).run(content));
}

std::string findingLine(const Finding& finding) {
    return "line " + std::to_string(finding.line) + ": " + finding.text;
}

}  // namespace kt::journal
