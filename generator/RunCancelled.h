#pragma once

#include <exception>

namespace pictavelo {

// Thrown between photos once the run's CancelFlag is raised. Not a FileError: nothing failed,
// and the album is left as a run stopped there would leave it, for the next run to complete.
class RunCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The run was cancelled."; }
};

}  // namespace pictavelo
