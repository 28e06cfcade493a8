#include "imaging/DescriptionFields.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "imaging/CameraTexts.h"
#include "imaging/MetadataText.h"

namespace pictavelo {

namespace {

using Decode = std::function<std::string(std::string_view)>;

// A field as the photo stores it and how it turns into UTF-8.
using Candidate = std::pair<const std::optional<std::string>&, Decode>;

// The first field's text that is the photo's own: fields are decoded only until one is.
std::optional<std::string> FirstOwn(std::initializer_list<Candidate> candidates)
{
    for (const auto& [field, decode] : candidates) {
        if (!field) continue;
        auto text = decode(*field);
        if (!CameraTexts::Has(text)) return text;
    }
    return std::nullopt;
}

}  // namespace

PhotoDescription DescriptionFields::Chosen() const
{
    const Decode unstated = MetadataText::FromUnstated;
    const Decode utf16 = [](std::string_view bytes) { return MetadataText::FromUtf16(bytes, false); };
    const Decode userCommentText = [this](std::string_view bytes) {
        return MetadataText::FromUserComment(bytes, bigEndianExif);
    };
    return {.caption = FirstOwn({
                {xmpDescription, unstated},
                {iptcCaption, unstated},
                {imageDescription, unstated},
                {userComment, userCommentText},
                {xpComment, utf16},
                {jpegComment, unstated},
            }),
            .title = FirstOwn({
                {xmpTitle, unstated},
                {iptcObjectName, unstated},
                {xpTitle, utf16},
            })};
}

}  // namespace pictavelo
