#pragma once
// RowDeflate: a zlib stream of image rows for PNG files, made in one quick pass. Each position
// takes the longer of two matches, the pixel before (runs of one colour) and the row above (what
// repeats downwards), else a literal, in one block of deflate's fixed codes: far quicker than a
// search for matches, and a frame's flat areas and repeated rows still shrink well.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The stream of the bytes (rows of row_bytes each, pixels of pixel_bytes) appended to out.
void RowDeflate(const uint8_t* data, size_t size, size_t pixel_bytes, size_t row_bytes, std::vector<uint8_t>& out);

}  // namespace eng
