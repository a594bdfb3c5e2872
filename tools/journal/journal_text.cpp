#include "tools/journal/journal_text.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

#include "link/page_names.h"
#include "tools/journal/journal_clock.h"

namespace kt::journal {

namespace {

using Kind = JournalEvent::Kind;

constexpr std::size_t kTextShown = 40;  // characters of a long reply shown before "..."
constexpr int kAnswersShown = 4;         // answers decoded in one read before "bytes more"
constexpr std::size_t kRunsShown = 3;    // kinds of reply in a row before they are summed up

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Appends `text` to `line`, filling its column of `width` with spaces.
void appendPadded(std::string& line, const std::string& text, std::size_t width) {
    line += text;
    if (text.size() < width) line.append(width - text.size(), ' ');
}

void trimEnd(std::string& line) {
    line.erase(line.find_last_not_of(' ') + 1);
}

std::string meaningOf(int number, cmd::Meaning meaning) {
    switch (meaning) {
        case cmd::Meaning::ChannelIndex: return " (channel " + std::to_string(number + 1) + ")";
        case cmd::Meaning::Kilohertz: return " kHz";
        case cmd::Meaning::Number: break;
    }
    return {};
}

std::string quoted(const Reply& reply) {
    std::string text = describeReply(reply);
    if (text.size() > kTextShown) text = text.substr(0, kTextShown) + "...";
    return '"' + text + '"';
}

// A read that answers nothing in particular: data lines, a GPS sentence, bytes.
std::string describeUnasked(const Reply& reply) {
    const bool cut = describeReply(reply).size() > kTextShown;
    const std::string size = cut ? " (" + std::to_string(reply.size()) + " bytes)" : std::string{};
    if (isDataLine(reply)) return "data line " + quoted(reply) + size;
    if (reply.size() > 2) return "text " + quoted(reply) + size;
    std::string bytes = reply.size() == 1 ? "byte" : "bytes";
    for (const char c : reply) bytes += ' ' + std::to_string(static_cast<unsigned char>(c));
    return bytes;
}

std::string valuesText(const Exchange& exchange) {
    if (exchange.values.empty()) return {};
    const int value = exchange.value();
    std::string text = " = " + std::to_string(value);
    if (exchange.values.size() == 2) {
        text += " (word " + std::to_string(exchange.values[0]) + ' ' +
                std::to_string(exchange.values[1]) + ')';
    } else if (exchange.info && value <= exchange.info->highestValue) {
        text += meaningOf(value, exchange.info->meaning);
    }
    return text;
}

std::string commandText(const Exchange& exchange) {
    if (!exchange.command) return "(listening)";
    std::string text = exchange.info ? std::string(exchange.info->name)
                                     : "code " + std::to_string(exchange.command->value);
    text += valuesText(exchange);
    if (exchange.valuesOwed > 0)
        text += " (" + std::to_string(exchange.valuesOwed) + " value byte" +
                (exchange.valuesOwed > 1 ? "s" : "") + " missing)";
    return text;
}

// What pauses [from, to) lasted: "22", "11-85"; "?" when the journal stops inside one.
std::string measuredText(const std::vector<TimedPause>& pauses, std::size_t from, std::size_t to) {
    std::int64_t shortest = INT64_MAX, longest = INT64_MIN;
    for (std::size_t i = from; i < to; ++i) {
        if (!pauses[i].measured) return "?";
        shortest = std::min(shortest, *pauses[i].measured);
        longest = std::max(longest, *pauses[i].measured);
    }
    std::string text = std::to_string(shortest);
    if (shortest != longest) text += '-' + std::to_string(longest);
    return text;
}

// Pauses of one length in a row are told once with their count: "pause 35 x 10 ms (11-85)",
// then "+ 200 ms (201)" for each other length.
std::vector<std::string> pausesText(const Exchange& exchange) {
    std::vector<std::string> runs;
    const auto& pauses = exchange.pauses;
    for (std::size_t i = 0; i < pauses.size();) {
        const int requested = pauses[i].event.value;
        std::size_t j = i + 1;
        while (j < pauses.size() && pauses[j].event.value == requested) ++j;
        std::string text = runs.empty() ? "pause " : "+ ";
        if (j - i > 1) text += std::to_string(j - i) + " x ";
        text += std::to_string(requested);
        text += " ms (";
        text += measuredText(pauses, i, j);
        text += ')';
        runs.push_back(std::move(text));
        i = j;
    }
    return runs;
}

// Equal replies in a row are told once with their count: "none x 34". Listening that read
// many different pieces (data lines cut anywhere) is told as what came in all.
std::string repliesText(const Exchange& exchange) {
    std::vector<std::string> runs;
    const auto& reads = exchange.reads;
    for (std::size_t i = 0; i < reads.size();) {
        const std::string reply = describeAnswer(reads[i].bytes, exchange.info);
        std::size_t j = i + 1;
        while (j < reads.size() && describeAnswer(reads[j].bytes, exchange.info) == reply) ++j;
        runs.push_back(j - i > 1 ? reply + " x " + std::to_string(j - i) : reply);
        i = j;
    }
    if (runs.empty()) return {};
    if (runs.size() > kRunsShown) {
        Reply all;
        for (const JournalEvent& read : reads) all += read.bytes;
        return "-> " + std::to_string(reads.size()) + " reads: " + describeAnswer(all, nullptr);
    }
    std::string text = "-> " + runs.front();
    for (std::size_t i = 1; i < runs.size(); ++i) text += ", " + runs[i];
    return text;
}

// The answer at the start of `reply` and how many bytes it takes.
struct Answer {
    std::string text;
    std::size_t length;
};

Answer oneAnswer(const Reply& reply, const cmd::CommandInfo* info) {
    const cmd::Answer expected = info ? info->answer : cmd::Answer::None;
    const auto length = static_cast<std::size_t>(cmd::answerLength(expected));
    if (expected == cmd::Answer::Byte) {
        const int byte = *replyByte(reply);
        return {"byte " + std::to_string(byte) + meaningOf(byte, info->meaning), length};
    }
    if (expected == cmd::Answer::Word && replyWord(reply))
        return {"word " + std::to_string(*replyWord(reply)), length};
    if (expected == cmd::Answer::Text && reply.size() <= length)
        return {"text " + quoted(reply), reply.size()};
    return {describeUnasked(reply), reply.size()};
}

}  // namespace

std::string describeAnswer(const Reply& reply, const cmd::CommandInfo* info) {
    if (reply.empty()) return "none";
    std::string text;
    std::size_t at = 0;
    // More than one answer in a read: late replies arrived with this one.
    for (int shown = 0; at < reply.size(); ++shown) {
        if (shown == kAnswersShown) {
            text += " + " + std::to_string(reply.size() - at) + " bytes more";
            break;
        }
        const Answer answer = oneAnswer(reply.substr(at), info);
        if (!text.empty()) text += " + ";
        text += answer.text;
        at += answer.length;
    }
    return text;
}

std::string pageTitle(const std::string& formName) {
    const PageNames* page = pageWithForm(formName);
    return page ? std::string(page->title) + " (" + formName + ')' : formName;
}

namespace {

constexpr std::size_t kCommandWidth = 40;  // the command column, then the replies'
constexpr std::size_t kRepliesWidth = 28;
constexpr std::size_t kMillisecondsWidth = 8;
constexpr std::size_t kClockWidth = 19;  // "2026-12-13 08:14:16"

std::string headingText(const JournalEvent& event) {
    switch (event.kind) {
        case Kind::Start:
            return "== " + event.name + " started " + event.detail +
                   (event.mode.empty() ? "" : " (" + event.mode + ')');
        case Kind::End: return "== end";
        case Kind::Page: return "== page " + pageTitle(event.name);
        case Kind::Step: return "== step " + event.name;
        case Kind::Open:
            return "== open COM" + std::to_string(event.port) + ' ' +
                   (event.name.empty() ? "(no device)" : event.name) + ", " + event.detail;
        case Kind::Close: return "== close COM" + std::to_string(event.port);
        case Kind::Error: return "!! " + event.name;
        case Kind::Send:
        case Kind::Read:
        case Kind::Pause: break;  // exchanges, never headings
    }
    return {};
}

// Why a port did not open, short enough for a round of probes: the cause's first sentence,
// the usual ones in fewer words.
std::string openFailure(const std::string& error) {
    constexpr std::string_view marker = " cannot be opened: ";
    const std::size_t at = error.find(marker);
    std::string cause = at == std::string::npos ? error : error.substr(at + marker.size());
    cause = cause.substr(0, cause.find(". "));
    if (cause.ends_with('.')) cause.pop_back();
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"no device is assigned to it", "no device assigned"},
        {"the device is not present", "no device present"},
        {"it is in use by another program", "in use by another program"},
        {"you have no permission to use it", "no permission (the dialout group)"},
    };
    for (const auto& [wording, shortly] : kShort)
        if (cause == wording) return std::string(shortly);
    return cause;
}

