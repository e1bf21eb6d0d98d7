// The section of data read only for some uses (a translation, a stored game table).
#pragma once

// Such data goes to a section of its own after the program's other constant data: the pages of
// what a run never reads are then never loaded, instead of coming in beside small constants
// every run reads.
#define CUBILON_RARELY_READ __attribute__((section("cubilon_rarely_read")))
