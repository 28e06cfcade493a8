#include "imaging/QuickXmp.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Utf8.h"

namespace pictavelo::QuickXmp {

namespace {

constexpr std::string_view kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view kXmpMeta = "adobe:ns:meta/";
constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace";

constexpr std::string_view kPacketInstructionStart = "<?xpacket";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kPacketId = "W5M0MpCehiHzreSzNTczkc9d";
constexpr std::string_view kDefaultLanguage = "x-default";

// The local names of the properties that the XMP toolkit takes for aliases of others (of
// dc:description and dc:title among them) and moves there, in whatever namespace.
constexpr std::array<std::string_view, 20> kAliasNames = {
    "Artist",      "Author",           "Authors",          "BaseURL",  "Caption",
    "Copyright",   "CreationDate",     "CreationTime",     "Creator",  "DateTime",
    "Description", "Format",           "ImageDescription", "Keywords", "Locale",
    "ModDate",     "ModificationTime", "Software",         "Subject",  "Title",
};

struct NotPlain {};

struct Name {
    std::string_view space;  // the namespace's URI
    std::string_view local;

    bool operator==(const Name&) const = default;
};

struct Attribute {
    std::string_view qualified;
    Name name{};
    std::string_view value{};  // as written, references and all
};

struct Tag {
    std::string_view qualified;
    Name name{};
    std::vector<Attribute> attributes{};  // namespace declarations aside
    bool empty = false;                   // <.../>
    std::size_t scope = 0;                // the namespaces declared before it
};

// Characters the toolkit keeps as they are: no control characters (it turns them into spaces),
// no C1 controls and no noncharacters.
bool IsPlainCharacter(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsNameCharacter(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Whether the library's map of languages lists language a before b: the longer first, then
// the later in the alphabet, letter case aside.
bool ListedBefore(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return a.size() > b.size();
    const auto [x, y] = std::ranges::mismatch(a, b, [](char p, char q) { return LowerAscii(p) == LowerAscii(q); });
    return x != a.end() && LowerAscii(*x) > LowerAscii(*y);
}

bool IsPlainLanguage(std::string_view language)
{
    return !language.empty() && std::ranges::all_of(language, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

void CheckCharacters(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            if (!IsPlainCharacter(char32_t(text[at]))) throw NotPlain();
            ++at;
            continue;
        }
        const auto character = Utf8::First(text.substr(at));
        if (!character.valid || !IsPlainCharacter(character.codePoint)) throw NotPlain();
        at += character.length;
    }
}

class PlainPacket {
public:
    explicit PlainPacket(std::string_view text) : text_(text) {}

    void Read(DescriptionFields& fields)
    {
        CheckCharacters(text_);
        SkipPacketHeaderOrTrailer(true);
        const auto meta = StartTag();
        if (meta.name != Name{kXmpMeta, "xmpmeta"} || meta.empty) throw NotPlain();
        for (const auto& attribute : meta.attributes)
            if (attribute.name != Name{kXmpMeta, "xmptk"}) throw NotPlain();
        const auto rdf = StructuralTag({kRdf, "RDF"});
        while (!AtEndTag()) Description(StartTag());
        EndTag(rdf);
        EndTag(meta);
        SkipPacketHeaderOrTrailer(false);
        if (at_ != text_.size()) throw NotPlain();
        fields.xmpDescription = std::move(description_);
        fields.xmpTitle = std::move(title_);
    }

private:
    void SkipBlanks()
    {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    bool At(std::string_view start) const { return text_.substr(at_).starts_with(start); }

    void Expect(std::string_view start)
    {
        if (!At(start)) throw NotPlain();
        at_ += start.size();
    }

    // A quoted value of the packet's header or trailer, one of those given.
    void ExpectQuoted(std::initializer_list<std::string_view> values)
    {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) throw NotPlain();
        const char quote = text_[at_++];
        const auto end = text_.find(quote, at_);
        if (end == text_.npos || std::ranges::find(values, text_.substr(at_, end - at_)) == values.end())
            throw NotPlain();
        at_ = end + 1;
    }

    // Blanks and the header that begins a packet, or the trailer that ends it, if there: the
    // toolkit reads their attributes as well, and turns the packet down for more or others.
    void SkipPacketHeaderOrTrailer(bool header)
    {
        SkipBlanks();
        if (!At(kPacketInstructionStart)) return;
        at_ += kPacketInstructionStart.size();
        if (header) {
            Expect(" begin=");
            ExpectQuoted({"", kByteOrderMark});
            Expect(" id=");
            ExpectQuoted({kPacketId});
        } else {
            Expect(" end=");
            ExpectQuoted({"w", "r"});
        }
        Expect("?>");
        SkipBlanks();
    }

    // Blanks up to an end tag, whether one follows.
    bool AtEndTag()
    {
        SkipBlanks();
        return At("</");
    }

    std::string_view QualifiedName()
    {
        const auto start = at_;
        const auto part = [this] {
            if (at_ >= text_.size() || !IsNameStart(text_[at_])) throw NotPlain();
            while (at_ < text_.size() && IsNameCharacter(text_[at_])) ++at_;
        };
        part();
        if (At(":")) {
            ++at_;
            part();
        }
        return text_.substr(start, at_ - start);
    }

    // Each prefix names one namespace in the whole packet and each namespace has one prefix: the
    // toolkit knows namespaces by prefixes of its own as well, which it may mix up otherwise.
    void Bind(std::string_view prefix, std::string_view space)
    {
        const auto same = [&](const auto& bound) { return bound.first == prefix || bound.second == space; };
        const auto found = std::ranges::find_if(bindings_, same);
        if (found == bindings_.end()) bindings_.emplace_back(prefix, space);
        else if (found->first != prefix || found->second != space) throw NotPlain();
    }

    // The namespace of a prefix in scope.
    std::string_view Namespace(std::string_view prefix) const
    {
        if (prefix == "xml") return kXml;
        const auto found = std::find_if(namespaces_.rbegin(), namespaces_.rend(),
                                        [prefix](const auto& declared) { return declared.first == prefix; });
        if (found == namespaces_.rend()) throw NotPlain();
        return found->second;
    }

    Name Resolved(std::string_view qualified) const
    {
        const auto colon = qualified.find(':');
        // Names without a prefix: a default namespace, or RDF's unqualified attributes.
        if (colon == qualified.npos) throw NotPlain();
        return {Namespace(qualified.substr(0, colon)), qualified.substr(colon + 1)};
    }

    // Appends the character a reference at at_ stands for (&...;) to text, if given.
    void Reference(std::string* text)
    {
        const auto end = text_.find(';', at_);
        if (end == text_.npos) throw NotPlain();
        const auto name = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {
            {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
        for (const auto& [entity, character] : kEntities) {
            if (name != entity) continue;
            if (text) text->push_back(character);
            return;
        }
        // Decimal references only: the toolkit reads some hexadecimal ones as control characters.
        if (name.size() < 2 || name.size() > 8 || name.front() != '#') throw NotPlain();
        const auto digits = name.substr(1);
        char32_t codePoint = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') throw NotPlain();
            codePoint = codePoint * 10 + char32_t(c - '0');
        }
        // Control characters the toolkit would turn into spaces.
        if (codePoint < 0x20 || !IsPlainCharacter(codePoint)) throw NotPlain();
        if (text) Utf8::Append(codePoint, *text);
    }

    // Character data up to the next tag, given back when keep says so.
    std::string Text(bool keep)
    {
        std::string text;
        while (at_ < text_.size() && text_[at_] != '<') {
            const char c = text_[at_];
            if (c == '&') {
                Reference(keep ? &text : nullptr);
                continue;
            }
            // XML reads line ends as \n.
            if ((c == '\r' && keep) || (c == ']' && At("]]>"))) throw NotPlain();
            if (keep) text.push_back(c);
            ++at_;
        }
        return text;
    }

    std::string_view AttributeValue()
    {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) throw NotPlain();
        const char quote = text_[at_++];
        const auto start = at_;
        while (at_ < text_.size() && text_[at_] != quote) {
            if (text_[at_] == '<') throw NotPlain();
            if (text_[at_] == '&') Reference(nullptr);
            else ++at_;
        }
        if (at_ >= text_.size()) throw NotPlain();
        return text_.substr(start, at_++ - start);
    }

    Tag StartTag()
    {
        Expect("<");
        Tag tag{.qualified = QualifiedName(), .scope = namespaces_.size()};
        for (;;) {
            const bool blank = at_ < text_.size() && IsBlank(text_[at_]);
            SkipBlanks();
            if (At("/>") || At(">")) {
                tag.empty = At("/>");
                at_ += tag.empty ? 2 : 1;
                break;
            }
            if (!blank) throw NotPlain();
            const auto qualified = QualifiedName();
            SkipBlanks();
            Expect("=");
            SkipBlanks();
            const auto value = AttributeValue();
            if (std::ranges::find(tag.attributes, qualified, &Attribute::qualified) != tag.attributes.end())
                throw NotPlain();
            if (qualified == "xmlns") throw NotPlain();
            if (qualified.starts_with("xmlns:")) {
                const auto prefix = qualified.substr(6);
                const bool declaredHere =
                    std::any_of(namespaces_.begin() + std::ptrdiff_t(tag.scope), namespaces_.end(),
                                [prefix](const auto& declared) { return declared.first == prefix; });
                // The toolkit knows RDF's names by their prefix as well, the library its properties by their
                // prefix alone, and it reads a namespace's name as if it ended in a slash when it ends in
                // neither a slash nor a #.
                if (value.empty() || prefix == "xml" || prefix == "xmlns" || (prefix == "rdf") != (value == kRdf) ||
                    (prefix == "dc" && value != kDublinCore) || !(value.ends_with('/') || value.ends_with('#')) ||
                    value.find('&') != std::string_view::npos || declaredHere)
                    throw NotPlain();
                Bind(prefix, value);
                namespaces_.emplace_back(prefix, value);
            } else {
                tag.attributes.push_back({.qualified = qualified, .value = value});
            }
        }
        for (auto& attribute : tag.attributes) {
            attribute.name = Resolved(attribute.qualified);
            const auto same = [&](const Attribute& other) { return other.name == attribute.name; };
            if (std::count_if(tag.attributes.begin(), tag.attributes.end(), same) > 1) throw NotPlain();
        }
        tag.name = Resolved(tag.qualified);
        if (tag.empty) namespaces_.resize(tag.scope);
        return tag;
    }

    void EndTag(const Tag& open)
    {
        SkipBlanks();
        Expect("</");
        if (QualifiedName() != open.qualified) throw NotPlain();
        SkipBlanks();
        Expect(">");
        namespaces_.resize(open.scope);
    }

    // An element that holds elements only, without attributes.
    Tag StructuralTag(const Name& name)
    {
        SkipBlanks();
        auto tag = StartTag();
        if (tag.name != name || !tag.attributes.empty() || tag.empty) throw NotPlain();
        return tag;
    }

    // A top-level property that the toolkit would move to another's place.
    static bool IsAlias(const Name& name)
    {
        if (name.space == kDublinCore) return name.local == "description" || name.local == "title";
        return std::ranges::find(kAliasNames, name.local) != kAliasNames.end();
    }

    // A property of the resource: the toolkit turns down a packet that gives one twice.
    void Property(const Name& name)
    {
        if (std::ranges::find(properties_, name) != properties_.end()) throw NotPlain();
        properties_.push_back(name);
    }

    void Description(const Tag& tag)
    {
        if (tag.name != Name{kRdf, "Description"}) throw NotPlain();
        std::optional<std::string_view> about;
        for (const auto& attribute : tag.attributes) {
            if (attribute.name == Name{kRdf, "about"}) about = attribute.value;
            else if (IsPropertyNamespace(attribute.name.space) && !IsAlias(attribute.name)) Property(attribute.name);
            else throw NotPlain();
        }
        // Descriptions of different resources: the toolkit turns the packet down.
        if (described_ && about != about_) throw NotPlain();
        described_ = true;
        about_ = about;
        if (tag.empty) return;
        while (!AtEndTag()) {
            const auto property = StartTag();
            Property(property.name);
            if (property.name == Name{kDublinCore, "description"}) LanguageAlternative(property, description_);
            else if (property.name == Name{kDublinCore, "title"}) LanguageAlternative(property, title_);
            else if (IsAlias(property.name)) throw NotPlain();
            else Value(property);
        }
        EndTag(tag);
    }

    static bool IsPropertyNamespace(std::string_view space)
    {
        return space != kRdf && space != kXml && space != kXmpMeta;
    }

    // <rdf:Alt> of <rdf:li xml:lang="...">: the text of the language the library gives.
    void LanguageAlternative(const Tag& property, std::optional<std::string>& chosen)
    {
        if (chosen || !property.attributes.empty() || property.empty) throw NotPlain();
        const auto alternative = StructuralTag({kRdf, "Alt"});
        std::optional<std::string_view> chosenLanguage;
        std::vector<std::string_view> languages;
        while (!AtEndTag()) {
            const auto item = StartTag();
            if (item.name != Name{kRdf, "li"} || item.empty || item.attributes.size() != 1 ||
                item.attributes.front().name != Name{kXml, "lang"})
                throw NotPlain();
            const auto language = item.attributes.front().value;
            if (!IsPlainLanguage(language)) throw NotPlain();
            auto text = Text(true);
            EndTag(item);
            if (std::ranges::any_of(languages, [&](auto seen) { return EqualIgnoringCase(seen, language); }))
                throw NotPlain();
            languages.push_back(language);
            const auto isDefault = [](std::string_view l) { return EqualIgnoringCase(l, kDefaultLanguage); };
            if (!chosenLanguage ||
                (!isDefault(*chosenLanguage) && (isDefault(language) || ListedBefore(language, *chosenLanguage)))) {
                chosenLanguage = language;
                chosen = std::move(text);
            }
        }
        if (!chosenLanguage) throw NotPlain();
        EndTag(alternative);
        EndTag(property);
    }

    // Whether the attributes are the fields of a structure written as the empty element's
    // attributes, or its rdf:resource alone, or none.
    static bool HasPlainAttributes(const Tag& tag)
    {
        if (tag.attributes.empty()) return true;
        if (!tag.empty) return false;
        if (tag.attributes.size() == 1 && tag.attributes.front().name == Name{kRdf, "resource"}) return true;
        return std::ranges::all_of(
            tag.attributes, [](const Attribute& attribute) { return IsPropertyNamespace(attribute.name.space); });
    }

    // Any other property's value, passed over: a simple value, an array of simple values or
    // structures of attributes, or a structure of attributes.
    void Value(const Tag& property)
    {
        if (!IsPropertyNamespace(property.name.space) || !HasPlainAttributes(property)) throw NotPlain();
        if (property.empty) return;
        const auto start = at_;
        Text(false);
        if (!At("</")) {
            // An array, alone in the property.
            if (!std::ranges::all_of(text_.substr(start, at_ - start), IsBlank)) throw NotPlain();
            Array();
        }
        EndTag(property);
    }

    void Array()
    {
        const auto array = StartTag();
        const bool isArray =
            array.name == Name{kRdf, "Bag"} || array.name == Name{kRdf, "Seq"} || array.name == Name{kRdf, "Alt"};
        if (!isArray || !array.attributes.empty()) throw NotPlain();
        if (array.empty) return;
        while (!AtEndTag()) {
            const auto item = StartTag();
            const bool hasLanguage = item.attributes.size() == 1 && item.attributes.front().name == Name{kXml, "lang"};
            if (item.name != Name{kRdf, "li"} || !(hasLanguage || HasPlainAttributes(item))) throw NotPlain();
            if (hasLanguage && !IsPlainLanguage(item.attributes.front().value)) throw NotPlain();
            if (item.empty) continue;
            Text(false);
            EndTag(item);
        }
        EndTag(array);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::pair<std::string_view, std::string_view>> namespaces_;  // prefix and URI, in scope
    std::vector<std::pair<std::string_view, std::string_view>> bindings_;    // every prefix and URI declared
    std::vector<Name> properties_;                                           // of every rdf:Description
    bool described_ = false;
    std::optional<std::string_view> about_;
    std::optional<std::string> description_;
    std::optional<std::string> title_;
};

}  // namespace

bool Read(std::string_view packet, DescriptionFields& fields)
{
    try {
        PlainPacket(packet).Read(fields);
        return true;
    } catch (const NotPlain&) {
        return false;
    }
}

}  // namespace pictavelo::QuickXmp
