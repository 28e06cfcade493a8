#pragma once

// The metadata library, made ready once for the whole program before its first use.
namespace pictavelo::Exiv2Library {

// Sets up its XMP parser, which is not safe to set up on two threads at once, and silences
// its warnings: a photo's odd metadata is no matter for the terminal. Any thread may call it.
void Prepare();

}  // namespace pictavelo::Exiv2Library
