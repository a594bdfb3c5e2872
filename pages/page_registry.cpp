/*
 * Builds the wizard's page table: each PageId gets a factory that creates its page class on
 * demand. The order of registration here does not set the order of the pages; the buttons on each
 * page do.
 */
#include "pages/page_registry.h"

#include "app/splash.h"
#include "pages/commissioning/commissioning_page.h"
#include "pages/connection/detection_page.h"
#include "pages/connection/channel_page.h"
#include "pages/connection/welcome_pages.h"
#include "pages/settings/customer_settings_page.h"
#include "pages/tuning/self_test_page.h"
#include "pages/tuning/tuning_page.h"

namespace kt {

namespace {
template <typename P>
void add(Wizard& wizard, PageId id) {
    // The lambda captures nothing. It news a P bound to the wizard handed in, so each page is
    // created only when the wizard asks for it.
    wizard.registerPage(id, [](Wizard& w) -> Page* { return new P(w); });
}
}  // namespace

void registerPages(Wizard& wizard) {
    add<Splash>(wizard, PageId::Splash);
    add<Form1>(wizard, PageId::Form1);
    add<Form2>(wizard, PageId::Form2);
    add<Form3>(wizard, PageId::Form3);
    add<Form4>(wizard, PageId::Form4);
    add<Form6>(wizard, PageId::Form6);
    add<Form8>(wizard, PageId::Form8);
    add<Form5>(wizard, PageId::Form5);
    add<Form7>(wizard, PageId::Form7);
}

}  // namespace kt
