// Finding and loading the network module.
#include "shell/nettransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifndef CUBILON_NET_MODULE_DIR
#define CUBILON_NET_MODULE_DIR "."
#endif

namespace {

const char kModuleFile[] = "cubilon-net.so";

QString& ChosenDirectory() {
  static QString directory;
  return directory;
}

// The loaded module's entry; a module once loaded stays so.
CubilonNetEntry& LoadedEntry() {
  static CubilonNetEntry entry = nullptr;
  return entry;
}

// The module's entry, loaded on the first call; null with the reason when there is none. A
// failure is not kept: the next Host or Join looks again.
CubilonNetEntry Entry(QString* reason) {
  if (LoadedEntry() != nullptr) return LoadedEntry();
  QStringList missing;
  for (const QString& path : NetModuleCandidates()) {
    if (!QFileInfo(path).isFile()) {
      missing << path;
      continue;
    }
    QLibrary library(path);
    // Objects of the module may live until the program ends: it is never unloaded.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
      *reason = library.errorString();
      return nullptr;
    }
    LoadedEntry() = reinterpret_cast<CubilonNetEntry>(library.resolve(CUBILON_NET_ENTRY));
    if (LoadedEntry() == nullptr)
      //: Why the network game cannot start: %1 is the network module's file.
      *reason = QCoreApplication::translate("CNetGame", "%1 is not this version's network module")
                    .arg(path);
    return LoadedEntry();
  }
  //: Why the network game cannot start: %1 lists the places the module was looked for.
  *reason = QCoreApplication::translate("CNetGame", "the network module is not installed (%1)")
                .arg(missing.join(", "));
  return nullptr;
}

}  // namespace

QStringList NetModuleCandidates() {
  if (!ChosenDirectory().isEmpty()) return {QDir(ChosenDirectory()).filePath(kModuleFile)};
  const QDir program(QCoreApplication::applicationDirPath());
  return {QDir::cleanPath(program.filePath(QStringLiteral(CUBILON_NET_MODULE_DIR "/") + kModuleFile)),
          program.filePath(kModuleFile)};
}

void SetNetModuleDirectory(const QString& directory) {
  ChosenDirectory() = directory;
  LoadedEntry() = nullptr;
}

std::unique_ptr<CNetTransport> NewNetTransport(CNetTransport::Events events, QString* reason) {
  const CubilonNetEntry entry = Entry(reason);
  if (entry == nullptr) return nullptr;
  return std::unique_ptr<CNetTransport>(entry(&events));
}
