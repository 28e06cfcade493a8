/*
 * Each step's continuation holds the shared chain, so the steps and the final callback outlive Run
 * while an answer is pending.
 */
#include "editor/StepChain.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace pictavelo::StepChain {

namespace {

struct Chain {
    std::vector<Step> steps;
    std::function<void(bool)> finished;
};

void RunFrom(const std::shared_ptr<Chain>& chain, std::size_t step)
{
    // No steps at all counts as success.
    if (step == chain->steps.size()) return chain->finished(true);
    chain->steps[step]([chain, step](bool wentWell) {
        if (!wentWell) return chain->finished(false);
        // Steps that answer synchronously deepen the stack.
        RunFrom(chain, step + 1);
    });
}

}  // namespace

void Run(std::vector<Step> steps, std::function<void(bool allWentWell)> finished)
{
    RunFrom(std::make_shared<Chain>(Chain{std::move(steps), std::move(finished)}), 0);
}

}  // namespace pictavelo::StepChain
