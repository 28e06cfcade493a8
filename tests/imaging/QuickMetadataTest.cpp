/*
 * Holds a fast metadata reader to the answers of the full metadata library. Helpers build JPEG
 * markers with XMP, EXIF, IPTC and comment data byte by byte, including broken and rare forms that
 * a library wouldn't write. Each case is read by the fast reader, which may answer or decline;
 * when it answers, the library reads the same markers and both must choose the same caption and
 * title. Declining is right for the forms marked so, because the library then does the work. A
 * last group takes photos written by the library, for which declining is a failure.
 */
#include "imaging/QuickMetadata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "TestHelpers.h"
#include "imaging/Exiv2Metadata.h"
#include "imaging/JpegHead.h"
#include "tests/imaging/DescribedPhotos.h"

namespace pictavelo::test {
namespace {

using namespace std::string_literals;

// What the metadata library makes of the markers, as PhotoMetadata gives it.
PhotoDescription LibrarysReading(const std::string& markers)
{
    try {
        // Chosen applies the order of trust to the texts found. The quick reader's result goes
        // through a Chosen of its own, so the comparison covers the final caption and title.
        return Exiv2Metadata::Read(markers).Chosen();
    } catch (const std::exception&) {
        // Markers the library can't parse count as having neither text, so a failure looks the
        // same as an empty result here.
        return {};
    }
}

// Takes values up to 65535, as higher bits are lost: 0x0123 becomes the bytes 01 23.
std::string BigEndian16(std::size_t value) { return {char(value >> 8), char(value & 0xFF)}; }

// The upper half comes first: 0x00012345 becomes 00 01 23 45.
std::string BigEndian32(std::size_t value) { return BigEndian16(value >> 16) + BigEndian16(value & 0xFFFF); }

// The markers as JpegHead::MetadataMarkers gives them.
std::string Markers(const std::vector<std::string>& markers)
{
    std::string stream = "\xff\xd8"s;
    for (const auto& marker : markers) stream += marker;
    // Closes the stream with a bare scan marker, without length or data, as the real function
    // does.
    return stream + "\xff\xda"s;
}

// The length counts its own two bytes: the three bytes of Exi give 5. Data of more than 65533
// bytes would not fit the length.
std::string Marker(char kind, const std::string& data) { return "\xff"s + kind + BigEndian16(data.size() + 2) + data; }

// The s suffix keeps the NUL that ends the identifier and parts it from the packet.
std::string XmpMarker(const std::string& packet) { return Marker('\xe1', "http://ns.adobe.com/xap/1.0/\0"s + packet); }

// Offsets in the TIFF data count from after these six bytes, so Tiff can compute them without
// knowing about the marker.
std::string ExifMarker(const std::string& tiff) { return Marker('\xe1', "Exif\0\0"s + tiff); }

// The 14 bytes with the closing NUL say that image resources follow.
std::string IptcMarker(const std::string& resources) { return Marker('\xed', "Photoshop 3.0\0"s + resources); }

std::string CommentMarker(const std::string& text) { return Marker('\xfe', text); }

// ---- XMP

const std::string kXmpMetaStart = "<x:xmpmeta xmlns:x='adobe:ns:meta/' x:xmptk='XMP Core 4.4.0-Exiv2'>";
const std::string kRdfStart = "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>";
// Declares the prefixes that the properties in the cases use. A case that is to be declined is
// then declined for its own oddity and not for a prefix nobody declared; the cases about prefixes
// write their own start.
const std::string kDescriptionStart =
    "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
    "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/' "
    "xmlns:tiff='http://ns.adobe.com/tiff/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/' "
    "xmlns:xmpMM='http://ns.adobe.com/xap/1.0/mm/' xmlns:stEvt='http://ns.adobe.com/xap/1.0/sType/ResourceEvent#'>";

// A packet of one rdf:Description that holds the properties.
std::string Packet(const std::string& properties)
{
    // The properties go in as they are, unescaped, so a case can pass broken XML, references or
    // stray text.
    return kXmpMetaStart + kRdfStart + kDescriptionStart + properties + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// dc:description (or another property) as a language alternative of the items given.
std::string Alternative(const std::string& items, const std::string& property = "dc:description")
{
    return "<" + property + "><rdf:Alt>" + items + "</rdf:Alt></" + property + ">";
}

std::string Item(const std::string& language, const std::string& text)
{
    // Neither the language nor the text is escaped, so references, CDATA and bytes that aren't
    // UTF-8 reach the reader as written.
    return "<rdf:li xml:lang='" + language + "'>" + text + "</rdf:li>";
}

// The usual good description. Many cases to be declined carry it beside their odd part: the reader
// could find Sea, yet it must decline because of the rest.
const std::string kSea = Alternative(Item("x-default", "Sea"));

// ---- EXIF

struct TiffEntry {
    std::uint16_t tag;
    std::uint16_t type;
    // For values of several bytes per number the caller has to use the byte order of the Tiff it
    // goes into.
    std::string value;                      // the bytes as stored
    // Set to make an entry claim more than it holds, such as 400 characters for a text of 8 bytes.
    std::optional<std::uint32_t> count{};   // else the value's size over the type's
    // Set to point outside the block. The value's bytes are still written at the end, just not
    // where the entry says.
    std::optional<std::uint32_t> offset{};  // of a value of over 4 bytes, else where it is written
};

// The type codes of TIFF. A short takes 2 bytes and a long 4; the others here take 1.
constexpr std::uint16_t kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kUndefined = 7;

// Builds an EXIF block from lists of entries, laid out as header, first directory, EXIF directory,
// thumbnail directory and then the longer values. Both byte orders are covered, and counts,
// offsets and links can be set to wrong values.
struct Tiff {
    bool bigEndian = false;
    // The entries of the first directory, in the order in which they are written.
    std::vector<TiffEntry> image;
    std::vector<TiffEntry> exif{};  // with a pointer to them in the first directory when any
    bool thumbnailDirectory = false;
    // 0 ends the chain. An 8 leads back to the first directory, which makes a loop.
    std::uint32_t afterExif = 0;  // the offset of a directory after the EXIF directory

    // Works out where the directories and values will lie before writing anything, since the first
    // directory already has to hold later offsets. For a single image description of Harbour and a
    // NUL, the directory starts at 8 and takes 2 + 12 + 4 = 18 bytes, so the text lies at 26.
    std::string Bytes() const
    {
        const auto u16 = [this](std::size_t v) {
            const auto be = BigEndian16(v);
            // Little-endian is the same two bytes swapped.
            return bigEndian ? be : std::string{be[1], be[0]};
        };
        const auto u32 = [&](std::size_t v) {
            // In little-endian order the halves change places and u16 swaps the bytes in them:
            // 0x01020304 becomes 04 03 02 01.
            return bigEndian ? u16(v >> 16) + u16(v & 0xFFFF) : u16(v & 0xFFFF) + u16(v >> 16);
        };
        // An unknown type counts as one byte per item, so the case with type 14 still gets a
        // count.
        const auto size = [](std::uint16_t type) { return type == kShort ? 2u : type == kLong ? 4u : 1u; };
        auto first = image;
        // The pointer has no value here, because the offset is filled in when the directory is
        // written. Its count is given, as an empty value would make it 0.
        if (!exif.empty()) first.push_back({.tag = 0x8769, .type = kLong, .value = "", .count = 1});
        // The count of entries, 12 bytes for each of them, and the offset of the next directory.
        const auto directorySize = [](const std::vector<TiffEntry>& entries) { return 2 + 12 * entries.size() + 4; };
        const std::size_t firstAt = 8;
        const auto exifAt = firstAt + directorySize(first);
        // Without EXIF entries no directory is written there, so the next part starts at the same
        // place.
        const auto thumbnailAt = exifAt + (exif.empty() ? 0 : directorySize(exif));
        // Room for the thumbnail directory's single entry, 18 bytes in all. This has to agree with
        // what is written at the end, or the offsets of the longer values would be wrong.
        auto dataAt = thumbnailAt + (thumbnailDirectory ? directorySize({{}}) : 0);
        // Collects the longer values of the directories in the order these are written. Its size
        // so far gives the place of the next value.
        std::string data;
        const auto directory = [&](const std::vector<TiffEntry>& entries, std::size_t next) {
            std::string bytes = u16(entries.size());
            for (const auto& entry : entries) {
                // Tag, type and count take 8 of an entry's 12 bytes. The last 4, written below,
                // hold the value or its offset.
                bytes += u16(entry.tag) + u16(entry.type) +
                         u32(entry.count.value_or(std::uint32_t(entry.value.size() / size(entry.type))));
                // An entry with this tag gets the EXIF directory's offset in whichever directory
                // it stands, so in the EXIF directory it points back to that directory itself.
                if (entry.tag == 0x8769) {
                    bytes += u32(exifAt);
                } else if (entry.value.size() <= 4) {
                    // Up to four bytes lie in the entry itself, at its left, filled up with zeros.
                    // Bay and its NUL just fit.
                    bytes += entry.value + std::string(4 - entry.value.size(), '\0');
                } else {
                    // The offset has to be taken before the value is added, since it is the end of
                    // the data so far.
                    bytes += u32(entry.offset.value_or(dataAt + data.size()));
                    data += entry.value;
                }
            }
            return bytes + u32(next);
        };
        // The number 42, which is the asterisk's code, follows the two letters in the byte order
        // they name. The directories are then written in the order used for the offsets above.
        auto bytes =
            (bigEndian ? "MM\0*"s : "II*\0"s) + u32(firstAt) + directory(first, thumbnailDirectory ? thumbnailAt : 0);
        if (!exif.empty()) bytes += directory(exif, afterExif);
        if (thumbnailDirectory) bytes += directory({{.tag = 0x0103, .type = kShort, .value = u16(6)}}, 0);
        // The values come last, at dataAt, where the entries say they are.
        return bytes + data;
    }
};

// The text is stored as given: the caller adds the closing NUL, or leaves it out to test a text
// without one.
TiffEntry ImageDescription(const std::string& text) { return {.tag = 0x010E, .type = kAscii, .value = text}; }

// An image description and as many other entries as it takes to make count.
std::vector<TiffEntry> Entries(std::size_t count)
{
    std::vector<TiffEntry> entries = {ImageDescription("Bay\0"s)};
    // The tags differ from one another and from the description's, so a block of too many entries
    // is declined for their number and not for a repeated tag.
    while (entries.size() < count)
        entries.push_back({.tag = std::uint16_t(0x1000 + entries.size()), .type = kByte, .value = "x"});
    return entries;
}

// ---- IPTC

std::string Dataset(int record, int dataset, const std::string& data)
{
    // A dataset is the byte 0x1c, its record and number, a size of two bytes and the data. Sea as
    // a caption takes 5 + 3 = 8 bytes.
    return "\x1c"s + char(record) + char(dataset) + BigEndian16(data.size()) + data;
}

// Record 2 holds the texts about the photo; dataset 120 is the caption and 5 the object name,
// which serves as the title.
std::string Caption(const std::string& text) { return Dataset(2, 120, text); }

std::string ObjectName(const std::string& text) { return Dataset(2, 5, text); }

// A Photoshop image resource, its name and data padded to even sizes.
std::string Resource(int kind, const std::string& data, const std::string& name = "")
{
    // The name is stored after its length byte, and both together are padded to an even size: an
    // empty name takes two zero bytes, thumb takes six without padding. The length byte limits a
    // name to 255 characters.
    auto pascal = char(name.size()) + name;
    if (pascal.size() % 2 != 0) pascal += '\0';
    // The size leaves out the padding byte: abc is stored as size 3 but takes four bytes. A reader
    // that forgets this looks for the next resource one byte too early.
    return "8BIM"s + BigEndian16(std::size_t(kind)) + pascal + BigEndian32(data.size()) + data +
           (data.size() % 2 != 0 ? "\0"s : ""s);
}

// 0x0404 is the kind of resource that holds IPTC datasets; readers pass over the other kinds used
// here.
std::string IptcResource(const std::string& datasets) { return Resource(0x0404, datasets); }

// ---- The table

struct QuickCase {
    const char* name;
    std::string markers;
    // Whether the quick reader gives a result at all. False means that it has to leave the markers
    // to the library.
    bool answered;
    // What both give, when the quick reader answers.
    std::optional<std::string> caption{};
    // A case that is answered but has neither text means that the reader is sure there is none,
    // which differs from declining.
    std::optional<std::string> title{};
};

class QuickMetadataTest : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickMetadataTest, AnswersAsTheLibraryReadsOrLeavesItToTheLibrary)
{
    const auto quick = QuickMetadata::Read(GetParam().markers);
    // Stops the test here on a mismatch. Answering a case that should be left is as much a failure
    // as declining one that should be answered.
    ASSERT_EQ(quick.has_value(), GetParam().answered);
    // For a declined case the library's own reading isn't checked, as it varies with the form and
    // nothing depends on it here.
    if (!quick) return;
    const auto library = LibrarysReading(GetParam().markers);
    // The promise that counts: callers may use either reader and get the same texts.
    EXPECT_EQ(quick->Chosen(), library);
    // Ties the table to the library's real behaviour. Without this, two readers that both found
    // nothing would pass unnoticed.
    EXPECT_EQ(library.caption, GetParam().caption);
    EXPECT_EQ(library.title, GetParam().title);
}

// The same word in both encodings. The byte e8 followed by m isn't valid UTF-8, so IPTC, EXIF and
// comment texts in Latin-1 are converted to the second form. The tables below are built from these
// strings at program start, in the order of definition, so the strings must stay above them.
const std::string kLatin1Creme = "Cr\xe8me";
const std::string kUtf8Creme = "Cr\xc3\xa8me";

// Without an x-default item the longest language tag wins, so en-GB comes before fr and de. Among
// tags of one length it is the last in the alphabet with case ignored: FR before en and de. An
// empty or blank x-default does not fall back to another language; the caption then comes from the
// next field, here the JPEG comment. Blanks around a text are trimmed and line ends inside it
// kept. The decimal references 233 and 128512 become the UTF-8 bytes c3 a9 and f0 9f 98 80.
const QuickCase kXmpCases[] = {
    {"xmp_x_default", Markers({XmpMarker(Packet(kSea))}), true, "Sea"},
    {"xmp_description_and_title",
     Markers({XmpMarker(Packet(kSea + Alternative(Item("x-default", "Pier"), "dc:title")))}), true, "Sea", "Pier"},
    {"xmp_x_default_after_other_languages",
     Markers({XmpMarker(Packet(Alternative(Item("fr-FR", "La mer") + Item("x-default", "The sea"))))}), true,
     "The sea"},
    {"xmp_x_default_in_capitals",
     Markers({XmpMarker(Packet(Alternative(Item("de", "Meer") + Item("X-Default", "Sea"))))}), true, "Sea"},
    {"xmp_one_language", Markers({XmpMarker(Packet(Alternative(Item("fr-FR", "La mer"))))}), true, "La mer"},
    {"xmp_languages_longest_first",
     Markers({XmpMarker(Packet(Alternative(Item("fr", "La mer") + Item("en-GB", "The sea") + Item("de", "Meer"))))}),
     true, "The sea"},
    {"xmp_languages_of_one_length",
     Markers({XmpMarker(Packet(Alternative(Item("de", "Meer") + Item("FR", "La mer") + Item("en", "Sea"))))}), true,
     "La mer"},
    {"xmp_empty_default_text",
     Markers({XmpMarker(Packet(Alternative(Item("x-default", "") + Item("fr", "La mer")))), CommentMarker("Rocks")}),
     true, "Rocks"},
    {"xmp_references",
     Markers({XmpMarker(
         Packet(Alternative(Item("x-default", "Fish &amp; chips &lt;3 &#233;&#128512; &quot;&apos;&gt;"))))}),
     true, "Fish & chips <3 \xc3\xa9\xf0\x9f\x98\x80 \"'>"},
    {"xmp_utf8_text_with_blanks",
     Markers({XmpMarker(Packet(Alternative(Item("x-default", "\n\t Cr\xc3\xa8me \xf0\x9f\x98\x80\n line two  "))))}),
     true, "Cr\xc3\xa8me \xf0\x9f\x98\x80\n line two"},
    {"xmp_camera_text_passed_over",
     Markers({XmpMarker(Packet(Alternative(Item("x-default", "OLYMPUS DIGITAL CAMERA")))), CommentMarker("Rocks")}),
     true, "Rocks"},
    {"xmp_dc_and_xmpmeta_under_other_prefixes",
     Markers({XmpMarker("<m:xmpmeta xmlns:m='adobe:ns:meta/'>" + kRdfStart +
                        "<rdf:Description rdf:about='' xmlns:d='http://purl.org/dc/elements/1.1/'><d:title><rdf:Alt>"
                        "<rdf:li xml:lang='x-default'>Pier</rdf:li></rdf:Alt></d:title></rdf:Description></rdf:RDF>"
                        "</m:xmpmeta>")}),
     true, std::nullopt, "Pier"},
    {"xmp_packet_header_trailer_and_line_ends",
     Markers({XmpMarker("<?xpacket begin='\xef\xbb\xbf' id='W5M0MpCehiHzreSzNTczkc9d'?>\r\n" + kXmpMetaStart + "\r\n " +
                        kRdfStart + "\r\n  " + kDescriptionStart + "\r\n   " + kSea +
                        "\r\n  </rdf:Description>\r\n </rdf:RDF>\r\n</x:xmpmeta>\r\n<?xpacket end='w'?>")}),
     true, "Sea"},
    {"xmp_other_properties_passed_over",
     Markers({XmpMarker(Packet(
         "<xmp:Rating>5</xmp:Rating><xmp:CreatorTool>Tool &amp; co</xmp:CreatorTool><xmp:Label/>"
         "<xmp:BaseLink rdf:resource='http://example.com/'/>"
         "<xmpMM:DerivedFrom stEvt:action='converted' stEvt:when='2020'/>"
         "<dc:subject><rdf:Bag><rdf:li>sea</rdf:li><rdf:li>pier</rdf:li></rdf:Bag></dc:subject>"
         "<dc:creator>\n <rdf:Seq>\n  <rdf:li>Ann</rdf:li>\n </rdf:Seq>\n</dc:creator><dc:rights><rdf:Alt/></dc:rights>"
         "<xmpMM:History><rdf:Seq><rdf:li stEvt:action='created'/><rdf:li "
         "stEvt:action='saved'/></rdf:Seq></xmpMM:History>"
         "<photoshop:Headline><rdf:Alt><rdf:li xml:lang='x-default'>Head</rdf:li></rdf:Alt></photoshop:Headline>"
         "<xmp:Identifier><rdf:Bag><rdf:li xml:lang='en'>a</rdf:li><rdf:li>b</rdf:li></rdf:Bag></xmp:Identifier>" +
         kSea))}),
     true, "Sea"},
    {"xmp_attribute_properties",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart +
                        "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='5' "
                        "xmp:CreatorTool=\"A &lt; B\" xmlns:dc='http://purl.org/dc/elements/1.1/'>" +
                        kSea + "</rdf:Description></rdf:RDF></x:xmpmeta>")}),
     true, "Sea"},
    {"xmp_descriptions_of_one_resource",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + kDescriptionStart + kSea + "</rdf:Description>" +
                        kDescriptionStart + Alternative(Item("x-default", "Pier"), "dc:title") +
                        "</rdf:Description><rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' "
                        "xmp:Rating='1'/></rdf:RDF></x:xmpmeta>")}),
     true, "Sea", "Pier"},
    {"xmp_without_description", Markers({XmpMarker(Packet("<xmp:Rating>5</xmp:Rating>"))}), true},
    {"xmp_empty_description_element",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + "<rdf:Description rdf:about=''/></rdf:RDF></x:xmpmeta>")}), true},

    // Shapes left to the library.
    {"xmp_description_as_attribute",
     Markers(
         {XmpMarker(kXmpMetaStart + kRdfStart +
                    "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' dc:description='Sea'/>"
                    "</rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_description_twice", Markers({XmpMarker(Packet(kSea + kSea))}), false},
    {"xmp_description_in_two_descriptions",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + kDescriptionStart + kSea + "</rdf:Description>" +
                        kDescriptionStart + kSea + "</rdf:Description></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_description_as_bag",
     Markers({XmpMarker(Packet("<dc:description><rdf:Bag><rdf:li>Sea</rdf:li></rdf:Bag></dc:description>"))}), false},
    {"xmp_description_as_seq",
     Markers({XmpMarker(Packet("<dc:title><rdf:Seq><rdf:li>Pier</rdf:li></rdf:Seq></dc:title>"))}), false},
    {"xmp_description_as_plain_text", Markers({XmpMarker(Packet("<dc:description>Sea</dc:description>"))}), false},
    {"xmp_item_without_language",
     Markers({XmpMarker(Packet("<dc:description><rdf:Alt><rdf:li>Sea</rdf:li></rdf:Alt></dc:description>"))}), false},
    {"xmp_empty_alternative", Markers({XmpMarker(Packet("<dc:description><rdf:Alt/></dc:description>"))}), false},
    {"xmp_language_twice", Markers({XmpMarker(Packet(Alternative(Item("fr", "La mer") + Item("FR", "Mer"))))}), false},
    {"xmp_parse_type",
     Markers({XmpMarker(Packet("<xmpMM:DerivedFrom rdf:parseType='Resource'><stEvt:action>x</stEvt:action>"
                               "</xmpMM:DerivedFrom>" +
                               kSea))}),
     false},
    {"xmp_nested_description",
     Markers({XmpMarker(Packet("<xmpMM:DerivedFrom><rdf:Description stEvt:action='x'/></xmpMM:DerivedFrom>" + kSea))}),
     false},
    {"xmp_cdata", Markers({XmpMarker(Packet(Alternative(Item("x-default", "<![CDATA[Sea]]>"))))}), false},
    {"xmp_comment", Markers({XmpMarker(Packet("<!-- a note -->" + kSea))}), false},
    {"xmp_doctype", Markers({XmpMarker("<!DOCTYPE x:xmpmeta [<!ENTITY s 'Sea'>]>" + Packet(kSea))}), false},
    {"xmp_xml_declaration", Markers({XmpMarker("<?xml version='1.0'?>" + Packet(kSea))}), false},
    {"xmp_other_entity", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea&nbsp;view"))))}), false},
    {"xmp_hexadecimal_reference", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Caf&#xE9;"))))}), false},
    {"xmp_rdf_under_another_prefix",
     Markers(
         {XmpMarker(kXmpMetaStart +
                    "<r:RDF xmlns:r='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                    "<r:Description r:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:title><r:Alt>"
                    "<r:li xml:lang='x-default'>Pier</r:li></r:Alt></dc:title></r:Description></r:RDF></x:xmpmeta>")}),
     false},
    {"xmp_dc_prefix_of_another_namespace",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + "<rdf:Description rdf:about='' xmlns:dc='http://example.com/dc/'>" +
                        kSea + "</rdf:Description></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_namespace_without_its_last_slash",
     Markers({XmpMarker(
         kXmpMetaStart + kRdfStart + "<rdf:Description rdf:about='' xmlns:d='http://purl.org/dc/elements/1.1'>" +
         Alternative(Item("x-default", "Sea"), "d:description") + "</rdf:Description></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_empty_reference", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea&;"))))}), false},
    {"xmp_header_of_another_id",
     Markers({XmpMarker("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9e'?>" + Packet(kSea))}), false},
    {"xmp_trailer_of_another_kind", Markers({XmpMarker(Packet(kSea) + "<?xpacket end='x'?>")}), false},
    {"xmp_property_in_two_descriptions",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + kDescriptionStart + "<xmp:Rating>1</xmp:Rating>" + kSea +
                        "</rdf:Description>" + kDescriptionStart +
                        "<xmp:Rating>2</xmp:Rating></rdf:Description>"
                        "</rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_namespace_under_two_prefixes",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart +
                        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
                        "xmlns:s='http://ns.adobe.com/xap/1.0/sType/ResourceEvent#' s:photoshop='v'>" +
                        kSea +
                        "</rdf:Description><rdf:Description rdf:about='' "
                        "xmlns:stEvt='http://ns.adobe.com/xap/1.0/sType/ResourceEvent#'/></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_control_character_reference", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea&#1;"))))}), false},
    {"xmp_carriage_return_in_text", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea\r\nview"))))}), false},
    {"xmp_control_character", Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea\x01"))))}), false},
    {"xmp_latin1_text", Markers({XmpMarker(Packet(Alternative(Item("x-default", kLatin1Creme))))}), false},
    {"xmp_alias_xmp_title", Markers({XmpMarker(Packet("<xmp:Title>Pier</xmp:Title>" + kSea))}), false},
    {"xmp_alias_photoshop_caption", Markers({XmpMarker(Packet("<photoshop:Caption>Sea</photoshop:Caption>"))}), false},
    {"xmp_alias_tiff_image_description",
     Markers({XmpMarker(Packet(Alternative(Item("x-default", "Sea"), "tiff:ImageDescription")))}), false},
    {"xmp_alias_pdf_subject", Markers({XmpMarker(Packet("<pdf:Subject>Sea</pdf:Subject>"))}), false},
    {"xmp_alias_as_attribute",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart +
                        "<rdf:Description rdf:about='' xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/' "
                        "photoshop:Title='Pier'/></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_descriptions_of_different_resources",
     Markers({XmpMarker(kXmpMetaStart + kRdfStart + kDescriptionStart + kSea +
                        "</rdf:Description><rdf:Description rdf:about='other'/></rdf:RDF></x:xmpmeta>")}),
     false},
    {"xmp_unclosed", Markers({XmpMarker(kXmpMetaStart + kRdfStart + kDescriptionStart + kSea + "</rdf:Description>")}),
     false},
    {"xmp_mismatched_end_tag", Markers({XmpMarker(Packet("<xmp:Rating>5</xmp:Label>" + kSea))}), false},
    {"xmp_undeclared_prefix", Markers({XmpMarker(Packet("<foo:Rating>5</foo:Rating>" + kSea))}), false},
    {"xmp_default_namespace",
     Markers({XmpMarker(Packet("<Rating xmlns='http://ns.adobe.com/xap/1.0/'>5</Rating>" + kSea))}), false},
    {"xmp_attribute_twice",
     Markers({XmpMarker(Packet("<xmpMM:DerivedFrom stEvt:action='a' stEvt:action='b'/>" + kSea))}), false},
    {"xmp_attribute_twice_under_two_prefixes",
     Markers({XmpMarker(Packet("<xmpMM:DerivedFrom xmlns:e='http://ns.adobe.com/xap/1.0/sType/ResourceEvent#' "
                               "stEvt:action='a' e:action='b'/>" +
                               kSea))}),
     false},
    {"xmp_text_beside_elements", Markers({XmpMarker(Packet("Sea" + kSea))}), false},
    {"xmp_mixed_content", Markers({XmpMarker(Packet("<xmp:Rating>5<xmp:Label/></xmp:Rating>" + kSea))}), false},
    {"xmp_without_xmpmeta", Markers({XmpMarker(kRdfStart + kDescriptionStart + kSea + "</rdf:Description></rdf:RDF>")}),
     false},
    {"xmp_empty_packet", Markers({XmpMarker("")}), false},
    {"xmp_two_packets", Markers({XmpMarker(Packet(kSea)), XmpMarker(Packet(kSea))}), false},
    {"xmp_extended", Markers({XmpMarker(Packet(kSea)), Marker('\xe1', "http://ns.adobe.com/xmp/extension/\0"s + "x")}),
     false},
};

// The declined packets are of several kinds: XML that isn't well formed, XML that is but uses
// features the quick reader doesn't handle, such as CDATA, comments or hexadecimal references, and
// RDF in a shape where the library has rules of its own. Properties such as xmp:Title or
// pdf:Subject are declined because the library may treat them as other names of the title or
// description. Both attributes in the case with two prefixes have the same namespace and name, so
// comparing the written names would miss the repetition.
INSTANTIATE_TEST_SUITE_P(Xmp, QuickMetadataTest, testing::ValuesIn(kXmpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The header of eight bytes, then little-endian UTF-16.
const std::string kUnicodeSea = "UNICODE\0S\0e\0a\0"s;

// Bay and its NUL lie inside the entry, Harbour and its NUL behind an offset, so both ways of
// storing a value are read. A text ends at its first NUL even when the count goes further. The
// image description counts in the first directory alone; the same tag in the EXIF directory is
// passed over, and the block is still answered, with no caption. 256 entries are accepted and 257
// are not, which fixes the limit from both sides.
const QuickCase kExifCases[] = {
    {"exif_image_description", Markers({ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s)}}.Bytes())}), true,
     "Harbour"},
    {"exif_image_description_big_endian",
     Markers({ExifMarker(Tiff{.bigEndian = true, .image = {ImageDescription("Harbour\0"s)}}.Bytes())}), true,
     "Harbour"},
    {"exif_short_description_in_its_entry", Markers({ExifMarker(Tiff{.image = {ImageDescription("Bay\0"s)}}.Bytes())}),
     true, "Bay"},
    {"exif_description_longer_than_its_text",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("Bay\0junk after it\0"s)}}.Bytes())}), true, "Bay"},
    {"exif_description_utf8_and_latin1",
     Markers({ExifMarker(Tiff{.image = {ImageDescription(kUtf8Creme + "\0"s)}}.Bytes()), CommentMarker(kLatin1Creme)}),
     true, kUtf8Creme},
    {"exif_latin1_description", Markers({ExifMarker(Tiff{.image = {ImageDescription(kLatin1Creme)}}.Bytes())}), true,
     kUtf8Creme},
    {"exif_camera_description",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("SONY DSC            \0"s)}}.Bytes())}), true},
    {"exif_windows_texts",
     Markers({ExifMarker(Tiff{.image = {{.tag = 0x9C9C, .type = kByte, .value = "S\0e\0a\0\0\0"s},
                                        {.tag = 0x9C9B, .type = kByte, .value = "P\0i\0e\0r\0\0\0"s}}}
                             .Bytes())}),
     true, "Sea", "Pier"},
    {"exif_user_comment_little_endian",
     Markers(
         {ExifMarker(Tiff{.image = {}, .exif = {{.tag = 0x9286, .type = kUndefined, .value = kUnicodeSea}}}.Bytes())}),
     true, "Sea"},
    {"exif_user_comment_big_endian",
     Markers({ExifMarker(Tiff{
         .bigEndian = true, .image = {}, .exif = {{.tag = 0x9286, .type = kUndefined, .value = "UNICODE\0\0S\0e\0a"s}}}
                             .Bytes())}),
     true, "Sea"},
    {"exif_user_comment_ascii_and_unstated",
     Markers({ExifMarker(Tiff{.image = {{.tag = 0x0112, .type = kShort, .value = "\1\0"s}},
                              .exif = {{.tag = 0x9286, .type = kUndefined, .value = "ASCII\0\0\0Sea"s},
                                       {.tag = 0x9003, .type = kAscii, .value = "2020:01:01 10:00:00\0"s}}}
                             .Bytes())}),
     true, "Sea"},
    {"exif_user_comment_of_eight_nuls",
     Markers({ExifMarker(
         Tiff{.image = {}, .exif = {{.tag = 0x9286, .type = kUndefined, .value = std::string(8, '\0') + "Sea"}}}
             .Bytes())}),
     true, "Sea"},
    {"exif_of_many_entries", Markers({ExifMarker(Tiff{.image = Entries(256)}.Bytes())}), true, "Bay"},
    {"exif_with_thumbnail_directory",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s)}, .thumbnailDirectory = true}.Bytes())}), true,
     "Harbour"},
    {"exif_description_in_the_exif_directory_is_not_read",
     Markers({ExifMarker(Tiff{.image = {}, .exif = {{.tag = 0x010E, .type = kAscii, .value = "Harbour\0"s}}}.Bytes())}),
     true},

    {"exif_description_of_another_type",
     Markers({ExifMarker(Tiff{.image = {{.tag = 0x010E, .type = kUndefined, .value = "Harbour\0"s}}}.Bytes())}), false},
    {"exif_windows_text_of_another_type",
     Markers({ExifMarker(Tiff{.image = {{.tag = 0x9C9C, .type = kShort, .value = "S\0e\0a\0"s}}}.Bytes())}), false},
    {"exif_description_twice",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s), ImageDescription("Bay\0"s)}}.Bytes())}), false},
    {"exif_value_beyond_the_block",
     Markers(
         {ExifMarker(Tiff{.image = {{.tag = 0x010E, .type = kAscii, .value = "Harbour\0"s, .offset = 4000}}}.Bytes())}),
     false},
    {"exif_count_beyond_the_block",
     Markers(
         {ExifMarker(Tiff{.image = {{.tag = 0x010E, .type = kAscii, .value = "Harbour\0"s, .count = 400}}}.Bytes())}),
     false},
    {"exif_huge_count",
     Markers({ExifMarker(Tiff{
         .image = {ImageDescription("Harbour\0"s), {.tag = 0x0131, .type = kAscii, .value = "", .count = 0x10000000}}}
                             .Bytes())}),
     false},
    {"exif_unknown_type",
     Markers({ExifMarker(
         Tiff{.image = {ImageDescription("Harbour\0"s), {.tag = 0x0131, .type = 14, .value = "x"}}}.Bytes())}),
     false},
    {"exif_maker_note",
     Markers(
         {ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s)},
                          .exif = {{.tag = 0x927C, .type = kUndefined, .value = "Nikon\0\2\0\0\0MM\0*\0\0\0\x08\0\0"s}}}
                         .Bytes())}),
     false},
    {"exif_embedded_xmp",
     Markers({ExifMarker(
         Tiff{.image = {ImageDescription("Harbour\0"s), {.tag = 0x02BC, .type = kByte, .value = Packet(kSea)}}}
             .Bytes())}),
     false},
    {"exif_pointer_in_another_directory",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s)},
                              .exif = {{.tag = 0x8769, .type = kLong, .value = "\x08\0\0\0"s}}}
                             .Bytes())}),
     false},
    {"exif_directory_read_twice",
     Markers({ExifMarker(
         Tiff{.image = {ImageDescription("Harbour\0"s), {.tag = 0x8825, .type = kLong, .value = "\x08\0\0\0"s}}}
             .Bytes())}),
     false},
    {"exif_directory_after_the_exif_directory",
     Markers({ExifMarker(
         Tiff{.image = {}, .exif = {{.tag = 0x9286, .type = kUndefined, .value = kUnicodeSea}}, .afterExif = 8}
             .Bytes())}),
     false},
    {"exif_too_many_entries", Markers({ExifMarker(Tiff{.image = Entries(257)}.Bytes())}), false},
    {"exif_bad_header", Markers({ExifMarker("IM*\0\x08\0\0\0"s)}), false},
    {"exif_empty", Markers({ExifMarker("")}), false},
    {"exif_two_blocks",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("Harbour\0"s)}}.Bytes()),
              ExifMarker(Tiff{.image = {ImageDescription("Bay\0"s)}}.Bytes())}),
     false},
};

