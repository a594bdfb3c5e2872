#pragma once
// The whole wizard with its device work on a real worker thread, as in the program, talking
// to the simulated devices over the in-memory link; its files go to a temporary folder.

#include <QTemporaryDir>

#include "sim/memory_link.h"
#include "wizard/wizard.h"
#include "worker/device_runner.h"

namespace kt::test {

struct ThreadedWizard {
    ThreadedWizard(Clock& clock, sim::SimPorts& ports, MessageSink& messages, TuningData& tuning);

    QTemporaryDir dir;
    sim::MemoryLink* link = nullptr;  // the worker's link, once the worker made it
    Log log;
    ThreadedRunner runner;
    Wizard wizard;
};

}  // namespace kt::test
