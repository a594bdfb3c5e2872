#pragma once
// The font system reads its whole configuration (dozens of XML files) the first time a window
// with text is laid out: several milliseconds on the window thread, right before the first
// window. Started on a thread of its own when the program starts, it is ready by then.

#include <thread>

namespace kt {

class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    // Waits until the font system is ready; before the first window is laid out.
    void wait();

  private:
    std::thread thread_;
};

}  // namespace kt
