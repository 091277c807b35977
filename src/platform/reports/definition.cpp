#include "platform/reports/definition.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace platform::reports {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

bool plainName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9#_@][A-Za-z0-9#_@ \\-]*$"));
  return pattern.match(name).hasMatch();
}

// The template's pieces; a place's modifier other than "initial" is told through `fail`.
std::vector<Piece> templatePieces(const QString& text, const auto& fail) {
  static const QRegularExpression place(QStringLiteral("\\{([^{}]*)\\}"));
  std::vector<Piece> pieces;
  qsizetype from = 0;
  for (auto it = place.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    Piece piece{text.mid(from, m.capturedStart() - from), m.captured(1).trimmed()};
    if (const qsizetype colon = piece.field.indexOf(u':'); colon >= 0) {
      if (piece.field.mid(colon + 1).trimmed() != u"initial")
        fail(QStringLiteral("a place's only modifier is \":initial\""));
      piece.field = piece.field.left(colon).trimmed();
      piece.initial = true;
    }
    pieces.push_back(std::move(piece));
    from = m.capturedEnd();
  }
  pieces.push_back({text.mid(from), {}});
  return pieces;
}

std::vector<Term> parseTerms(const QString& text, const auto& fail) {
  std::vector<Term> terms;
  bool negative = false;
  QString name;
  auto flush = [&] {
    name = name.trimmed();
    if (name.isEmpty()) fail(QStringLiteral("an amount term is empty"));
    terms.push_back({name, negative});
    name.clear();
  };
  for (QChar c : text) {
    if (c == u'+' || c == u'-') {
      // A hyphen inside a name ("DE-6") stays part of it; only a sign with blanks around splits.
      if (!name.trimmed().isEmpty() && !name.endsWith(u' ')) {
        name += c;
        continue;
      }
      if (!name.trimmed().isEmpty()) flush();
      negative = c == u'-';
      continue;
    }
    name += c;
  }
  flush();
  return terms;
}

}  // namespace

QStringList Column::fields() const {
  QStringList names;
  if (kind == ColumnKind::Text) {
    for (const Piece& piece : pieces) {
      if (!piece.field.isEmpty()) names << piece.field;
    }
    return names;
  }
  for (const Term& term : terms) names << term.field;
  return names;
}

QString lineField(const QString& field, int line) {
  return QString(field).replace(u'@', QString::number(line));
}

QStringList Definition::fields() const {
  QStringList names;
  auto add = [&names](const QString& name) {
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names << name;
  };
  for (const Column& column : columns) {
    for (const QString& name : column.fields()) {
      if (linesPerPage == 0) add(name);
      for (int line = 1; line <= linesPerPage; ++line) add(lineField(name, line));
    }
  }
  for (const Column& footer : footers) {
    for (const QString& name : footer.fields()) add(name);
  }
  add(order);
  add(groupField);
  return names;
}