// An entry that can't be trusted makes the reader decline the whole block, even if it isn't the
// one with the text: the entry with a count of 0x10000000 stands beside a good description. The
// offset 8 in two cases leads back to the first directory, so following it would read that
// directory twice. Maker notes and embedded XMP are left to the library, as they hold further
// metadata in forms of their own. With two blocks or two descriptions the reader does not choose
// between them.
INSTANTIATE_TEST_SUITE_P(Exif, QuickMetadataTest, testing::ValuesIn(kExifCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dataset 1:90 with the bytes 1b % G marks the texts as UTF-8; without it they are judged by
// their bytes. Seas makes a dataset of 9 bytes, so the resource needs its padding byte before the
// next one is found. In the extended dataset the high bit of 80 02 says that the size itself
// follows in two bytes, 00 03. The dataset beyond its resource claims 9 bytes where 3 are left,
// and the resource beyond its marker claims 64 where 8 are left.
const QuickCase kIptcAndCommentCases[] = {
    {"iptc_caption_and_object_name", Markers({IptcMarker(IptcResource(Caption("Sea") + ObjectName("Pier")))}), true,
     "Sea", "Pier"},
    {"iptc_utf8_marked",
     Markers({IptcMarker(IptcResource(Dataset(1, 90, "\x1b%G") + Dataset(2, 0, "\0\4"s) + Caption(kUtf8Creme)))}), true,
     kUtf8Creme},
    {"iptc_latin1", Markers({IptcMarker(IptcResource(Caption(kLatin1Creme)))}), true, kUtf8Creme},
    {"iptc_odd_size_padded_among_other_resources",
     Markers({IptcMarker(Resource(0x0425, std::string(16, '\x11')) + IptcResource(Caption("Seas")) +
                         Resource(0x040C, "abc", "thumb"))}),
     true, "Seas"},
    {"iptc_zeros_after_the_datasets", Markers({IptcMarker(IptcResource(Caption("Sea") + std::string(9, '\0')))}), true,
     "Sea"},
    {"iptc_none", Markers({IptcMarker(Resource(0x0425, std::string(16, '\x11')))}), true},

    {"iptc_resource_of_a_long_name",
     Markers({IptcMarker(Resource(0x0425, "abcd", std::string(254, 'n')) + IptcResource(Caption("Sea")))}), false},
    {"iptc_two_resources", Markers({IptcMarker(IptcResource(Caption("Sea")) + IptcResource(ObjectName("Pier")))}),
     false},
    {"iptc_caption_twice", Markers({IptcMarker(IptcResource(Caption("Sea") + Caption("Bay")))}), false},
    {"iptc_extended_dataset", Markers({IptcMarker(IptcResource("\x1c\x02\x78\x80\x02\x00\x03Sea"s))}), false},
    {"iptc_dataset_beyond_its_resource", Markers({IptcMarker(IptcResource("\x1c\x02\x78\x00\x09Sea"s))}), false},
    {"iptc_resource_beyond_the_marker", Markers({IptcMarker("8BIM\x04\x04\0\0\0\0\0\x40"s + Caption("Sea"))}), false},
    {"iptc_other_signature", Markers({IptcMarker("PHUT"s + IptcResource(Caption("Sea")).substr(4))}), false},
    {"iptc_bytes_between_datasets", Markers({IptcMarker(IptcResource(Caption("Sea") + "xx" + ObjectName("Pier")))}),
     false},
    {"iptc_not_photoshop", Markers({Marker('\xed', "Other\0"s + IptcResource(Caption("Sea")))}), false},

    {"comment", Markers({CommentMarker("Lighthouse")}), true, "Lighthouse"},
    {"comment_ending_in_nuls", Markers({CommentMarker("Lighthouse\0\0"s)}), true, "Lighthouse"},
    {"comment_of_nuls", Markers({CommentMarker("\0\0"s)}), true},
    {"comment_latin1", Markers({CommentMarker(kLatin1Creme)}), true, kUtf8Creme},
    {"comment_of_a_program", Markers({CommentMarker("Created with GIMP")}), true},
    {"two_comments", Markers({CommentMarker("Lighthouse"), CommentMarker("Rocks")}), false},

    {"every_kind_xmp_first",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("e\0"s)}}.Bytes()), XmpMarker(Packet(kSea)),
              IptcMarker(IptcResource(Caption("i") + ObjectName("I"))), CommentMarker("c")}),
     true, "Sea", "I"},
    {"iptc_before_exif",
     Markers({ExifMarker(
                  Tiff{.image = {ImageDescription("e\0"s), {.tag = 0x9C9B, .type = kByte, .value = "W\0"s}}}.Bytes()),
              IptcMarker(IptcResource(Caption("i")))}),
     true, "i", "W"},
    {"camera_texts_passed_over",
     Markers({ExifMarker(Tiff{.image = {ImageDescription("OLYMPUS DIGITAL CAMERA\0"s)}}.Bytes()),
              XmpMarker(Packet(Alternative(Item("x-default", "  ")))), CommentMarker("Rocks at low tide")}),
     true, "Rocks at low tide"},
    {"other_app1_markers_passed_over",
     Markers({Marker('\xe1', "http://example.com/some/other/kind/of/data\0"s), CommentMarker("Rocks")}), true, "Rocks"},
    {"short_app1_marker", Markers({Marker('\xe1', "Exi"), CommentMarker("Rocks")}), false},
};

