#pragma once
// The wizard's pages by name, one row a page: the form name log.txt, wire.log and kt-journal
// use, the name a person reads, and the help section the page's "?" and F1 open. Low enough
// for kt-journal; how each page is built and driven sits in wizard_program/page_table.h.

#include <span>
#include <string_view>

namespace kt {

enum class PageId { Splash, Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8 };

struct PageNames {
    PageId id;
    const char* form;         // frmSplash, Form1, ...
    const char* title;        // splash screen, welcome, ...
    const char* helpSection;  // the anchor in kthelp.html; empty for the splash
};

// Every page, in the order of PageId.
std::span<const PageNames> allPageNames();
const PageNames& namesOf(PageId id);
// The page with that form name, or none.
const PageNames* pageWithForm(std::string_view form);

// The form name of a page.
inline const char* pageName(PageId id) {
    return namesOf(id).form;
}

}  // namespace kt
