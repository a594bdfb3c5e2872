#pragma once
// Form1 (welcome) and Form2 (connection instructions): no device work.

#include "wizard/page.h"

namespace Ui {
class Form1;
class Form2;
}  // namespace Ui

namespace kt {

class Form1 : public Page {
    Q_OBJECT
public:
    explicit Form1(Wizard& wizard);
    ~Form1() override;

private:
    std::unique_ptr<Ui::Form1> ui_;
};

class Form2 : public Page {
    Q_OBJECT
public:
    explicit Form2(Wizard& wizard);
    ~Form2() override;
    void load() override;

private:
    std::unique_ptr<Ui::Form2> ui_;
};

}  // namespace kt
