#pragma once

#include <stdexcept>

namespace pictavelo {

// A photo no thumbnail can be made of. The text is the cause alone, short and plain; whoever
// reports it names the photo.
class PhotoNotDecodable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The photo needs more memory than all thumbnail makers together may use.
    static PhotoNotDecodable TooLarge() { return PhotoNotDecodable("Too large for the memory thumbnails may use"); }
};

}  // namespace pictavelo
