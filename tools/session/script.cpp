/*
 * Turns script text into Step values before any of them is taken. stepsOfLines picks out the lines
 * that hold a step, stepOfText parses one and adds its place and source, and parseLine chooses the
 * kind by the first word. The first bad line throws a ScriptError that leaves stepsOfLines, so a
 * caller gets the whole script or nothing. Only the form of a step is judged here: whether a
 * report, box or window of that name exists shows when the session takes the step.
 */
#include "script.h"

#include <QtCore/QRegularExpression>

namespace qmsession {

namespace {

struct Answers {
  base::Answer answer;
  const char* name;
};
// Read in both directions: answerNamed goes from name to value without regard to case, answerName
// from value to name. A value with no row here can be neither scripted nor printed.
constexpr Answers kAnswers[] = {
    {base::Answer::Ok, "OK"},         {base::Answer::Cancel, "Cancel"}, {base::Answer::Yes, "Yes"},
    {base::Answer::No, "No"},         {base::Answer::Retry, "Retry"},   {base::Answer::Abort, "Abort"},
    {base::Answer::Ignore, "Ignore"},
};

// The first word of the text and the rest, trimmed.
std::pair<QString, QString> firstWord(const QString& text) {
  // Any white space ends the word, so a tab serves as well as a space. The text must come in
  // trimmed, since a leading space would give an empty first word.
  const qsizetype space = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
  if (space < 0) return {text, QString()};
  return {text.left(space), text.mid(space).trimmed()};
}

Step makeStep(StepKind kind, const QString& target, const QString& text = QString(),
              base::Answer answer = base::Answer::Ok) {
  Step step;
  step.kind = kind;
  step.target = target;
  step.text = text;
  step.answer = answer;
  return step;
}

Step parseLine(const QString& line) {
  const auto [name, rest] = firstWord(line);
  const auto needs = [&rest, &name](const char* what) {
    if (rest.isEmpty())
      throw ScriptError(QStringLiteral("\"%1\" needs %2").arg(name, QString::fromLatin1(what)));
  };
  const auto bare = [&rest, &name] {
    if (!rest.isEmpty()) throw ScriptError(QStringLiteral("\"%1\" takes nothing after it").arg(name));
  };
  if (name == u"report") {
    needs("the report list's entry, e.g. \"report Federal 941\"");
    return makeStep(StepKind::Report, rest);
  }
  if (name == u"year") {
    needs("the tax year");
    return makeStep(StepKind::Year, rest);
  }
  if (name == u"quarter") {
    needs("1 to 4 or an entry of the quarter list");
    // Text that is no number passes as it is, and chooseQuarter looks it up in the list. "5" is
    // refused here, while the script is being read.
    bool number = false;
    const int n = rest.toInt(&number);
    if (number && (n < 1 || n > 4)) throw ScriptError(QStringLiteral("a quarter is 1 to 4"));
    return makeStep(StepKind::Quarter, rest);
  }
  if (name == u"from" || name == u"to") {
    needs("a date, e.g. 01/01/2025");
    return makeStep(name == u"from" ? StepKind::From : StepKind::To, rest);
  }
  if (name == u"press") {
    needs("a button's caption or name");
    return makeStep(StepKind::Press, rest);
  }
  // The main window's buttons by name: their captions change with the report chosen.
  const auto mainWindowButton = [](StepKind kind, const QString& button) {
    // The flag makes windowFor pass over a window chosen by a "window" step. A dialog open in
    // front still comes first.
    Step step = makeStep(kind, button);
    step.mainWindow = true;
    return step;
  };
  if (name == u"get-payroll-data") {
    bare();
    return mainWindowButton(StepKind::Press, QStringLiteral("Command3"));
  }
  if (name == u"view-details") {
    bare();
    return mainWindowButton(StepKind::Press, QStringLiteral("View Details"));
  }
  if (name == u"view-form") {
    bare();
    return mainWindowButton(StepKind::ViewForm, QStringLiteral("Command1"));
  }
  if (name == u"window") {
    needs("the name of a window shown beside the main window, or \"main\"");
    return makeStep(StepKind::Window, rest);
  }
  if (name == u"set") {
    needs("a box's name and the text to type, e.g. \"set Text1 12\"");
    // "set Text1 12 34" gives the box Text1 and the text "12 34". With "set Text1" the text is
    // empty, which empties the box.
    const auto [box, text] = firstWord(rest);
    return makeStep(StepKind::Set, box, text);
  }
  if (name == u"answer") {
    needs("a button (or Return, Esc) and part of the message's text, e.g. \"answer Yes Schedule B\"");
    const auto [button, part] = firstWord(rest);
    if (part.isEmpty())
      throw ScriptError(QStringLiteral("\"answer\" needs part of the message's text after the button"));
    // Tried before the button names, because answerNamed throws for Return and Esc. The step's
    // answer then keeps its default, and showMessage replaces it with the button the message names
    // for the key.
    for (const auto& [key, keyName] : {std::pair{Key::Return, "Return"}, std::pair{Key::Esc, "Esc"}}) {
      if (button.compare(QLatin1StringView(keyName), Qt::CaseInsensitive) != 0) continue;
      Step step = makeStep(StepKind::Answer, part);
      step.key = key;
      return step;
    }
    return makeStep(StepKind::Answer, part, QString(), answerNamed(button));
  }
  if (name == u"file") {
    needs("the path the file dialog returns");
    return makeStep(StepKind::File, rest);
  }
  throw ScriptError(QStringLiteral("unknown step \"%1\"").arg(name));
}

}  // namespace

base::Answer answerNamed(const QString& name) {
  for (const Answers& a : kAnswers) {
    if (name.compare(QLatin1StringView(a.name), Qt::CaseInsensitive) == 0) return a.answer;
  }
  throw ScriptError(
      QStringLiteral("\"%1\" is no button of a message (OK, Cancel, Yes, No, Retry, Abort, Ignore)")
          .arg(name));
}

QString answerName(base::Answer answer) {
  for (const Answers& a : kAnswers) {
    if (a.answer == answer) return QString::fromLatin1(a.name);
  }
  return QString();
}

Step stepOfText(const QString& text, const QString& where) {
  const QString line = text.trimmed();
  try {
    if (line.isEmpty()) throw ScriptError(QStringLiteral("an empty step"));
    Step step = parseLine(line);
    step.where = where;
    step.source = line;
    return step;
  } catch (const ScriptError& e) {
    throw ScriptError(where + QStringLiteral(": ") + QString::fromStdString(e.what()));
  }
}

std::vector<Step> stepsOfLines(const QStringList& lines, const QString& origin) {
  std::vector<Step> steps;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    // Only a "#" that begins the line makes a comment; further on it belongs to the step's text.
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // The number counts skipped lines too, so it matches the line in an editor.
    steps.push_back(stepOfText(line, origin + u':' + QString::number(i + 1)));
  }
  return steps;
}

}  // namespace qmsession
