// The program's compiled translations, built into it (shell/embed_translations.cmake).
#pragma once

#include <cstddef>

#include "engine/rarely_read.h"

struct EmbeddedTranslation {
  const char* language;  // "de", "pt_BR": the file's name less cubilon_ and .qm
  const unsigned char* data;
  std::size_t size;
};

// Every translation, in no particular order, then one with a null language.
extern const EmbeddedTranslation kEmbeddedTranslations[];
