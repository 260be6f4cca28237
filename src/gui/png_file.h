// A picture as the bytes of a PNG file, written for speed: 8-bit RGB rows without filtering, through
// zlib's fastest level. A chart is mostly flat colour, which that level packs about as tightly as
// the usual settings do, in a fraction of their time.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace gui {

// Opaque: any alpha is dropped. None when the picture is empty or cannot be encoded.
std::vector<uint8_t> PngBytes(const QImage& picture);

}  // namespace gui
