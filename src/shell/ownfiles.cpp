#include "shell/ownfiles.h"

#include "shell/settings.h"
#include "shell/workfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace shell {

namespace {

// A link to a link to ... stops somewhere: as many hops as the system itself follows.
constexpr int kMostLinks = 40;

QString canonicalFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

bool inside(const QString& path, const QString& folder) {
  return !folder.isEmpty() && path.startsWith(folder + u'/');
}

}  // namespace

QString resolvedOutputPath(const QString& path) {
  QFileInfo info(path);
  for (int hops = 0; info.isSymLink() && hops < kMostLinks; ++hops) info = QFileInfo(info.symLinkTarget());
  return QDir(canonicalFolder(info.absolutePath())).filePath(info.fileName());
}

std::optional<QString> ownFileRefusal(const QString& chosenPath, const QStringList& workFolderNames) {
  const QString target = resolvedOutputPath(chosenPath);
  const auto refusal = [&chosenPath] {
    return QStringLiteral("\"%1\" is one of the program's own files. Please choose another name.")
        .arg(QFileInfo(chosenPath).fileName());
  };
  if (!AppFolder.isEmpty() && inside(target, canonicalFolder(AppFolder))) return refusal();
  if (!IniFile.isEmpty() && target == resolvedOutputPath(IniFile)) return refusal();
  if (WorkDir.isEmpty()) return std::nullopt;
  const QString workFolder = canonicalFolder(WorkDir);
  if (QFileInfo(target).absolutePath() != workFolder) return std::nullopt;
  const QString name = QFileInfo(target).fileName();
  const std::optional<WorkFileRule> rule = workFileRule(name);
  if (rule == WorkFileRule::MadeAtStart || rule == WorkFileRule::Settings || rule == WorkFileRule::Lock ||
      rule == WorkFileRule::Id)
    return refusal();
  for (const QString& ownName : workFolderNames) {
    if (name.compare(ownName, Qt::CaseInsensitive) == 0) return refusal();
  }
  return std::nullopt;
}

}  // namespace shell
