#include "generator/RecordFormat.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

#include "generator/RecordMembers.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

namespace pictavelo {

namespace {

// Builds the record's JSON as the text is read, but for the elements of one list of the
// record's own, which are handed on one at a time. It also finds an object naming a member
// twice, of which the parser proper would keep one and drop the other unseen.
class RecordParser : public nlohmann::json_sax<RecordJson> {
public:
    RecordParser(std::string_view streamed, const RecordFormat::ElementTaker& take) : streamed_(streamed), take_(take)
    {
    }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(RecordJson::binary(std::move(value))); }
    bool start_object(std::size_t /*elements*/) override
    {
        open_.push_back(Place(RecordJson::object()));
        return true;
    }
    bool key(string_t& name) override
    {
        if (open_.back()->contains(name) && !duplicate_) duplicate_ = name;
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override
    {
        auto* array = Place(RecordJson::array());
        if (open_.size() == 1 && !streamed_.empty() && key_ == streamed_) streamedList_ = array;
        open_.push_back(array);
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override
    {
        // Its text starts with the library's own tag: "[json.exception.parse_error.101] parse error at ...".
        std::string_view cause = error.what();
        if (const auto tagEnd = cause.find("] "); cause.starts_with('[') && tagEnd != cause.npos)
            cause.remove_prefix(tagEnd + 2);
        error_ = cause;
        return false;
    }

    RecordJson& Root() { return root_; }
    const std::optional<std::string>& Error() const { return error_; }
    const std::optional<std::string>& Duplicate() const { return duplicate_; }

private:
    // Where a new value goes: the root, the end of the list open, or the member just named.
    RecordJson* Place(RecordJson value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        auto& parent = *open_.back();
        if (&parent == streamedList_) {
            element_ = std::move(value);
            return &element_;
        }
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        auto& member = parent[key_];
        member = std::move(value);
        return &member;
    }
    bool Value(RecordJson value)
    {
        if (Place(std::move(value)) == &element_) Take();
        return true;
    }
    bool Close()
    {
        const auto* closed = open_.back();
        open_.pop_back();
        if (closed == streamedList_) streamedList_ = nullptr;
        if (closed == &element_) Take();
        return true;
    }
    void Take()
    {
        take_(element_, taken_++);
        element_ = nullptr;
    }

    const std::string_view streamed_;
    const RecordFormat::ElementTaker& take_;
    RecordJson root_;
    std::vector<RecordJson*> open_;  // the objects and lists being read, innermost last
    std::string key_;                // the member being read
    const RecordJson* streamedList_ = nullptr;
    RecordJson element_;
    std::size_t taken_ = 0;
    std::optional<std::string> error_;
    std::optional<std::string> duplicate_;
};

// The characters of an open file, for the parser, which takes one at a time: read a piece at a
// time, so that a record of many photos is never held whole. An iterator with no file is the end.
class FileCharacters {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    FileCharacters() = default;
    explicit FileCharacters(std::FILE* stream) : pieces_(std::make_shared<Pieces>(stream)) { pieces_->Next(); }

    reference operator*() const { return pieces_->piece[pieces_->at]; }
    FileCharacters& operator++()
    {
        if (++pieces_->at == pieces_->length) pieces_->Next();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const FileCharacters& other) const { return AtEnd() == other.AtEnd(); }

private:
    struct Pieces {
        explicit Pieces(std::FILE* file) : stream(file) {}
        void Next()
        {
            at = 0;
            length = std::fread(piece.data(), 1, piece.size(), stream);
        }
        std::FILE* stream;
        std::array<char, 1 << 16> piece{};
        std::size_t at = 0;
        std::size_t length = 0;
    };

    bool AtEnd() const { return !pieces_ || pieces_->length == 0; }

    std::shared_ptr<Pieces> pieces_;
};

}  // namespace

std::optional<RecordJson> RecordFormat::Read(const std::string& path) const { return Read(path, {}, {}); }

std::optional<RecordJson> RecordFormat::Read(const std::string& path, std::string_view streamed,
                                             const ElementTaker& take) const
{
    std::error_code unknown;
    if (std::filesystem::status(NativePath::FromUtf8(path), unknown).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    const auto opened = FileSystem::OpenForReading(path);
    if (opened.stream == nullptr) throw FileError("Cannot read", path, opened.cause);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(opened.stream, &std::fclose);
    RecordParser parser(streamed, take);
    RecordJson::sax_parse(FileCharacters(stream.get()), FileCharacters(), &parser);
    if (std::ferror(stream.get())) throw FileError("Cannot read", path, std::generic_category().message(errno));
    if (parser.Error()) Fault(path, "not JSON: " + *parser.Error());
    if (parser.Duplicate()) Fault(path, "an object has two members \"" + *parser.Duplicate() + "\"");
    return std::move(parser.Root());
}

void RecordFormat::ReadHead(RecordMembers& members) const
{
    const auto format = members.Required("format");
    if (!format.GetJson().is_string() || format.GetJson().get_ref<const std::string&>() != marker_)
        format.Fault("is not \"" + std::string(marker_) + "\"");
    if (const auto version = members.Required("version").WholeNumber<std::int64_t>(); version != version_)
        throw FileError("Cannot read", format.RecordFilePath(),
                        std::string(article_) + " " + std::string(name_) + " of version " + std::to_string(version) +
                            ", which this version of Pictavelo cannot read");
}

RecordJson RecordFormat::Head() const
{
    RecordJson json = RecordJson::object();
    json["format"] = marker_;
    json["version"] = version_;
    return json;
}

// Replaced by renaming a new file over it: a link in its place is replaced, not followed.
void RecordFormat::Write(const std::string& path, const RecordJson& record)
{
    FileSystem::ReplaceFile(path, record.dump(2) + "\n");
}

void RecordFormat::Write(const std::string& path, const RecordJson& head, std::string_view streamed, std::size_t count,
                         const ElementWriter& element)
{
    constexpr std::size_t kPieceSize = 1 << 16;
    // The head's text without the end of its object ("\n}"), the list following its members.
    auto headText = head.dump(2);
    headText.resize(headText.size() - 2);
    headText.append(",\n  ").append(RecordJson(streamed).dump()).append(": [");
    FileSystem::ReplaceFile(path, [&](const auto& put) {
        std::string piece = std::move(headText);
        for (std::size_t index = 0; index < count; ++index) {
            piece.append(index == 0 ? "\n    " : ",\n    ");
            element(index, piece);
            if (piece.size() >= kPieceSize) {
                put(piece);
                piece.clear();
            }
        }
        piece.append(count == 0 ? "]\n}\n" : "\n  ]\n}\n");
        put(piece);
    });
}

void RecordFormat::Fault(const std::string& path, const std::string& what) const
{
    throw FileError("Cannot read", path, "not " + std::string(article_) + " " + std::string(name_) + ": " + what);
}

}  // namespace pictavelo
