#pragma once
// The entries of a zip file the program wrote, read back with libzip for the tests.

#include <gtest/gtest.h>
#include <zip.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>
#include <utility>

namespace statestest {

// The names and contents of a zip's entries; a failure when the file cannot be opened.
inline QList<std::pair<QString, QByteArray>> unzip(const QString& path) {
  QList<std::pair<QString, QByteArray>> entries;
  int error = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (!z) {
    ADD_FAILURE() << "cannot open " << path.toStdString();
    return entries;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    EXPECT_EQ(zip_fread(f, bytes.data(), st.size), static_cast<zip_int64_t>(st.size));
    zip_fclose(f);
    entries.append({QString::fromUtf8(st.name), bytes});
  }
  zip_close(z);
  return entries;
}

}  // namespace statestest
