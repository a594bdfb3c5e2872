#include "tools/journal/live_runs.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

namespace kt::journal {

namespace {

// A program writes its start line within this time of starting (its window system and
// settings come first).
constexpr std::int64_t kStartUpMs = 5000;
// The boot time /proc gives is whole seconds.
constexpr std::int64_t kSlackMs = 1000;
// The system keeps this much of a program's name.
constexpr std::size_t kNameLength = 15;

// "2026-12-13T08:14:16.250" (or without the milliseconds) as local time, in ms since 1970.
std::optional<std::int64_t> localTimeMs(const std::string& text) {
    std::tm fields{};
    std::istringstream in(text);
    in >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) return std::nullopt;
    int ms = 0;
    if (in.peek() == '.') {
        in.get();
        in >> ms;
    }
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == -1) return std::nullopt;
    return std::int64_t{seconds} * 1000 + ms;
}

std::optional<std::int64_t> bootTimeMs() {
    std::ifstream stat("/proc/stat");
    for (std::string word; stat >> word;) {
        if (word != "btime") continue;
        std::int64_t seconds = 0;
        if (stat >> seconds) return seconds * 1000;
        break;
    }
    return std::nullopt;
}

// When the process started, in clock ticks since the boot (the 22nd field of its stat; its
// name, the 2nd, is in brackets and may hold blanks).
std::optional<std::int64_t> startTicks(const std::filesystem::path& process) {
    std::ifstream file(process / "stat");
    std::string stat;
    std::getline(file, stat);
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number < 22 && fields >> field; ++number) {}
    std::int64_t ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    return ticks;
}

std::string nameOf(const std::filesystem::path& process) {
    std::ifstream file(process / "comm");
    std::string name;
    std::getline(file, name);
    return name;
}

bool isProcess(const std::filesystem::path& entry) {
    const std::string name = entry.filename().string();
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    });
}

}  // namespace

bool runStillGoing(const JournalEvent& start) {
    const auto startLine = localTimeMs(start.detail);
    const auto boot = bootTimeMs();
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!startLine || !boot || ticksPerSecond <= 0) return false;
    const std::string name = start.name.substr(0, kNameLength);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        if (!isProcess(entry.path()) || nameOf(entry.path()) != name) continue;
        const auto ticks = startTicks(entry.path());
        if (!ticks) continue;
        const std::int64_t started = *boot + *ticks * 1000 / ticksPerSecond;
        if (started <= *startLine + kSlackMs && *startLine - started <= kStartUpMs + kSlackMs)
            return true;
    }
    return false;
}

}  // namespace kt::journal
