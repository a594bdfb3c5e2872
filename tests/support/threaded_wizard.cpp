/*
 * Builds the wizard over a ThreadedRunner whose factory makes the MemoryLink on the worker. The
 * members are built in declaration order, so the temporary folder exists before the log and wizard
 * use it.
 */
#include "tests/support/threaded_wizard.h"

namespace kt::test {

namespace {

AppSettings settingsIn(const QTemporaryDir& dir) {
    AppSettings settings;
    settings.mappingFolder = dir.path() + "/Plotvane";
    return settings;
}

}  // namespace

ThreadedWizard::ThreadedWizard(Clock& clock, sim::SimPorts& ports, MessageSink& messages,
                               TuningData& tuning)
    : log(dir.path() + "/log.txt", clock),
      runner(
          [this, &clock, &ports] {
              auto made = std::make_unique<sim::MemoryLink>(clock, ports);
              // link stays null until the worker calls this factory.
              link = made.get();
              return made;
          },
          messages),
      wizard(Environment{
          clock, runner, messages, log, tuning, dir.path(), dir.path(), settingsIn(dir), 2, {}}) {}

}  // namespace kt::test