// One port of a round of probes that got no further than its opening.
struct ProbedPort {
    int port = 0;
    std::string outcome;  // "free", or why it did not open
};

bool opensProbe(const JournalItem& item) {
    return item.heading && item.heading->kind == Kind::Open && item.heading->detail == "probe";
}

// A port opened to probe it and closed, or that did not open, with nothing sent or read in
// between: `open` followed by `next`; empty when they are no such probe.
std::optional<ProbedPort> quietProbe(const JournalEvent& open, const JournalItem& next) {
    if (!next.heading) return std::nullopt;
    if (next.heading->kind == Kind::Close && next.heading->port == open.port)
        return ProbedPort{open.port, "free"};
    if (next.heading->kind == Kind::Error)
        return ProbedPort{open.port, openFailure(next.heading->name)};
    return std::nullopt;
}

// "COM2: no device assigned;", "COM4-COM16: no device assigned": neighbouring ports with one
// outcome share a range.
std::vector<std::string> probeRoundText(const std::vector<ProbedPort>& ports) {
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < ports.size();) {
        std::size_t j = i + 1;
        while (j < ports.size() && ports[j].port == ports[j - 1].port + 1 &&
               ports[j].outcome == ports[i].outcome)
            ++j;
        std::string range = "COM" + std::to_string(ports[i].port);
        if (j - i > 1) range += "-COM" + std::to_string(ports[j - 1].port);
        groups.push_back(range + ": " + ports[i].outcome + (j < ports.size() ? ";" : ""));
        i = j;
    }
    return groups;
}

