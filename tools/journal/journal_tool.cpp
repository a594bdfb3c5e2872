#include "tools/journal/journal_tool.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

#include "tools/journal/journal_check.h"

namespace kt::journal {

std::optional<std::string> readJournalFile(const std::string& path, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
    if (std::ferror(file.get())) {  // a folder, a device that fails
        error = std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

int runCount(const WireJournalContent& content) {
    return static_cast<int>(std::count_if(content.events.begin(), content.events.end(),
                                          [](const JournalEvent& event) {
                                              return event.kind == JournalEvent::Kind::Start;
                                          }));
}

WireJournalContent oneRun(const WireJournalContent& content, int number) {
    int first = INT_MAX, next = INT_MAX;  // the run's start line and the next run's
    int starts = 0;
    for (const JournalEvent& event : content.events) {
        if (event.kind != JournalEvent::Kind::Start) continue;
        ++starts;
        if (starts == number) first = event.line;
        if (starts == number + 1) next = event.line;
    }
    const auto inRun = [&](int line) { return line >= first && line < next; };
    WireJournalContent run;
    for (const JournalEvent& event : content.events)
        if (inRun(event.line)) run.events.push_back(event);
    for (const JournalProblem& problem : content.problems)
        if (inRun(problem.line)) run.problems.push_back(problem);
    return run;
}

int printJournal(const WireJournalContent& content, const TextOptions& options, std::ostream& out) {
    for (const std::string& line : readableJournal(content, options)) out << line << '\n';
    return kClean;
}

int printFindings(const WireJournalContent& content, std::ostream& out) {
    const std::vector<Finding> findings = checkJournal(content);
    for (const Finding& finding : findings) out << findingLine(finding) << '\n';
    return findings.empty() ? kClean : kFaultsFound;
}

std::string checkJournalFile(const std::string& path,
                             const std::optional<JournalRun>& stillRunning) {
    std::string error;
    const auto text = readJournalFile(path, error);
    if (!text) return "kt-journal: cannot read " + path + ": " + error + "\n";
    std::string lines;
    for (const Finding& finding : checkJournal(readWireJournal(*text), stillRunning))
        lines += findingLine(finding) + '\n';
    return lines;
}

}  // namespace kt::journal
