#pragma once

#include <QString>

#include <vector>

namespace albumcheck {

struct CheckFailure {
    QString page;  // album-relative path of the page (or file) at fault
    QString what;
    QString target;  // the reference or value concerned, when there is one
};

class FailureLog {
public:
    void Add(const QString& page, const QString& what, const QString& target = {});
    const std::vector<CheckFailure>& Entries() const { return entries_; }

private:
    std::vector<CheckFailure> entries_;
};

}  // namespace albumcheck
