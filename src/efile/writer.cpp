#include "efile/writer.h"

#include "base/cutnotes.h"
#include "base/format.h"
#include "base/spelling.h"

#include <algorithm>

namespace efile {

namespace {

QString named(const Layout& layout, const Field& f) {
  return QStringLiteral("Record \"%1\", field \"%2\"")
      .arg(QString::fromLatin1(layout.record), QString::fromLatin1(f.name));
}

[[noreturn]] void refuse(const Layout& layout, const Field& f, const QString& why) {
  throw RecordError(named(layout, f) + QStringLiteral(": ") + why);
}

// A value the record cannot hold, in the words of each of the three ways it is told: by its record
// and field ("... is negative and the field has no sign"), by the dialog box it was typed in ("the
// file takes at most 7 characters there") and by the employee it belongs to ("is -0.01, and the file
// takes no negative amount there"). The writer's add() tells it by whichever the field and the
// record allow.
struct ValueRefusal {
  const Field* field;
  QString value;  // as the user knows it: the text typed or stored, the amount as shown
  bool isText;    // a text is told in quotes, an amount as it is
  QString fieldWhy;
  QString boxWhy;
  QString employeeWhy;
};

[[noreturn]] void refuseValue(const Field& f, const QString& value, const QString& fieldWhy,
                              const QString& boxWhy, const QString& employeeWhy) {
  throw ValueRefusal{&f,       value,  f.kind != Kind::Amount && f.kind != Kind::SignedAmount,
                     fieldWhy, boxWhy, employeeWhy};
}

// The refusal told where the user can act on it: by the caption of the dialog box the value was
// typed in ('The box "State ID" holds "0000603184": the file takes at most 7 characters there'), by
// the employee whose record it is, with what to do, else by its record and field.
RecordError toldRefusal(const Layout& layout, const ValueRefusal& r, const QString* employee) {
  const Field& f = *r.field;
  if (f.box) {
    return RecordError(
        QStringLiteral("The box \"%1\" holds \"%2\": %3").arg(QString::fromLatin1(f.box), r.value, r.boxWhy));
  }
  if (employee) {
    const QString value = r.isText ? u'"' + r.value + u'"' : r.value;
    return RecordError(QStringLiteral("%1's \"%2\" is %3, %4. Correct it in QuickBooks and press Get Payroll "
                                      "Data again (or change it in Edit Employee Details), then create the "
                                      "file again.")
                           .arg(*employee, QString::fromLatin1(f.name), value, r.employeeWhy));
  }
  return RecordError(named(layout, f) + QStringLiteral(": ") + r.fieldWhy);
}

std::int64_t cents(base::Currency amount) {
  // A half cent away from zero, as the amounts are shown.
  const std::int64_t raw = amount.raw();
  return raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
}

// What one record adds to the file's notes, kept apart until the whole record is sound.
struct Notes {
  QStringList respelled, shortened;
};

// A text field's value, and how a note quotes it (the text itself but for a whole name).
struct Given {
  QString text, typed;
};

Given givenOf(const Layout& layout, const Field& f, const Values& values) {
  if (f.kind == Kind::Literal) return {QString::fromLatin1(f.literal), QString::fromLatin1(f.literal)};
  const auto it = values.constFind(QString::fromLatin1(f.name));
  if (it == values.cend()) refuse(layout, f, QStringLiteral("no value was given"));
  if (const QString* text = std::get_if<QString>(&*it)) return {*text, *text};
  const WholeName* name = std::get_if<WholeName>(&*it);
  if (!name || f.kind != Kind::Alpha)
    refuse(layout, f, QStringLiteral("an amount was given for a text field"));
  return {name->text(), name->typed()};
}

QString textOf(const Layout& layout, const Field& f, const Values& values) {
  const Given given = givenOf(layout, f, values);
  if (given.text != given.typed) refuse(layout, f, QStringLiteral("a name was given for a field of digits"));
  return given.text;
}

QString alpha(const Layout& layout, const Field& f, const Values& values, Notes& notes) {
  // A line break or tab would move every field after it, or split a delimited line.
  const Given value = givenOf(layout, f, values);
  const QString given = base::blankedControls(value.text), typed = base::blankedControls(value.typed);
  // Spelt whole before it is upper-cased or cut: "王" is "WANG", not "wang" in a record of capitals.
  // A field the agency cuts holds words a person typed, a name or an address, which hold no quote.
  QString text =
      f.fit == Fit::Cut ? base::plainWords(given) : base::plainSpelling(given, base::Charset::Ascii);
  const bool respelt = base::respelt(given, text);
  if (f.upper) text = text.toUpper();
  // The blanks a builder joined parts of a name with are no part of what is told.
  if (respelt) notes.respelled << base::writtenAsNote(typed.trimmed(), text.trimmed());
  if (text.size() > f.length) {
    if (f.fit == Fit::Refuse) {
      refuseValue(f, typed,
                  QStringLiteral("\"%1\" is longer than its %2 characters").arg(typed).arg(f.length),
                  QStringLiteral("the file takes at most %1 characters there").arg(f.length),
                  QStringLiteral("longer than the %1 characters the file takes there").arg(f.length));
    }
    const QString full = text;
    text = base::cutAtWord(full, f.length);
    notes.shortened << base::cutNote(typed, full, text);
  }
  return layout.form == Form::Fixed ? text.leftJustified(f.length, u' ') : text;
}

QString numeric(const Layout& layout, const Field& f, const Values& values) {
  const QString text = textOf(layout, f, values);
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') {
      refuseValue(f, text, QStringLiteral("\"%1\" is not all digits").arg(text),
                  QStringLiteral("the file takes only digits there"),
                  QStringLiteral("and the file takes only digits there"));
    }
  }
  if (text.size() > f.length) {
    refuseValue(f, text, QStringLiteral("\"%1\" has more than its %2 digits").arg(text).arg(f.length),
                QStringLiteral("the file takes at most %1 digits there").arg(f.length),
                QStringLiteral("more than the %1 digits the file takes there").arg(f.length));
  }
  return layout.form == Form::Fixed ? text.rightJustified(f.length, u'0') : text;
}