// A piece too long for a line of its own, cut at its spaces (a word too long, anywhere).
std::vector<std::string> wordsOf(const std::string& piece, std::size_t room) {
    std::vector<std::string> words;
    for (std::size_t from = 0; from <= piece.size();) {
        std::size_t to = std::min(piece.find(' ', from), piece.size());
        if (to - from > room) to = from + room;
        words.push_back(piece.substr(from, to - from));
        from = to < piece.size() && piece[to] == ' ' ? to + 1 : to;
        if (to == piece.size()) break;
    }
    return words;
}

// `start` (the time column) and the pieces after it, side by side while they fit in
// kLineWidth; the rest go on lines indented by `indent`.
std::vector<std::string> fitted(std::string start, const std::vector<std::string>& pieces,
                                std::size_t indent) {
    std::vector<std::string> lines;
    std::string line = std::move(start);
    std::size_t textFrom = line.size();  // where this line's pieces begin
    bool continuation = false;
    const std::size_t room = kLineWidth - indent;
    const auto place = [&](const std::string& piece) {
        const bool lineIsEmpty = line.size() == textFrom;
        const std::size_t width = line.size() + (lineIsEmpty ? 0 : 1) + piece.size();
        // A piece always fits on a continuation line; beside a very wide time it may not.
        if (width <= kLineWidth || (lineIsEmpty && continuation)) {
            line += (lineIsEmpty ? "" : " ") + piece;
            return;
        }
        trimEnd(line);
        lines.push_back(std::move(line));
        line = std::string(indent, ' ') + piece;
        textFrom = indent;
        continuation = true;
    };
    for (const std::string& piece : pieces) {
        if (piece.size() <= room) {
            place(piece);
        } else {
            for (const std::string& word : wordsOf(piece, room)) place(word);
        }
    }
    trimEnd(line);
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace

class JournalPrinter::Writer {
  public:
    Writer(const TextOptions& options, WriteLine write)
        : options_(options), write_(std::move(write)) {}

    void take(const JournalItem& item) {
        if (item.problem) {
            if (roundGoesOn())
                problems_.push_back(*item.problem);
            else
                writeProblem(*item.problem);
            return;
        }
        if (probeOpen_) {
            if (const auto probed = quietProbe(*probeOpen_, item)) {
                round_.push_back(*probed);
                probeOpen_.reset();
                return;
            }
            writeRound();
            writeItem({.heading = &*probeOpen_});
            probeOpen_.reset();
        }
        if (opensProbe(item)) {
            if (round_.empty()) startRound(item);
            probeOpen_ = *item.heading;
            return;
        }
        writeRound();
        writeItem(item);
    }

    void finish() {
        writeRound();
        if (probeOpen_) writeItem({.heading = &*probeOpen_});
        probeOpen_.reset();
        writeProblemsBefore(INT_MAX);
    }

  private:
    // A round of probes is being gathered: a probe's opening, or probes that got no further.
    bool roundGoesOn() const { return probeOpen_ || !round_.empty(); }

    void writeItem(const JournalItem& item) {
        writeProblemsBefore(item.firstLine());
        if (item.heading && item.heading->kind == Kind::Start) startRun(*item.heading);
        if (item.heading) {
            add(item.heading->at, {headingText(*item.heading)}, kHeadingIndent);
        } else {
            addExchange(*item.exchange);
        }
    }

    // Lines that are no event before the round's first probe stand before the round.
    void startRound(const JournalItem& open) {
        writeProblemsBefore(open.firstLine());
        roundAt_ = open.heading->at;
    }

    void writeRound() {
        if (round_.empty()) return;
        std::vector<std::string> pieces = probeRoundText(round_);
        pieces.insert(pieces.begin(), "== probed");
        add(roundAt_, pieces, kHeadingIndent);
        round_.clear();
    }

    void startRun(const JournalEvent& start) {
        if (anyLine_) writeLine({});
        clock_ = RunClock::fromStart(start);
    }

    void addExchange(const Exchange& exchange) {
        const std::int64_t at = exchange.first().at;
        const std::string command = commandText(exchange);
        const std::string replies = repliesText(exchange);
        const std::vector<std::string> pauses = pausesText(exchange);
        std::string columns;
        columns.reserve(2 * kLineWidth);  // one allocation for the line
        columns += timeColumn(at);
        appendPadded(columns, command, kCommandWidth);
        appendPadded(columns, replies, kRepliesWidth);
        for (const std::string& pause : pauses) {
            columns += ' ';
            columns += pause;
        }
        trimEnd(columns);
        if (columns.size() <= kLineWidth) {
            writeLine(columns);
            return;
        }
        // Too wide for the columns: the replies and pauses go on under the command.
        std::vector<std::string> pieces{padded(command, kCommandWidth - 1)};
        if (!replies.empty()) pieces.push_back(replies);
        pieces.insert(pieces.end(), pauses.begin(), pauses.end());
        add(at, pieces, kHeadingIndent);
    }

    void add(std::int64_t at, const std::vector<std::string>& pieces, std::size_t indent) {
        for (const std::string& line : fitted(timeColumn(at), pieces, timeWidth() + indent))
            writeLine(line);
    }

    void writeProblemsBefore(int line) {
        while (!problems_.empty() && problems_.front().line < line) {
            writeProblem(problems_.front());
            problems_.pop_front();
        }
    }

    void writeProblem(const JournalProblem& problem) {
        for (const std::string& line : fitted("   line " + std::to_string(problem.line) + " ?? ",
                                              {problem.text}, kProblemIndent))
            writeLine(line);
    }

    void writeLine(const std::string& line) {
        anyLine_ = true;
        write_(line);
    }

    std::size_t timeWidth() const {
        return (options_.clock ? kClockWidth : kMillisecondsWidth) + 2;
    }

    // The program's milliseconds, or with --clock the local time; a run whose start is not
    // in the journal (or unreadable), or a time beyond reason, keeps its milliseconds.
    std::string timeColumn(std::int64_t at) const {
        std::string text = std::to_string(at);
        if (options_.clock) {
            std::optional<std::string> time = clock_ ? clock_->timeOf(at) : std::nullopt;
            text = time ? std::move(*time) : text + " ms";
        }
        const std::size_t width = timeWidth() - 2;
        if (text.size() < width) text.insert(0, width - text.size(), ' ');
        return text + "  ";
    }

    static constexpr std::size_t kHeadingIndent = 3;  // continuations start under "== "
    static constexpr std::size_t kProblemIndent = 6;

    const TextOptions options_;
    const WriteLine write_;
    std::optional<JournalEvent> probeOpen_;  // a probe's opening, its outcome not yet known
    std::vector<ProbedPort> round_;          // probes that got no further than their opening
    std::int64_t roundAt_ = 0;
    std::deque<JournalProblem> problems_;  // came while a round of probes was gathered
    std::optional<RunClock> clock_;        // of the run being written
    bool anyLine_ = false;
};

JournalPrinter::JournalPrinter(const TextOptions& options, WriteLine write)
    : writer_(std::make_unique<Writer>(options, std::move(write))) {}

JournalPrinter::~JournalPrinter() = default;

void JournalPrinter::take(const JournalItem& item) {
    writer_->take(item);
}

void JournalPrinter::finish() {
    writer_->finish();
}

std::vector<std::string> readableJournal(const WireJournalContent& content,
                                         const TextOptions& options) {
    std::vector<std::string> lines;
    JournalPrinter printer(options, [&](const std::string& line) { lines.push_back(line); });
    splitJournal(content, [&](const JournalItem& item) { printer.take(item); });
    printer.finish();
    return lines;
}

}  // namespace kt::journal
