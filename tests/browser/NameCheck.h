#pragma once

#include <QString>

#include <map>
#include <vector>

#include "AlbumLayout.h"
#include "FailureLog.h"
#include "PageReport.h"
#include "PhotoTreeNames.h"

namespace albumcheck {

// Checks that the pages show the names of the photo tree, decoded as a browser shows them:
// the sections on the home page and as the heading of their pages, and each section's
// photo titles in its list.
class NameCheck {
public:
    NameCheck(const AlbumLayout& layout, const std::map<QString, PageReport>& reports, FailureLog& failures);

    void Run(const std::vector<ExpectedSection>& expected);

private:
    void CheckSection(const QString& listPage, const ExpectedSection& expected);
    void CheckHeading(const QString& page, const ExpectedSection& expected);
    const PageReport* ReportOf(const QString& path) const;

    const AlbumLayout& layout_;
    const std::map<QString, PageReport>& reports_;
    FailureLog& failures_;
};

}  // namespace albumcheck
