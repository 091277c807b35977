#pragma once
// Private-profile settings files: "[Section]" lines followed by "key=value" lines.
//
// Reading and writing follow the platform's profile functions:
//  * section and key names are matched without regard to letter case; the first matching section
//    and, in it, the first matching key count;
//  * a value is read without the blanks around it, and without one pair of matching quotes ("..."
//    or '...') around the whole of it;
//  * a missing file, section or key, and an empty value, give the default text (without its
//    trailing blanks, so the default " " gives "");
//  * at most bufferSize - 1 characters come back (the caller's buffer holds the terminator);
//  * writing one key creates the file and the section when they are missing, replaces the key's
//    line when the key exists (in the spelling the writer gives) or adds it at the end of the
//    section, and leaves every other line (other keys, sections, comments, blank lines) exactly as
//    it was, byte for byte.
// Files are read as UTF-8 when they are valid UTF-8 throughout, else as Windows-1252 (a file from
// another program in a Western code page). A UTF-8 byte-order mark at the start is not part of the
// first line, and stays on a rewrite. Lines end in CR LF, LF or a lone CR. A rewritten line uses
// the file's own encoding and line ending, a new file UTF-8 and CR LF.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform::ini {

QString readProfileString(const QString& file, const QString& section, const QString& key,
                          const QString& defaultValue, int bufferSize);

// A settings file read once, for many keys: reading it and each look-up take time in proportion to
// the file's size and the key's, so a start-up that reads every key stays quick whatever the file
// holds (one huge line, a million lines). Look-ups answer as readProfileString would.
class Profile {
 public:
  // A missing or unreadable file reads as an empty one.
  static Profile read(const QString& file);
  QString value(const QString& section, const QString& key, const QString& defaultValue,
                int bufferSize) const;
  // The keys of the section (its first of that name), case-folded ("altsidfl"), in no set order;
  // none for a section the file does not hold.
  QStringList keys(const QString& section) const;
  // From the file's bytes (the settings reader without the file).
  static Profile fromBytes(const QByteArray& data);

 private:
  // Of the first section of each name (case-folded): the value text of the first line of each key.
  QHash<QString, QHash<QString, QString>> sections_;
};

// Writes the whole file again through the checked writer: false when it cannot be written (a full
// disk, no right to write), with the file and the system's message in `error`; the file on the disk
// is then exactly as it was.
[[nodiscard]] bool writeProfileString(const QString& file, const QString& section, const QString& key,
                                      const QString& value, QString* error = nullptr);

}  // namespace platform::ini
