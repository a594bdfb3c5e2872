/*
 * Maps a frequency to the band name that keys the RFCONT rows.
 */
#include "database/tuning_data.h"

namespace kt {

// Bounds are inclusive; 19, 140 or a negative value all fall through to "HF".
std::string bandName(int frequency) {
    if (frequency >= 20 && frequency <= 39) return "LF";
    if (frequency >= 40 && frequency <= 69) return "LMF";
    if (frequency >= 70 && frequency <= 139) return "UMF";
    return "HF";
}

}  // namespace kt
