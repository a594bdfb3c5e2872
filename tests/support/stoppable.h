#pragma once
// Test work that reaches stop points runs, as every procedure does, inside a StoppableWork
// (link/stopping.h): a stop point outside one fails the test. This one writes no stopped line.

#include <QString>

#include "link/stopping.h"

namespace kt::test {

template <typename Work>
auto asStoppable(Link& link, Work work) -> decltype(work()) {
    return StoppableWork(link, QStringLiteral("Test work"), StoppableWork::LogLine{}).run(work);
}

}  // namespace kt::test
