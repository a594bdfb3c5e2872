/*
 * Starts a practice run, copies its port devices and mapping folder into the settings, and marks
 * every page the wizard shows afterwards as practice with a given note.
 */
#include "app/simulation.h"

#include "app/page.h"
#include "app/wizard.h"

namespace kt {

std::optional<sim::PracticeRun> startPractice(const QString& programFolder,
                                              const sim::PracticeOptions& options,
                                              AppSettings& settings, QString* error) {
    auto run = sim::startPractice(programFolder, settings.mappingFolder, options,
                                  /*withGps=*/true, error);
    // On failure the settings stay untouched and the caller reads the reason from error.
    if (!run) return std::nullopt;
    settings.portDevices = run->portDevices;
    settings.mappingFolder = run->mappingFolder;
    return run;
}

void markPracticePages(Wizard& wizard, const QString& note) {
    QObject::connect(&wizard, &Wizard::pageShown, &wizard, [&wizard, note] {
        if (Page* page = wizard.currentPage()) sim::markAsPractice(*page, note);
    });
}

}  // namespace kt
