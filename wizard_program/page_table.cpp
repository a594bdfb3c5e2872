/*
 * Holds one row for each page, each with a factory that creates that page class for the wizard,
 * the autopilot's way through the page and the button that goes on. registerPages hands every
 * factory to the wizard in table order, and rowOf finds a page's row by a linear search.
 */
#include "wizard_program/page_table.h"

#include "pages/commissioning/commissioning_page.h"
#include "pages/connection/channel_page.h"
#include "pages/connection/detection_page.h"
#include "pages/connection/welcome_pages.h"
#include "pages/settings/customer_settings_page.h"
#include "pages/tuning/self_test_page.h"
#include "pages/tuning/tuning_page.h"
#include "wizard/splash.h"

namespace kt {

namespace {

template <typename P>
Page* build(Wizard& wizard) {
    return new P(wizard);
}

using enum AutopilotStep;
const PageRow kPages[] = {
    {PageId::Splash, build<Splash>, RunsByItself},
    {PageId::Form1, build<Form1>, GoOn, "Command1"},
    {PageId::Form2, build<Form2>, GoOn, "Command3"},
    {PageId::Form3, build<Form3>, GoOnOnceEnabled, "Command3"},
    {PageId::Form4, build<Form4>, OpenFirstChannel, "Command1"},
    {PageId::Form5, build<Form5>, RunsByItself},
    {PageId::Form6, build<Form6>, FillSettings, "Command3"},
    {PageId::Form7, build<Form7>, RunsByItself},
    {PageId::Form8, build<Form8>, Commission},
};

}  // namespace

std::span<const PageRow> wizardPages() {
    return kPages;
}

const PageRow& rowOf(PageId id) {
    for (const PageRow& page : kPages)
        if (page.id == id) return page;
    // An id missing from the table gets the splash row instead of a failure.
    return kPages[0];  // every PageId has its row
}

void registerPages(Wizard& wizard) {
    for (const PageRow& page : kPages) wizard.registerPage(page.id, page.build);
}

}  // namespace kt
