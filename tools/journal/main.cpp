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

struct Options {
    bool check = false;
    bool clock = false;
    int run = 0;  // 0: every run
    std::string path;
};

struct BadOptions {
    std::string why;
};

int usageError(const std::string& why) {
    std::cerr << "kt-journal: " << why << '\n' << kUsage;
    return kt::journal::kCannotRun;
}

int runNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 1)
        throw BadOptions{"--run takes a run's number, 1 for the first; got \"" +
                         std::string(text) + '"'};
    return number;
}

Options readOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check") {
            options.check = true;
        } else if (argument == "--clock") {
            options.clock = true;
        } else if (argument == "--run") {
            if (++i == argc) throw BadOptions{"--run needs the number of a run, 1 for the first"};
            options.run = runNumber(argv[i]);
        } else if (argument.starts_with("--run=")) {
            options.run = runNumber(argument.substr(6));
        } else if (argument.starts_with('-') && argument != "-") {
            throw BadOptions{"unknown option " + std::string(argument)};
        } else if (!options.path.empty()) {
            throw BadOptions{"one file only"};
        } else {
            options.path = argument;
        }
    }
    if (options.check && options.clock)
        throw BadOptions{"--clock is for the printed journal; --check names journal lines"};
    if (options.path.empty()) throw BadOptions{"which journal? Give the path of a wire.log"};
    return options;
}

std::string runsHeld(int count) {
    if (count == 0) return "no run (no start line)";
    return std::to_string(count) + (count == 1 ? " run" : " runs");
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << kUsage;
            return kt::journal::kClean;
        }
    }
    Options options;
    try {
        options = readOptions(argc, argv);
    } catch (const BadOptions& bad) {
        return usageError(bad.why);
    }

    std::string error;
    const auto text = kt::journal::readJournalFile(options.path, error);
    if (!text) {
        std::cerr << "kt-journal: cannot read " << options.path << ": " << error << '\n';
        return kt::journal::kCannotRun;
    }
    kt::WireJournalContent content = kt::readWireJournal(*text);
    if (options.run > 0) {
        const int runs = kt::journal::runCount(content);
        if (options.run > runs) {
            std::cerr << "kt-journal: " << options.path << " holds " << runsHeld(runs)
                      << "; there is no run " << options.run << '\n';
            return kt::journal::kCannotRun;
        }
        content = kt::journal::oneRun(content, options.run);
    }
    return options.check ? kt::journal::printFindings(content, std::cout)
                         : kt::journal::printJournal(content, {.clock = options.clock}, std::cout);
}
