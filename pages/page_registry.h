#pragma once

namespace kt {
class Wizard;
// Makes every page of the wizard known to it.
void registerPages(Wizard& wizard);
}  // namespace kt
