#pragma once

#include <functional>
#include <vector>

// Asynchronous steps run one after another, each started once the one before it has its
// answer: a step is handed the continuation that goes on, and calls it with whether it went
// well. The first step that does not ends the chain; a step that never calls it stops it.
namespace pictavelo::StepChain {

using Next = std::function<void(bool wentWell)>;
using Step = std::function<void(const Next& next)>;

// Runs the steps; finished learns whether every one went well.
void Run(std::vector<Step> steps, std::function<void(bool allWentWell)> finished);

}  // namespace pictavelo::StepChain
