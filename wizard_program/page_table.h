#pragma once
// The wizard's table of pages: how each page is built and how the autopilot takes it. Their
// names (form name, the name a person reads, help section) are in link/page_names.h.

#include <QString>
#include <span>

#include "wizard/wizard.h"

namespace kt {

// What the autopilot does on a page, as a technician would.
enum class AutopilotStep {
    RunsByItself,       // the splash, the self test and the tuning go on their own
    GoOn,               // presses the next button
    GoOnOnceEnabled,    // presses the next button once the page enables it (the unit found)
    OpenFirstChannel,   // opens the first channel's settings once the page has judged them
    FillSettings,       // the customer's echosounder settings, then the next button
    Commission,         // harbour test, calibration, report, Finish
};

struct PageRow {
    PageId id;
    Wizard::PageFactory build;
    AutopilotStep autopilot;
    const char* nextButton = "";  // the button that goes on, for GoOn and its kin
};

// Every page of the wizard, one row each.
std::span<const PageRow> wizardPages();
const PageRow& rowOf(PageId id);

// Gives the wizard every page's factory.
void registerPages(Wizard& wizard);

}  // namespace kt
