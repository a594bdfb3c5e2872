#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace kt {

// FcInit keeps the configuration it loads for the whole process; when Qt calls it later it
// finds it loaded.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace kt
