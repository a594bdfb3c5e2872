#include "tools/journal/journal_tool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <variant>
#include <vector>

#include "tools/journal/journal_check.h"

namespace kt::journal {

namespace {

// Hands on the lines of one run, or of the whole file, and counts the runs started.
class RunSelection {
  public:
    explicit RunSelection(int wanted) : wanted_(wanted) {}

    // Counts a start; true when the line belongs to the run wanted.
    bool holds(const JournalLine& line) {
        const auto* event = std::get_if<JournalEvent>(&line);
        if (event && event->kind == JournalEvent::Kind::Start) ++starts_;
        return wanted_ == 0 || starts_ == wanted_;
    }
    // The run wanted is read whole: the next has started.
    bool over() const { return wanted_ > 0 && starts_ > wanted_; }
    bool found() const { return wanted_ <= starts_; }
    int starts() const { return starts_; }

  private:
    int wanted_;
    int starts_ = 0;
};

// Reads the file a piece at a time, each piece ending at a line's end, handing on the lines
// of the run selected; false with the reason in `error` when it cannot be read.
bool readLines(const std::string& path, RunSelection& selection,
               const std::function<void(JournalLine&&)>& take, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const auto selected = [&](JournalLine&& line) {
        if (selection.holds(line)) take(std::move(line));
    };
    std::string pending;  // the start of a line whose end is not read yet
    char buffer[1 << 16];
    int number = 0;
    std::size_t got = 0;
    while (!selection.over() && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        pending.append(buffer, got);
        const std::size_t lastNewline = pending.rfind('\n');
        if (lastNewline == std::string::npos) continue;
        readJournalLines(std::string_view(pending).substr(0, lastNewline + 1), number, selected);
        pending.erase(0, lastNewline + 1);
    }
    if (std::ferror(file.get())) {  // a folder, a device that fails
        error = std::strerror(errno);
        return false;
    }
    if (!selection.over()) readJournalLines(pending, number, selected);
    return true;
}

std::string runsHeld(int count) {
    if (count == 0) return "no run (no start line)";
    return std::to_string(count) + (count == 1 ? " run" : " runs");
}

// The older file a journal rotated into: wire.1.log beside wire.log.
std::string olderFileOf(const std::string& path) {
    const std::filesystem::path journal(path);
    return (journal.parent_path() / (journal.stem().string() + ".1" + journal.extension().string()))
        .string();
}

std::optional<std::string> wholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether the journal's first event is a start: if not, its first run began in the older file.
bool beginsWithAStart(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        bool isStart = false;
        bool isEvent = false;
        int number = 0;
        readJournalLines(line, number, [&](JournalLine&& read) {
            const auto* event = std::get_if<JournalEvent>(&read);
            isEvent = event != nullptr;
            isStart = event && event->kind == JournalEvent::Kind::Start;
        });
        if (isEvent) return isStart;
    }
    return true;  // nothing to go on
}

// For a check of the whole journal: the part of its first run still in the older file (from
// that file's last start on), handed on ahead of the journal with the lines numbered up to 0;
// the names the findings then give those lines.
LineNames readRotatedStart(const std::string& path, const std::function<void(JournalLine&&)>& take) {
    if (beginsWithAStart(path)) return {};
    const std::string older = olderFileOf(path);
    const auto text = wholeFile(older);
    if (!text) return {};
    std::vector<JournalLine> lines;  // the older file's last run
    bool started = false;
    bool ended = false;
    int count = 0;
    readJournalLines(*text, count, [&](JournalLine&& line) {
        const auto* event = std::get_if<JournalEvent>(&line);
        if (event && event->kind == JournalEvent::Kind::Start) {
            lines.clear();
            started = true;
            ended = false;
        }
        if (event && event->kind == JournalEvent::Kind::End) ended = true;
        if (started) lines.push_back(std::move(line));
    });
    if (!started || ended) return {};
    const LineNames names{std::filesystem::path(older).filename().string(), count};
    for (JournalLine& line : lines) {
        std::visit([&](auto& read) { read.line -= count + 1; }, line);
        take(std::move(line));
    }
    return names;
}

}  // namespace

int printJournalFile(const JournalRequest& request, std::ostream& out, std::ostream& errors) {
    bool anyFinding = false;
    // Lines read ahead of the journal; the checker is made once their names are known.
    std::vector<JournalLine> rotated;
    const LineNames names =
        request.check && request.run == 0
            ? readRotatedStart(request.path,
                               [&](JournalLine&& line) { rotated.push_back(std::move(line)); })
            : LineNames{};
    JournalChecker checker(
        [&](const Finding& finding) {
            out << findingLine(finding, names) << '\n';
            anyFinding = true;
        },
        request.stillRunning, names);
    JournalPrinter printer(request.text, [&](const std::string& line) { out << line << '\n'; });
    const auto takeItem = [&](const JournalItem& item) {
        if (request.check)
            checker.take(item);
        else
            printer.take(item);
    };
    ExchangeSplitter splitter(takeItem);
    for (JournalLine& line : rotated) splitter.add(std::move(line));
    RunSelection selection(request.run);
    std::string error;
    if (!readLines(
            request.path, selection, [&](JournalLine&& line) { splitter.add(std::move(line)); },
            error)) {
        errors << "kt-journal: cannot read " << request.path << ": " << error << '\n';
        return kCannotRun;
    }
    if (!selection.found()) {
        errors << "kt-journal: " << request.path << " holds " << runsHeld(selection.starts())
               << "; there is no run " << request.run << '\n';
        return kCannotRun;
    }
    splitter.finish();
    if (request.check)
        checker.finish();
    else
        printer.finish();
    return anyFinding ? kFaultsFound : kClean;
}

std::string checkJournalFile(const std::string& path,
                             const std::optional<JournalRun>& stillRunning) {
    std::ostringstream out, errors;
    printJournalFile(
        {.path = path, .check = true, .text = {}, .run = 0, .stillRunning = stillRunning}, out,
        errors);
    return errors.str().empty() ? out.str() : errors.str();
}

}  // namespace kt::journal
