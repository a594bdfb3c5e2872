#pragma once
// wire.log as a person reads it: one line for each heading and each exchange, with the
// commands by name, their values and replies decoded, and each pause requested vs measured:
//     9880  GET_IDENTITY                 -> text "KT080421"   pause 1000 ms (1005)
//    10462  SELECT_CHANNEL = 2 (channel 3)                     pause 2 x 100 ms (101-102)
// Pages are named by what they are, a round of probes that found nothing is one line, and no
// line is wider than kLineWidth: a longer one goes on under its command.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/reply.h"
#include "tools/journal/journal_exchanges.h"

namespace kt::journal {

inline constexpr std::size_t kLineWidth = 120;

struct TextOptions {
    // The first column as the local time of each line (from its run's start line) in place
    // of the program's milliseconds.
    bool clock = false;
};

// Writes the journal's items as readable lines, each as soon as it is known, and lines the
// reader could not take where they stood. A round of probes is held until it ends.
class JournalPrinter {
  public:
    using WriteLine = std::function<void(const std::string&)>;
    JournalPrinter(const TextOptions& options, WriteLine write);
    ~JournalPrinter();

    void take(const JournalItem& item);
    void finish();

  private:
    class Writer;
    std::unique_ptr<Writer> writer_;
};

// The whole journal, lines the reader could not take named where they stood.
std::vector<std::string> readableJournal(const WireJournalContent& content,
                                         const TextOptions& options = {});

// "connection status (Form3)"; a name the wizard does not use stays as it is.
std::string pageTitle(const std::string& formName);

// One read as the answer to `info` (nullptr: no command, or a code never sent): "none",
// "byte 0 (channel 1)", "word 192", "text \"KT080421\"", "data line \"D00001,...\"".
std::string describeAnswer(const Reply& reply, const cmd::CommandInfo* info);

}  // namespace kt::journal