QString amount(const Layout& layout, const Field& f, const Values& values) {
  const auto it = values.constFind(QString::fromLatin1(f.name));
  if (it == values.cend()) refuse(layout, f, QStringLiteral("no value was given"));
  const base::Currency* given = std::get_if<base::Currency>(&*it);
  if (!given) refuse(layout, f, QStringLiteral("a text was given for an amount field"));
  const std::int64_t c = cents(*given);
  const QString shown = base::formatPattern(*given, QStringLiteral("0.00"));
  if (c < 0 && f.kind == Kind::Amount) {
    refuseValue(f, shown, QStringLiteral("the amount %1 is negative and the field has no sign").arg(shown),
                QStringLiteral("the file takes no negative amount there"),
                QStringLiteral("and the file takes no negative amount there"));
  }
  const std::int64_t size = c < 0 ? -c : c;
  QString digits;
  if (layout.form == Form::Fixed) {
    digits = QString::number(size).rightJustified(c < 0 ? f.length - 1 : f.length, u'0');
  } else {
    digits = QString::number(size / 100) + u'.' + QString::number(size % 100).rightJustified(2, u'0');
  }
  const QString text = c < 0 ? u'-' + digits : digits;
  if (text.size() > f.length) {
    refuseValue(f, shown,
                QStringLiteral("the amount %1 does not fit its %2 positions").arg(shown).arg(f.length),
                QStringLiteral("the file has only %1 positions there").arg(f.length),
                QStringLiteral("more than the file's %1 positions there can hold").arg(f.length));
  }
  return text;
}

QString quotedIfNeeded(const QString& text) {
  const bool plain = std::none_of(text.begin(), text.end(),
                                  [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
  if (plain) return text;
  return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Adds each note not yet in `list`; `seen` holds the notes of every list, each after its `tag`.
void addOnce(QStringList& list, const QStringList& notes, QSet<QString>& seen, QChar tag) {
  for (const QString& n : notes) {
    const QString key = tag + n;
    if (seen.contains(key)) continue;
    seen.insert(key);
    list << n;
  }
}

}  // namespace

QString fileInitial(const QString& name) { return base::initialOf(name, base::Charset::Ascii); }

namespace {

QString joinedName(const WholeName& name, const QString& middle) {
  const QStringList ordered = name.order == WholeName::Order::FirstMiddleLast
                                  ? QStringList{name.first, middle, name.last}
                                  : QStringList{name.last, name.first, middle};
  QStringList there;
  for (const QString& part : ordered) {
    if (!part.trimmed().isEmpty()) there << part.trimmed();
  }
  return there.join(u' ');
}

}  // namespace

QString WholeName::text() const { return joinedName(*this, fileInitial(middle)); }

QString WholeName::typed() const { return joinedName(*this, middle); }

void FileWriter::add(const Layout& layout, const Values& values, End end) {
  addRecord(layout, values, end, nullptr);
}

void FileWriter::addFor(const QString& employee, const Layout& layout, const Values& values, End end) {
  addRecord(layout, values, end, &employee);
}

void FileWriter::addRecord(const Layout& layout, const Values& values, End end, const QString* employee) {
  try {
    addChecked(layout, values, end);
  } catch (const ValueRefusal& r) {
    throw toldRefusal(layout, r, employee);
  }
}

void FileWriter::addChecked(const Layout& layout, const Values& values, End end) {
  Notes notes;
  QStringList parts;
  int reached = 0;  // fixed: the characters written so far; delimited: the fields
  for (const Field& f : layout.fields) {
    // A table listed out of order would otherwise put each value where another belongs.
    const int due = layout.form == Form::Fixed ? reached + 1 : static_cast<int>(parts.size()) + 1;
    if (f.start != due) {
      refuse(layout, f, QStringLiteral("its table places it at %1 where %2 is next").arg(f.start).arg(due));
    }
    QString text;
    switch (f.kind) {
      case Kind::Alpha:
      case Kind::Literal:
        text = alpha(layout, f, values, notes);
        break;
      case Kind::Numeric:
        text = numeric(layout, f, values);
        break;
      case Kind::Amount:
      case Kind::SignedAmount:
        text = amount(layout, f, values);
        break;
      case Kind::Filler:
        text = layout.form == Form::Fixed ? QString(f.length, u' ') : QString();
        break;
    }
    reached += static_cast<int>(text.size());
    parts << (layout.form == Form::Delimited ? quotedIfNeeded(text) : text);
  }
  const QString record = parts.join(layout.form == Form::Delimited ? QStringLiteral(",") : QString());
  if (layout.form == Form::Fixed && record.size() != layout.length) {
    throw RecordError(QStringLiteral("Record \"%1\" is %2 characters long where %3 are due")
                          .arg(QString::fromLatin1(layout.record))
                          .arg(record.size())
                          .arg(layout.length));
  }
  bytes_ += record.toLatin1();
  if (end == End::Line) bytes_ += lineEnd_;
  ++records_;
  addOnce(respelled_, notes.respelled, noted_, u'r');
  addOnce(shortened_, notes.shortened, noted_, u's');
}

bool FileWriter::write(const QString& path, base::FileMode mode, QString* error) const {
  return base::writeWholeFile(path, bytes_, mode, error);
}

}  // namespace efile
