/*
 * Parses wire journal text line by line into events or problems. readJournalLines cuts the lines,
 * numbers them and strips a trailing CR. readLine then takes the time and the event word, and
 * readFields fills the event's fields by kind, returning an empty string on success and the reason
 * otherwise. readWireJournal sorts each line into the events or the problems list.
 */
#include "link/wire_journal_reader.h"

#include <charconv>
#include <optional>

namespace kt {

namespace {

using Kind = JournalEvent::Kind;

// Splits off the next space-separated field; the rest stays in `text`.
std::string_view nextField(std::string_view& text) {
    // "send 32" yields "send" and leaves "32"; with no space the whole text is the field and the
    // rest is empty; two spaces in a row give an empty field.
    const std::size_t space = text.find(' ');
    const std::string_view field = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    return field;
}

template <typename Number>
std::optional<Number> wholeNumber(std::string_view field, Number lo, Number hi) {
    Number value{};
    // from_chars takes no "+" or blanks, and the whole field must be used: "32x" and "" fail, as
    // does any value outside lo..hi.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::optional<int> comPort(std::string_view field) {
    if (field.substr(0, 3) != "COM") return std::nullopt;
    // "COM3" gives 3; "COM" and "COM0" fail.
    return wholeNumber(field.substr(3), 1, 255);
}

std::optional<Kind> kindNamed(std::string_view word) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"start", Kind::Start}, {"end", Kind::End},     {"page", Kind::Page},
        {"step", Kind::Step},   {"open", Kind::Open},   {"close", Kind::Close},
        {"send", Kind::Send},   {"read", Kind::Read},   {"pause", Kind::Pause},
        {"error", Kind::Error}};
    for (const auto& [name, kind] : kKinds)
        if (name == word) return kind;
    return std::nullopt;
}

// The fields after the event word; an empty string when they are well formed, else why not.
std::string readFields(JournalEvent& event, std::string_view rest) {
    switch (event.kind) {
        case Kind::Start: {
            event.name = nextField(rest);
            event.detail = nextField(rest);
            // The mode is all the rest, blanks included, and may be empty; only a missing time is
            // refused.
            event.mode = rest;
            return event.detail.empty() ? "a start needs the program and its time" : "";
        }
        case Kind::End:
            return rest.empty() ? "" : "an end has no fields";
        case Kind::Page:
        case Kind::Step:
        case Kind::Error:
            event.name = rest;
            return rest.empty() ? "a name or reason is missing" : "";
        case Kind::Open: {
            const auto port = comPort(nextField(rest));
            const std::string_view device = nextField(rest);
            // "COM3 /dev/ttyUSB0 probe" gives port 3, the device "/dev/ttyUSB0" and the profile
            // "probe"; the profile is all the rest, and "-" means no device.
            if (!port || device.empty() || rest.empty()) return "an open needs COM<n>, device, profile";
            event.port = *port;
            event.name = device == "-" ? std::string_view{} : device;
            event.detail = rest;
            return "";
        }
        case Kind::Close: {
            const auto port = comPort(rest);
            if (!port) return "a close needs COM<n>";
            event.port = *port;
            return "";
        }
        case Kind::Send: {
            const auto byte = wholeNumber(rest, 0, 255);
            if (!byte) return "a send needs one byte, 0 to 255";
            event.value = *byte;
            return "";
        }
        case Kind::Read: {
            // "read 115 114" gives the two bytes 115 and 114; "read none" gives no bytes.
            if (rest == "none") return "";
            if (rest.empty()) return "a read needs its bytes or none";
            while (!rest.empty()) {
                const auto byte = wholeNumber(nextField(rest), 0, 255);
                if (!byte) return "a read holds bytes 0 to 255 or none";
                event.bytes += static_cast<char>(*byte);
            }
            return "";
        }
        case Kind::Pause: {
            const auto ms = wholeNumber(nextField(rest), 0, 1 << 30);
            // "pause 1000 ms" gives 1000; anything after the number other than exactly "ms" is
            // refused.
            if (!ms || rest != "ms") return "a pause needs <n> ms";
            event.value = *ms;
            return "";
        }
    }
    // Reached only for a kind outside the enumeration, since every listed kind returns above.
    return "unknown event";
}

// Fills in `event` from `line`; empty when it is an event, else what is wrong with it.
std::string readLine(std::string_view line, JournalEvent& event) {
    // The time must be a non-negative whole number, so a line starting "-5" or "x" becomes a
    // problem.
    const auto at = wholeNumber<std::int64_t>(nextField(line), 0, INT64_MAX);
    if (!at) return "no time in ms at its start";
    event.at = *at;
    const std::string_view word = nextField(line);
    const auto kind = kindNamed(word);
    if (!kind) return "unknown event \"" + std::string(word) + '"';
    event.kind = *kind;
    return readFields(event, line);
}

}  // namespace

void readJournalLines(std::string_view text, int& number,
                      const std::function<void(JournalLine&&)>& take) {
    JournalLine read;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Counted before the empty-line check, so line numbers still match the file after blank
        // lines; a final newline adds no line, because the loop then ends on empty text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // emplace starts a fresh event for each line, so no field carries over from the line
        // before, even though `read` was moved from.
        JournalEvent& event = read.emplace<JournalEvent>();  // read in place: no copies
        event.line = number;
        if (std::string problem = readLine(line, event); !problem.empty())
            read = JournalProblem{number, std::move(problem)};
        take(std::move(read));
    }
}

WireJournalContent readWireJournal(std::string_view text) {
    WireJournalContent content;
    int number = 0;
    readJournalLines(text, number, [&](JournalLine&& line) {
        if (auto* event = std::get_if<JournalEvent>(&line))
            content.events.push_back(std::move(*event));
        else
            content.problems.push_back(std::get<JournalProblem>(std::move(line)));
    });
    return content;
}

}  // namespace kt
