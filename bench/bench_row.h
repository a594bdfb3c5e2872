#pragma once
// One line of the benchmark table, picked up by run_benchmarks.sh:
// ROW|measure|figure|target|result

#include <cstdio>
#include <string>

namespace kt::bench {

inline void printRow(const std::string& measure, const std::string& figure,
                     const std::string& target, const std::string& result) {
    std::printf("ROW|%s|%s|%s|%s\n", measure.c_str(), figure.c_str(), target.c_str(),
                result.c_str());
    std::fflush(stdout);
}

inline std::string verdict(bool met) {
    return met ? "pass" : "FAIL";
}

// printf into a std::string.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace kt::bench
