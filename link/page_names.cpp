/*
 * Holds the single table of page names and looks pages up in it: by PageId through direct
 * indexing, and by form name through a linear search.
 */
#include "link/page_names.h"

namespace kt {

namespace {

constexpr PageNames kPages[] = {
    {PageId::Splash, "frmSplash", "splash screen", ""},
    {PageId::Form1, "Form1", "welcome", "connect"},
    {PageId::Form2, "Form2", "connection instructions", "connect"},
    {PageId::Form3, "Form3", "connection status", "detect"},
    {PageId::Form4, "Form4", "channel selection", "channels"},
    {PageId::Form5, "Form5", "self test", "selftest"},
    {PageId::Form6, "Form6", "customer settings", "settings"},
    {PageId::Form7, "Form7", "tuning", "tuning"},
    {PageId::Form8, "Form8", "commissioning", "commissioning"},
};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < std::size(kPages); ++i)
        if (kPages[i].id != static_cast<PageId>(i)) return false;
    return true;
}
// This compile-time check that row i carries id i is what lets namesOf index the table by the id's
// value.
static_assert(inIdOrder(), "one row a page, in the order of PageId");

}  // namespace

std::span<const PageNames> allPageNames() {
    return kPages;
}

const PageNames& namesOf(PageId id) {
    return kPages[static_cast<std::size_t>(id)];
}

const PageNames* pageWithForm(std::string_view form) {
    // The form name must match exactly, including case.
    for (const PageNames& page : kPages)
        if (form == page.form) return &page;
    return nullptr;
}

}  // namespace kt
