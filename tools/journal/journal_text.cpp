#include "tools/journal/journal_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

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

std::string timeColumn(std::int64_t at) {
    char text[24];
    std::snprintf(text, sizeof text, "%8lld  ", static_cast<long long>(at));
    return text;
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
    return std::to_string(shortest) + (shortest == longest ? "" : '-' + std::to_string(longest));
}

// Pauses of one length in a row are told once with their count: "pause 35 x 10 ms (11-85)".
std::string pausesText(const Exchange& exchange) {
    std::string text;
    const auto& pauses = exchange.pauses;
    for (std::size_t i = 0; i < pauses.size();) {
        const int requested = pauses[i].event->value;
        std::size_t j = i + 1;
        while (j < pauses.size() && pauses[j].event->value == requested) ++j;
        text += text.empty() ? "pause " : " + ";
        if (j - i > 1) text += std::to_string(j - i) + " x ";
        text += std::to_string(requested) + " ms (" + measuredText(pauses, i, j) + ')';
        i = j;
    }
    return text;
}

// Equal replies in a row are told once with their count: "none x 34". Listening that read
// many different pieces (data lines cut anywhere) is told as what came in all.
std::string repliesText(const Exchange& exchange) {
    std::vector<std::string> runs;
    const auto& reads = exchange.reads;
    for (std::size_t i = 0; i < reads.size();) {
        const std::string reply = describeAnswer(reads[i]->bytes, exchange.info);
        std::size_t j = i + 1;
        while (j < reads.size() && describeAnswer(reads[j]->bytes, exchange.info) == reply) ++j;
        runs.push_back(j - i > 1 ? reply + " x " + std::to_string(j - i) : reply);
        i = j;
    }
    if (runs.empty()) return {};
    if (runs.size() > kRunsShown) {
        Reply all;
        for (const JournalEvent* read : reads) all += read->bytes;
        return "-> " + std::to_string(reads.size()) + " reads: " + describeAnswer(all, nullptr);
    }
    std::string text = "-> " + runs.front();
    for (std::size_t i = 1; i < runs.size(); ++i) text += ", " + runs[i];
    return text;
}

int lineOf(const JournalItem& item) {
    return item.heading ? item.heading->line : item.exchange.first().line;
}

std::string problemLine(const JournalProblem& problem) {
    return "   line " + std::to_string(problem.line) + " ?? " + problem.text;
}

void trimEnd(std::string& line) {
    line.erase(line.find_last_not_of(' ') + 1);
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
        text += (text.empty() ? "" : " + ") + answer.text;
        at += answer.length;
    }
    return text;
}

std::string headingLine(const JournalEvent& event) {
    std::string text;
    switch (event.kind) {
        case Kind::Start:
            text = "== " + event.name + " started " + event.detail +
                   (event.mode.empty() ? "" : " (" + event.mode + ')');
            break;
        case Kind::End: text = "== end"; break;
        case Kind::Page: text = "== page " + event.name; break;
        case Kind::Step: text = "== step " + event.name; break;
        case Kind::Open:
            text = "== open COM" + std::to_string(event.port) + ' ' +
                   (event.name.empty() ? "(no device)" : event.name) + ", " + event.detail;
            break;
        case Kind::Close: text = "== close COM" + std::to_string(event.port); break;
        case Kind::Error: text = "!! " + event.name; break;
        case Kind::Send:
        case Kind::Read:
        case Kind::Pause: break;  // exchanges, never headings
    }
    return timeColumn(event.at) + text;
}

std::string exchangeLine(const Exchange& exchange) {
    std::string line = timeColumn(exchange.first().at) + padded(commandText(exchange), 40) +
                       padded(repliesText(exchange), 28) + ' ' + pausesText(exchange);
    trimEnd(line);
    return line;
}

std::vector<std::string> readableJournal(const WireJournalContent& content) {
    std::vector<std::string> lines;
    auto problem = content.problems.begin();
    for (const JournalItem& item : journalItems(content.events)) {
        for (; problem != content.problems.end() && problem->line < lineOf(item); ++problem)
            lines.push_back(problemLine(*problem));
        if (item.heading && item.heading->kind == Kind::Start && !lines.empty()) lines.emplace_back();
        lines.push_back(item.heading ? headingLine(*item.heading) : exchangeLine(item.exchange));
    }
    for (; problem != content.problems.end(); ++problem) lines.push_back(problemLine(*problem));
    return lines;
}

}  // namespace kt::journal
