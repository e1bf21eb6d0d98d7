// A small PNG writer for looking at pictures: 8-bit RGB, uncompressed deflate, no dependencies.
#pragma once

#include <cstdint>

// Writes width x height pixels (0xFFRRGGBB, row by row; the top byte is ignored) to path.
// False when the size is not positive, the picture is too large for one image chunk, or the
// file cannot be written.
bool WritePng(const char* path, const std::uint32_t* pixels, int width, int height);
