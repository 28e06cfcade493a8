#pragma once

#include <cstddef>
#include <string>

namespace pictavelo {

struct WalkProgress {
    std::string text{};  // "Pass: " N " " and the photo's path
    int pass = 0;
    int passCount = 0;            // the walks of the run; the last one copies the photos and writes their pages
    std::size_t photoNumber = 0;  // photos handed over so far in this pass
    std::size_t photoCount = 0;   // photos of the album; 0 while the first pass counts them
};

// The progress row of Create Album: shown after the checks, told about every photo of
// every pass, hidden at the end.
class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    virtual void ShowProgressDisplay() = 0;
    virtual void Report(const WalkProgress& progress) = 0;
    virtual void HideProgressDisplay() = 0;
};

}  // namespace pictavelo
