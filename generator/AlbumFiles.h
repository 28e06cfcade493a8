#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "generator/AlbumRecord.h"

namespace pictavelo {

// The files of an album as a run writes them, each named by its path inside the album folder
// ("Pages/Beach.htm"). A file whose file holds that content already, by the album's record
// (the same content hash, the file unchanged since it was recorded), is not written again:
// making an unchanged album again writes nothing but its record.
class AlbumFiles {
public:
    AlbumFiles(std::string albumFolder, const std::optional<AlbumRecord>& earlier);

    // Writes the text into the file unless it holds it already; throws FileError.
    void Write(const std::string& albumPath, std::string_view text);
    // Copies the file into the album unless the copy there holds its content already; throws FileError.
    void Copy(const std::string& source, const std::string& albumPath);

    // The content hash of every file written or kept through Write or Copy.
    const std::unordered_map<std::string, std::uint64_t>& Hashes() const { return hashes_; }

private:
    // Whether the album's file holds the content of that hash, unchanged since it was recorded.
    bool Holds(const std::string& albumPath, std::uint64_t hash) const;

    const std::string albumFolder_;
    const std::optional<AlbumRecord>& earlier_;
    std::unordered_map<std::string, std::uint64_t> hashes_;
};

}  // namespace pictavelo
