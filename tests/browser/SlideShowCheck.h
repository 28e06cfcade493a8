#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "AlbumLayout.h"
#include "FailureLog.h"
#include "PageReport.h"

namespace albumcheck {

// Checks each section as a whole, from the pages already read: its thumbnail page lists the
// photos of its list page in the same order, every photo page carries the title its entry
// shows and links to its neighbours in the list, and the slide show runs from the first photo through every photo of
// the section, in list order, and then back to the home page.
class SlideShowCheck {
public:
    SlideShowCheck(const AlbumLayout& layout, const std::map<QString, PageReport>& reports, FailureLog& failures);

    // Gives the first slide-show page of every section whose chain could be entered.
    QStringList Run();

private:
    struct Entry {
        QString page;
        QString text;
    };

    QString CheckSection(const QString& listPage);
    std::vector<Entry> PhotoEntries(const PageReport& sectionPage) const;
    void CheckThumbnails(const QString& listPage, const PageReport& list, const std::vector<Entry>& entries);
    void CheckPhotoTitles(const std::vector<Entry>& entries);
    void CheckNeighbourLinks(const std::vector<Entry>& entries);
    void WalkChain(const QString& listPage, const QString& firstSlide, const std::vector<Entry>& entries);

    const PageReport* ReportOf(const QString& path) const;
    QStringList LinkTargets(const PageReport& report, PageReference::Kind kind) const;
    QString PhotoOf(const PageReport& report) const;
    QString Relative(const QString& path) const { return layout_.Relative(path); }

    const AlbumLayout& layout_;
    const std::map<QString, PageReport>& reports_;
    FailureLog& failures_;
};

}  // namespace albumcheck
