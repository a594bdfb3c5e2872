/*
 * Each time the wizard signals pageShown, the current page, if there is one, is marked as practice
 * with `note`.
 */
#include "wizard_program/simulation.h"

#include "wizard/page.h"
#include "wizard/wizard.h"

namespace kt {

void markPracticePages(Wizard& wizard, const QString& note) {
    QObject::connect(&wizard, &Wizard::pageShown, &wizard, [&wizard, note] {
        if (Page* page = wizard.currentPage()) sim::markAsPractice(*page, note);
    });
}

}  // namespace kt
