#pragma once
// Form7 "Tuning system to  Customer settings": loads the customer's procedure into the unit,
// tunes and checks both receive filters, stores everything and moves on to Form8. Each
// sweep and each response check is drawn while it runs.

#include "pages/tuning/tuning_sequence.h"
#include "wizard/page.h"

namespace Ui {
class Form7;
}

namespace kt {

class TuningPlots;

class Form7 : public Page {
    Q_OBJECT
  public:
    explicit Form7(Wizard& wizard);
    ~Form7() override;
    void load() override;
    void unload() override;

    TuningPlots* plots() const { return plots_; }
    // The page values computed while loading (nominal pots, dividers, window).
    const TuningValues& values() const { return values_; }

  private:
    void tuneAll();
    void finished(const TuningRun& run);
    void noResponse(const QString& why);
    void leaveFor(PageId page, const Phrase& text);
    // A tick that waited for device work may arrive after the page was left.
    bool isCurrent() { return wizard().currentPage() == this; }

    std::unique_ptr<Ui::Form7> ui_;
    TuningPlots* plots_;
    Timer* timer1_ = nullptr;
    TuningValues values_;
};

}  // namespace kt
