// make_workdb <schema.sql> <output>...: builds each output database file from the schema.
// The build runs it to make the working-database templates of the program folder. Every output is
// written beside its final name and renamed over it, so a failed run never leaves a half-made
// template behind.

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cstdio>

namespace {

// Splits a script into statements at the semicolons that end them: not inside quotes, brackets or
// comments, and not inside the BEGIN ... END body of a trigger.
QStringList splitStatements(const QString& script) {
  QStringList statements;
  QString current;
  const qsizetype n = script.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = script[i];
    if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
      while (i < n && script[i] != u'\n') ++i;
      current += u'\n';
      continue;
    }
    if (c == u'\'' || c == u'"' || c == u'[') {
      const QChar close = c == u'[' ? QChar(u']') : c;
      current += c;
      for (++i; i < n; ++i) {
        current += script[i];
        if (script[i] == close) break;
      }
      continue;
    }
    current += c;
    if (c == u';') {
      const QString text = current.trimmed();
      const bool inTrigger = text.startsWith(u"CREATE TRIGGER", Qt::CaseInsensitive) &&
                             !text.endsWith(u"END;", Qt::CaseInsensitive);
      if (!inTrigger) {
        statements << text;
        current.clear();
      }
    }
  }
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

bool build(const QStringList& statements, const QString& output, QString& error) {
  const QString temporary = output + QStringLiteral(".part");
  QFile::remove(temporary);
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("out"));
    db.setDatabaseName(temporary);
    if (!db.open()) {
      error = db.lastError().text();
      ok = false;
    } else {
      QSqlQuery query(db);
      ok = query.exec(QStringLiteral("BEGIN"));
      for (const QString& statement : statements) {
        if (!ok) break;
        if (!query.exec(statement)) {
          error = query.lastError().text() + QStringLiteral("\n") + statement;
          ok = false;
        }
      }
      ok = ok && query.exec(QStringLiteral("COMMIT"));
      if (!ok && error.isEmpty()) error = query.lastError().text();
      query.finish();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("out"));
  if (ok) {
    QFile::remove(output);
    ok = QFile::rename(temporary, output);
    if (!ok) error = QStringLiteral("cannot replace ") + output;
  }
  if (!ok) QFile::remove(temporary);
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (args.size() < 3) {
    err << "usage: make_workdb <schema.sql> <output>...\n";
    return 2;
  }
  QFile schema(args[1]);
  if (!schema.open(QIODevice::ReadOnly | QIODevice::Text)) {
    err << "make_workdb: cannot read " << args[1] << "\n";
    return 1;
  }
  const QStringList statements = splitStatements(QString::fromUtf8(schema.readAll()));
  for (qsizetype i = 2; i < args.size(); ++i) {
    QString error;
    if (!build(statements, args[i], error)) {
      err << "make_workdb: " << args[i] << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
