// kt-journal: wire.log as exchanges a person can read, or with --check what looks wrong in it.

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tools/journal/journal_tool.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: kt-journal [--check] [--clock] [--run N] FILE\n"
    "  kt-journal FILE          prints the wire journal (wire.log) as readable exchanges\n"
    "  kt-journal --check FILE  reports what looks wrong, one line each with its line number\n"
    "  --clock                  shows each line's local time, as log.txt writes it, in place of\n"
    "                           the program's milliseconds\n"
    "  --run N                  only the Nth program run in the file (1 is the first)\n"
    "Exit status: 0 printed or nothing wrong, 1 something wrong found, 2 bad options or a\n"
    "file that cannot be read.\n";

struct BadOptions {
    std::string why;
};

int usageError(const std::string& why) {
    std::cerr << "kt-journal: " << why << '\n' << kUsage;
    return kt::journal::kCannotRun;
}

// Parses a run number that must fill the whole text and be at least 1, so "3x" fails because
// from_chars stops at 'x', and "0" fails because 0 stands for the whole file; an overflowing
// number fails with an error code.
int runNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 1)
        throw BadOptions{"--run takes a run's number, 1 for the first; got \"" +
                         std::string(text) + '"'};
    return number;
}

// Options may come in any order, and a later --run replaces an earlier one.
kt::journal::JournalRequest readOptions(int argc, char* argv[]) {
    kt::journal::JournalRequest options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check") {
            options.check = true;
        } else if (argument == "--clock") {
            options.text.clock = true;
        } else if (argument == "--run") {
            // Checks that a number follows before reading it, so a trailing --run is reported
            // instead of reading past argv.
            if (++i == argc) throw BadOptions{"--run needs the number of a run, 1 for the first"};
            options.run = runNumber(argv[i]);
        } else if (argument.starts_with("--run=")) {
            // Skips the six characters of "--run=".
            options.run = runNumber(argument.substr(6));
        } else if (argument.starts_with('-') && argument != "-") {
            throw BadOptions{"unknown option " + std::string(argument)};
        } else if (!options.path.empty()) {
            throw BadOptions{"one file only"};
        } else {
            options.path = argument;
        }
    }
    // The two are refused together because findings name journal lines, which --clock would not
    // change.
    if (options.check && options.text.clock)
        throw BadOptions{"--clock is for the printed journal; --check names journal lines"};
    if (options.path.empty()) throw BadOptions{"which journal? Give the path of a wire.log"};
    return options;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Scans for help before any other parsing, so --help prints the usage and exits 0 even beside
    // bad options.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << kUsage;
            return kt::journal::kClean;
        }
    }
    kt::journal::JournalRequest request;
    try {
        // Any BadOptions ends the run with its reason and the usage on cerr and exit status
        // kCannotRun (2).
        request = readOptions(argc, argv);
    } catch (const BadOptions& bad) {
        return usageError(bad.why);
    }
    std::ios::sync_with_stdio(false);  // the journal goes out through cout alone
    return kt::journal::printJournalFile(request, std::cout, std::cerr);
}
