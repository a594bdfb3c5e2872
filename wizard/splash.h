#pragma once

#include "wizard/page.h"

namespace Ui {
class frmSplash;
}

namespace kt {

// The welcome window: leaves for Form1 on its timer's first tick, 5 s after loading.
class Splash : public Page {
    Q_OBJECT
public:
    explicit Splash(Wizard& wizard);
    ~Splash() override;
    void load() override;

private:
    std::unique_ptr<Ui::frmSplash> ui_;
};

}  // namespace kt
