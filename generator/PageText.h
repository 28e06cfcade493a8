#pragma once

#include <string>
#include <string_view>

namespace pictavelo {

// A page as it is written: bytes, every line ending in CR LF. Pages are put together in
// memory and reach their file in one write (AlbumFiles).
class PageText {
public:
    // Writes the pieces, then ends the line.
    template <typename... Pieces>
    PageText& Line(const Pieces&... pieces)
    {
        (text_.append(std::string_view(pieces)), ...);
        text_ += "\r\n";
        return *this;
    }

    // Writes the pieces and leaves the line open for the next write.
    template <typename... Pieces>
    PageText& Open(const Pieces&... pieces)
    {
        (text_.append(std::string_view(pieces)), ...);
        return *this;
    }

    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};

}  // namespace pictavelo
