// The program's compiled translations, built into it (shell/embed_translations.cmake).
#pragma once

#include <cstddef>

// Data read only for some uses (a translation, the stored game tables) goes to a section of its
// own after the program's other constant data: the pages of what a run never reads are then
// never loaded, instead of coming in beside small constants every run reads.
#define CUBILON_RARELY_READ __attribute__((section("cubilon_rarely_read")))

struct EmbeddedTranslation {
  const char* language;  // "de", "pt_BR": the file's name less cubilon_ and .qm
  const unsigned char* data;
  std::size_t size;
};

// Every translation, in no particular order, then one with a null language.
extern const EmbeddedTranslation kEmbeddedTranslations[];