Definition parseDefinition(const QString& text, const QString& fileName) {
  Definition def;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    auto fail = [&](const QString& why) {
      throw Error(QStringLiteral("%1, line %2: %3").arg(fileName).arg(i + 1).arg(why));
    };
    QStringList parts = line.split(u'|');
    for (QString& part : parts) part = part.trimmed();
    const QString word = parts.takeFirst().toLower();
    auto one = [&]() -> QString {
      if (parts.size() != 1 || parts[0].isEmpty()) fail(word + QStringLiteral(" takes one value"));
      return parts[0];
    };
    auto name = [&](const QString& value) {
      if (!plainName(value)) fail(QStringLiteral("\"%1\" is not a field name").arg(value));
      return value;
    };
    if (word == u"title") {
      def.title = one();
    } else if (word == u"subtitle") {
      def.subtitle = one();
    } else if (word == u"paper") {
      const QString paper = one().toLower();
      if (paper != u"portrait" && paper != u"landscape")
        fail(QStringLiteral("paper is portrait or landscape"));
      def.landscape = paper == u"landscape";
    } else if (word == u"source") {
      def.source = name(one());
    } else if (word == u"order") {
      def.order = name(one());
    } else if (word == u"group") {
      if (parts.size() != 2) fail(QStringLiteral("group takes a field and a caption"));
      def.groupField = name(parts[0]);
      def.groupCaption = parts[1];
    } else if (word == u"summary") {
      def.summary = one().toLower() == u"yes";
    } else if (word == u"count") {
      def.countCaption = one();
    } else if (word == u"layout") {
      const QString layout = one().toLower();
      if (layout.startsWith(u"pages")) {
        bool ok = false;
        def.linesPerPage = layout.section(u' ', 1).trimmed().toInt(&ok);
        if (!ok || def.linesPerPage < 1 || def.linesPerPage > 100)
          fail(QStringLiteral("a pages layout gives its lines a page, 1 to 100"));
      } else if (layout != u"form" && layout != u"list") {
        fail(QStringLiteral("layout is list, form or pages"));
      }
      def.form = layout == u"form";
    } else if (word == u"column" || word == u"footer") {
      const bool footer = word == u"footer";
      // A footer has no width: its value stands under the last column.
      if (footer) parts.insert(2, QStringLiteral("1"));
      if (parts.size() < 4 || parts.size() > 5)
        fail(footer ? QStringLiteral("footer takes caption, value, kind")
                    : QStringLiteral("column takes caption, value, width, kind"));
      Column column;
      column.caption = parts[0];
      bool ok = false;
      column.widthInches = parts[2].toDouble(&ok);
      if (!ok || column.widthInches <= 0) fail(QStringLiteral("the width is a number of inches"));
      const QString kind = parts[3].section(u' ', 0, 0).toLower();
      column.pattern = parts[3].section(u' ', 1).trimmed();
      if (kind == u"text") {
        column.kind = ColumnKind::Text;
        if (!column.pattern.isEmpty() && column.pattern != u"ssn" && column.pattern != u"name")
          fail(QStringLiteral("a text column's patterns are \"ssn\" and \"name\""));
        column.textTemplate = parts[1].contains(u'{') ? parts[1] : u'{' + parts[1] + u'}';
        column.pieces = templatePieces(column.textTemplate, fail);
      } else if (kind == u"money" || kind == u"number" || kind == u"rate") {
        column.kind = kind == u"money"    ? ColumnKind::Money
                      : kind == u"number" ? ColumnKind::Number
                                          : ColumnKind::Rate;
        if (column.pattern.isEmpty()) fail(QStringLiteral("an amount column needs a display pattern"));
        column.terms = parseTerms(parts[1], fail);
      } else {
        fail(QStringLiteral("the kind is text, money, number or rate"));
      }
      for (const QString& field : column.fields()) name(field);
      if (footer) {
        if (parts.size() == 5) {
          if (parts[4].toLower() != u"last")
            fail(QStringLiteral("the last field of a footer may only be \"last\""));
          column.lastPageOnly = true;
        }
        def.footers.push_back(column);
        continue;
      }
      if (parts.size() == 5) {
        if (parts[4].toLower() != u"total") fail(QStringLiteral("the last field may only be \"total\""));
        if (column.kind == ColumnKind::Text) fail(QStringLiteral("a text column has no total"));
        column.total = true;
      }
      def.columns.push_back(column);
    } else {
      fail(QStringLiteral("unknown statement \"%1\"").arg(word));
    }
  }
  if (def.title.isEmpty()) throw Error(fileName + QStringLiteral(": no title"));
  if (def.source.isEmpty()) throw Error(fileName + QStringLiteral(": no source"));
  if (def.columns.empty()) throw Error(fileName + QStringLiteral(": no columns"));
  const auto lineFieldIn = [](const std::vector<Column>& columns) {
    return std::any_of(columns.cbegin(), columns.cend(),
                       [](const Column& c) { return c.fields().join(QString()).contains(u'@'); });
  };
  if (def.linesPerPage == 0 && (lineFieldIn(def.columns) || !def.footers.empty()))
    throw Error(fileName + QStringLiteral(": only a pages layout has line fields (\"@\") and footers"));
  if (lineFieldIn(def.footers)) throw Error(fileName + QStringLiteral(": a footer reads no line field"));
  if (def.linesPerPage > 0) {
    const bool totals =
        std::any_of(def.columns.cbegin(), def.columns.cend(), [](const Column& c) { return c.total; });
    if (totals || !def.groupField.isEmpty() || def.summary || !def.countCaption.isEmpty())
      throw Error(fileName + QStringLiteral(": a pages layout has no totals of its own, groups or count"));
  }
  if (def.form) {
    const bool totals =
        std::any_of(def.columns.cbegin(), def.columns.cend(), [](const Column& c) { return c.total; });
    if (totals || !def.groupField.isEmpty() || def.summary || !def.countCaption.isEmpty())
      throw Error(fileName + QStringLiteral(": a form has no totals, groups or count"));
  }
  return def;
}

Definition loadDefinition(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(QStringLiteral("The report file %1 cannot be read: %2").arg(path, file.errorString()));
  }
  return parseDefinition(QString::fromUtf8(file.readAll()), path);
}

}  // namespace platform::reports
