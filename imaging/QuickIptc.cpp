#include "imaging/QuickIptc.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pictavelo::QuickIptc {

namespace {

constexpr std::string_view kResourceSignature = "8BIM";
constexpr std::uint16_t kIptcResource = 0x0404;
// A resource's signature, kind, name length and data size at least.
constexpr std::size_t kShortestResource = 12;
// Longer names' padded lengths overflow the byte the library keeps them in.
constexpr std::size_t kLongestName = 253;

constexpr char kDatasetMark = 0x1C;
constexpr std::size_t kDatasetHeader = 5;
constexpr std::uint8_t kApplicationRecord = 2;
constexpr std::uint8_t kObjectName = 5;
constexpr std::uint8_t kCaption = 120;

std::uint32_t BigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const auto byte : bytes) value = value << 8 | std::uint8_t(byte);
    return value;
}

// The data of the one IPTC resource, empty when there is none; nothing when undecided.
std::optional<std::string_view> IptcResource(std::string_view resources)
{
    std::optional<std::string_view> iptc;
    std::size_t at = 0;
    while (at < resources.size()) {
        if (resources.size() - at < kShortestResource || resources.substr(at, 4) != kResourceSignature)
            return std::nullopt;
        const auto kind = BigEndian(resources.substr(at + 4, 2));
        const std::size_t nameLength = std::uint8_t(resources[at + 6]);
        if (nameLength > kLongestName) return std::nullopt;
        // The name, with its length byte, is padded to an even size.
        const auto sizeAt = at + 6 + ((nameLength + 2) & ~std::size_t(1));
        if (sizeAt + 4 > resources.size()) return std::nullopt;
        const std::size_t size = BigEndian(resources.substr(sizeAt, 4));
        const auto dataAt = sizeAt + 4;
        if (size > resources.size() - dataAt) return std::nullopt;
        if (kind == kIptcResource) {
            if (iptc) return std::nullopt;
            iptc = resources.substr(dataAt, size);
        }
        // The data too is padded to an even size.
        at = dataAt + size + (size & 1);
    }
    if (at != resources.size()) return std::nullopt;
    return iptc.value_or(std::string_view());
}

}  // namespace

bool Read(std::string_view resources, DescriptionFields& fields)
{
    const auto iptc = IptcResource(resources);
    if (!iptc) return false;
    std::optional<std::string> caption;
    std::optional<std::string> objectName;
    for (std::size_t at = 0; at < iptc->size();) {
        if ((*iptc)[at] != kDatasetMark) {
            // Zeros may pad the datasets; the library skips them, and anything else as well.
            if (iptc->find_first_not_of('\0', at) != iptc->npos) return false;
            break;
        }
        // The library reads no dataset that begins fewer than six bytes before the end.
        if (iptc->size() - at <= kDatasetHeader) return false;
        const auto record = std::uint8_t((*iptc)[at + 1]);
        const auto dataset = std::uint8_t((*iptc)[at + 2]);
        const auto size = BigEndian(iptc->substr(at + 3, 2));
        // Datasets of records other than the envelope and the application's, or of extended size.
        if (record < 1 || record > kApplicationRecord || size >= 0x8000) return false;
        if (size > iptc->size() - at - kDatasetHeader) return false;
        const auto data = iptc->substr(at + kDatasetHeader, size);
        if (record == kApplicationRecord && (dataset == kCaption || dataset == kObjectName)) {
            auto& field = dataset == kCaption ? caption : objectName;
            if (field) return false;
            field = std::string(data);
        }
        at += kDatasetHeader + size;
    }
    fields.iptcCaption = std::move(caption);
    fields.iptcObjectName = std::move(objectName);
    return true;
}

}  // namespace pictavelo::QuickIptc
