// kt-journal: wire.log as exchanges a person can read, or with --check what looks wrong in it.

#include <iostream>
#include <string>
#include <string_view>

#include "tools/journal/journal_tool.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: kt-journal [--check] FILE\n"
    "  kt-journal FILE          prints the wire journal (wire.log) as readable exchanges\n"
    "  kt-journal --check FILE  reports what looks wrong, one line each with its line number\n"
    "Exit status: 0 printed or nothing wrong, 1 something wrong found, 2 bad options or a\n"
    "file that cannot be read.\n";

int usageError(const std::string& why) {
    std::cerr << "kt-journal: " << why << '\n' << kUsage;
    return kt::journal::kCannotRun;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool check = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return kt::journal::kClean;
        }
        if (argument == "--check") {
            check = true;
        } else if (argument.starts_with('-') && argument != "-") {
            return usageError("unknown option " + std::string(argument));
        } else if (!path.empty()) {
            return usageError("one file only");
        } else {
            path = argument;
        }
    }
    if (path.empty()) return usageError("which journal? Give the path of a wire.log");

    std::string error;
    const auto text = kt::journal::readJournalFile(path, error);
    if (!text) {
        std::cerr << "kt-journal: cannot read " << path << ": " << error << '\n';
        return kt::journal::kCannotRun;
    }
    const kt::WireJournalContent content = kt::readWireJournal(*text);
    return check ? kt::journal::printFindings(content, std::cout)
                 : kt::journal::printJournal(content, std::cout);
}
