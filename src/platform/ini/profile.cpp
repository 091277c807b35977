#include "platform/ini/profile.h"

#include "base/ansi.h"
#include "base/savefile.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringDecoder>

#include <optional>

namespace platform::ini {

namespace {

struct Line {
  QByteArray bytes;  // without the line ending
  QString text;      // decoded
};

struct ProfileFile {
  QList<Line> lines;
  bool utf8 = true;
  QByteArray newline = "\r\n";
  bool endsWithNewline = true;
};

// Whether the bytes are UTF-8 throughout; a sequence cut off at the end is not.
bool isUtf8(QByteArrayView data) {
  QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = probe.decode(data);  // decoding happens on conversion to QString
  return !probe.hasError();
}

// Lines end in CR LF, LF or a lone CR (files from older Macintosh programs).
qsizetype lineBreakAt(const QByteArray& data, qsizetype from) {
  for (qsizetype i = from; i < data.size(); ++i) {
    if (data[i] == '\n' || data[i] == '\r') return i;
  }
  return -1;
}

ProfileFile parse(const QByteArray& data) {
  ProfileFile profile;
  // A byte-order mark is not part of the first line's text; it stays in its bytes, so a rewrite
  // keeps it.
  const QByteArrayView bom("\xEF\xBB\xBF");
  const qsizetype textStart = data.startsWith(bom) ? bom.size() : 0;
  profile.utf8 = isUtf8(QByteArrayView(data).sliced(textStart));
  if (const qsizetype firstBreak = lineBreakAt(data, 0); firstBreak >= 0) {
    if (data[firstBreak] == '\n')
      profile.newline = "\n";
    else
      profile.newline = firstBreak + 1 < data.size() && data[firstBreak + 1] == '\n' ? "\r\n" : "\r";
  }
  profile.endsWithNewline = data.isEmpty() || data.endsWith('\n') || data.endsWith('\r');

  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype end = lineBreakAt(data, start);
    if (end < 0) end = data.size();
    const QByteArray bytes = data.mid(start, end - start);
    const QByteArrayView textBytes = QByteArrayView(bytes).sliced(start == 0 ? textStart : 0);
    const QString text = profile.utf8 ? QString::fromUtf8(textBytes) : base::fromAnsi(textBytes);
    profile.lines.append({bytes, text});
    start = end + 1;
    if (end < data.size() && data[end] == '\r' && start < data.size() && data[start] == '\n') ++start;
  }
  return profile;
}

std::optional<ProfileFile> load(const QString& path) {
  // A settings file of the work folder is read from the folder checked at the start only.
  const std::optional<QString> readable = base::readablePath(path);
  if (!readable) return std::nullopt;
  QFile file(*readable);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parse(file.readAll());
}

// "[Name]" with blanks allowed around the name; nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(u'[')) return std::nullopt;
  const qsizetype close = t.indexOf(u']');
  if (close < 0) return std::nullopt;
  return t.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line; nothing for a line without "=".
std::optional<QString> keyName(const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return line.left(eq).trimmed();
}

struct Found {
  qsizetype sectionLine = -1;    // the "[section]" line
  qsizetype lastEntryLine = -1;  // the last non-blank line of the section
  qsizetype keyLine = -1;
};

Found find(const ProfileFile& profile, const QString& section, const QString& key) {
  Found found;
  bool inSection = false;
  for (qsizetype i = 0; i < profile.lines.size(); ++i) {
    const QString& text = profile.lines[i].text;
    if (auto name = sectionName(text)) {
      if (inSection) break;  // only the first matching section counts
      if (name->compare(section, Qt::CaseInsensitive) == 0) {
        inSection = true;
        found.sectionLine = i;
        found.lastEntryLine = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (!text.trimmed().isEmpty()) found.lastEntryLine = i;
    if (found.keyLine < 0) {
      if (auto name = keyName(text); name && name->compare(key, Qt::CaseInsensitive) == 0) {
        found.keyLine = i;
      }
    }
  }
  return found;
}

QString cutToBuffer(const QString& value, int bufferSize) {
  return bufferSize <= 0 ? QString() : value.left(bufferSize - 1);
}

}  // namespace

QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, int bufferSize) {
  return Profile::read(file).value(section, key, defaultValue, bufferSize);
}

Profile Profile::read(const QString& file) {
  const std::optional<QString> readable = base::readablePath(file);
  if (!readable) return Profile();
  QFile in(*readable);
  if (!in.open(QIODevice::ReadOnly)) return Profile();
  return fromBytes(in.readAll());
}

Profile Profile::fromBytes(const QByteArray& data) {
  Profile out;
  const ProfileFile profile = parse(data);
  QSet<QString> seen;  // only the first section of a name counts
  QHash<QString, QString>* current = nullptr;
  for (const Line& line : profile.lines) {
    if (auto name = sectionName(line.text)) {
      const QString folded = name->toCaseFolded();
      current = seen.contains(folded) ? nullptr : &out.sections_[folded];
      seen.insert(folded);
      continue;
    }
    if (!current) continue;
    const qsizetype eq = line.text.indexOf(u'=');
    if (eq < 0) continue;
    const QString key = QStringView(line.text).left(eq).trimmed().toString().toCaseFolded();
    if (!current->contains(key)) current->insert(key, line.text.mid(eq + 1));
  }
  return out;
}

QString Profile::value(const QString& section, const QString& key, const QString& defaultValue,
                       int bufferSize) const {
  QString fallback = defaultValue;
  while (fallback.endsWith(u' ')) fallback.chop(1);
  fallback = cutToBuffer(fallback, bufferSize);

  const auto inSection = sections_.constFind(section.toCaseFolded());
  if (inSection == sections_.cend()) return fallback;
  const auto found = inSection->constFind(key.toCaseFolded());
  if (found == inSection->cend()) return fallback;
  QString value = found->trimmed();
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    value = value.mid(1, value.size() - 2);
  }
  if (value.isEmpty()) return fallback;
  return cutToBuffer(value, bufferSize);
}

QStringList Profile::keys(const QString& section) const {
  const auto inSection = sections_.constFind(section.toCaseFolded());
  return inSection == sections_.cend() ? QStringList()
                                       : QStringList(inSection->keyBegin(), inSection->keyEnd());
}

bool writeProfileString(const QString& file, const QString& section, const QString& key, const QString& value,
                        QString* error) {
  ProfileFile profile = load(file).value_or(ProfileFile{});
  if (!QFile::exists(file)) profile.utf8 = true;
  auto encode = [&](const QString& text) { return profile.utf8 ? text.toUtf8() : base::toAnsi(text); };
  const QString entry = key + u'=' + value;
  const Line newLine{encode(entry), entry};

  const Found found = find(profile, section, key);
  if (found.keyLine >= 0) {
    profile.lines[found.keyLine] = newLine;
  } else if (found.sectionLine >= 0) {
    profile.lines.insert(found.lastEntryLine + 1, newLine);
  } else {
    const QString header = u'[' + section + u']';
    profile.lines.append({encode(header), header});
    profile.lines.append(newLine);
    profile.endsWithNewline = true;
  }

  QByteArray data;
  for (qsizetype i = 0; i < profile.lines.size(); ++i) {
    data += profile.lines[i].bytes;
    if (i + 1 < profile.lines.size() || profile.endsWithNewline) data += profile.newline;
  }
  // The settings name the preparer's number and the program that shows the returns: the user's
  // alone, whatever the umask (a settings file others could change is not read at the start).
  return base::writeWholeFile(file, data, base::FileMode::OwnerOnly, error);
}

}  // namespace platform::ini
