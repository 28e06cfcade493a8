/*
 * Keeps reported failures in the order in which they were added.
 */
#include "FailureLog.h"

namespace albumcheck {

void FailureLog::Add(const QString& page, const QString& what, const QString& target)
{
    entries_.push_back({page, what, target});
}

}  // namespace albumcheck
