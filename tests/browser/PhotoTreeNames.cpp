#include "PhotoTreeNames.h"

#include <algorithm>
#include <functional>

#include "generator/AlbumSections.h"
#include "generator/FolderLister.h"
#include "generator/ShownTitle.h"
#include "platform/PathText.h"

namespace albumcheck {

namespace {

// As a page's text reaches the browser: HTML reads a CR, or a CR LF, as one LF.
QString Decoded(const std::string& bytes)
{
    auto text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

std::vector<ExpectedSection> ReadPhotoTreeNames(const std::string& photosFolder, const std::string& coverPhoto)
{
    using namespace pictavelo;
    std::vector<ExpectedSection> sections;
    std::vector<std::string> sectionBytes;  // the program tells sections apart by their bytes
    FolderLister lister(photosFolder, {});
    // A folder's photos come before its sub-folders; folders of one name form one section.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        const auto name = SectionNameOfFolder(folder);
        for (const auto& photo : lister.List(folder)->photos) {
            if (PathText::Join(folder, photo) == coverPhoto) continue;
            const auto slot =
                std::size_t(std::find(sectionBytes.begin(), sectionBytes.end(), name) - sectionBytes.begin());
            if (slot == sections.size()) {
                sectionBytes.push_back(name);
                sections.push_back({Decoded(name), {}});
            }
            sections[slot].photoTitles << Decoded(ShownTitle(PhotoTitleFromFileName(photo)));
        }
        for (const auto& subFolder : lister.List(folder)->subFolders) visit(subFolder);
    };
    visit(photosFolder);
    return sections;
}

}  // namespace albumcheck
