// The xlsx reader past the zip: the fuzzer's bytes are the workbook's XML parts, put into a valid
// zip in memory, so every input reaches the XML readers (random bytes rarely form a zip).
//
// The input is split at lines "--part--" into, in order, xl/workbook.xml,
// xl/_rels/workbook.xml.rels, xl/sharedStrings.xml and xl/worksheets/sheet1.xml; a part the
// input does not reach is left out of the zip, as a damaged workbook leaves it out.
#include "fuzz_support.h"
#include "workbook_check.h"

#include <zip.h>

#include <array>

namespace {

constexpr std::array<const char*, 4> kParts = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                               "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};

// A zip holding the parts, stored uncompressed (the reader's inflating is not what is searched).
QByteArray zipOf(const QList<QByteArray>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) std::abort();
  zip_source_keep(buffer);  // kept past zip_close, to be read back
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) std::abort();
  for (qsizetype i = 0; i < parts.size() && i < qsizetype(kParts.size()); ++i) {
    zip_source_t* part = zip_source_buffer(archive, parts[i].constData(), zip_uint64_t(parts[i].size()), 0);
    const zip_int64_t index =
        part ? zip_file_add(archive, kParts[std::size_t(i)], part, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) std::abort();
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) std::abort();
  QByteArray bytes;
  if (zip_source_open(buffer) == 0) {
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(qsizetype(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    if (zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size())) != bytes.size()) std::abort();
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QList<QByteArray> parts;
  const QByteArray input = fuzz::bytesOf(data, size);
  const QByteArrayView separator("\n--part--\n");
  for (qsizetype start = 0;;) {
    const qsizetype end = input.indexOf(separator, start);
    parts.append(input.mid(start, end < 0 ? -1 : end - start));
    if (end < 0) break;
    start = end + separator.size();
  }
  fuzz::readWorkbook(zipOf(parts));
  return 0;
}