INSTANTIATE_TEST_SUITE_P(IptcAndComment, QuickMetadataTest, testing::ValuesIn(kIptcAndCommentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Photos whose metadata the library wrote, as photo programs write theirs: the quick reader
// answers for every one, as the library reads them.
class WrittenByTheLibraryTest : public testing::TestWithParam<std::vector<Stored>> {};

TEST_P(WrittenByTheLibraryTest, AnswersAsTheLibraryReads)
{
    TemporaryFolder temp;
    // Both orders, since the library writes the EXIF block's numbers and the Tiff helper above
    // isn't involved here.
    for (const auto order : {Exiv2::littleEndian, Exiv2::bigEndian}) {
        const auto photo = temp / "photo.jpg";
        WriteDescribedPhoto(photo, GetParam(), order);
        // No start is passed, so the markers are read from the file. This also runs the real path
        // from photo to quick reader, in place of the hand-made Markers.
        const auto markers = JpegHead::MetadataMarkers(photo);
        ASSERT_TRUE(markers);
        const auto quick = QuickMetadata::Read(*markers);
        // Declining would still give the right texts in the program, but slowly. For photos as
        // common as these it counts as a failure.
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->Chosen(), LibrarysReading(*markers));
        // The library's reading is empty after a failure too, so two empty results would pass the
        // comparison above. Each case holds at least one text to be found.
        EXPECT_NE(quick->Chosen(), PhotoDescription());
    }
}

// No expected texts are listed, as the library's reading of the same markers is the measure. The
// cases take in descriptions without an x-default item, an IPTC title in Latin-1 bytes although
// the block is marked as UTF-8, a camera's text that gives way to the JPEG comment, and a photo
// with a text in eight fields at once.
INSTANTIATE_TEST_SUITE_P(
    Fields, WrittenByTheLibraryTest,
    testing::Values(std::vector<Stored>{{Field::kXmpDescription, "Sea"}, {Field::kXmpTitle, "Pier"}},
                    std::vector<Stored>{{Field::kXmpDescription, "lang=fr-FR La mer"},
                                        {Field::kXmpDescription, "lang=de Meer"}},
                    std::vector<Stored>{{Field::kIptcCharacterSet, "\x1b%G"},
                                        {Field::kIptcCaption, "Cr\xc3\xa8me"},
                                        {Field::kIptcObjectName, "Br\xfbl\xe9"}},
                    std::vector<Stored>{{Field::kImageDescription, "Harbour"}, {Field::kXpTitle, "D\0u\0n\0e\0\0\0"s}},
                    std::vector<Stored>{{Field::kUserComment, "UNICODE\0H\0\xe9\0"s}, {Field::kXpComment, "w\0"s}},
                    std::vector<Stored>{{Field::kImageDescription, "SONY DSC"}, {Field::kJpegComment, "Lighthouse"}},
                    std::vector<Stored>{{Field::kXmpDescription, "x"},
                                        {Field::kIptcCaption, "i"},
                                        {Field::kImageDescription, "e"},
                                        {Field::kUserComment, "ASCII\0\0\0u"s},
                                        {Field::kXmpTitle, "X"},
                                        {Field::kIptcObjectName, "I"},
                                        {Field::kXpTitle, "W\0"s},
                                        {Field::kJpegComment, "c"}}));

}  // namespace
}  // namespace pictavelo::test
