// The fuzz build has no PDF kit (clang cannot compile qpdf's headers as C++20), yet the wage-file
// writers' objects also hold the dialogs that fill PDF forms (the transmittals). In its place every
// operation fails with the reason, as the kit's own failures do; the fuzz runs never reach them.

#include "platform/pdfkit/pdfkit.h"

namespace platform::pdfkit {

struct PdfKit::Document {};
struct PdfKit::Merge {};

namespace {
const QString kAbsent = QStringLiteral("The fuzz build has no PDF kit.");
}

PdfKit::PdfKit() = default;
PdfKit::~PdfKit() = default;
bool PdfKit::LoadFromFile(const QString&) { return fail(kAbsent); }
bool PdfKit::SaveToFile(const QString&) { return fail(kAbsent); }
bool PdfKit::HasFormField(const QString&) const { return false; }
int PdfKit::FormFieldCount() const { return 0; }
QString PdfKit::GetFormFieldTitle(int) const { return {}; }
bool PdfKit::SetFormFieldTitle(int, const QString&) { return fail(kAbsent); }
bool PdfKit::AppendToEveryTitle(const QString&) { return fail(kAbsent); }
bool PdfKit::SetFormFieldValueByTitle(const QString&, const QString&) { return fail(kAbsent); }
PdfKit::BoxFit PdfKit::FitText(const QString&, const QString& value) {
  BoxFit fit;
  fit.text = value;
  return fit;
}
QString PdfKit::FieldCaption(const QString& title) const { return title; }
int PdfKit::FieldPage(const QString&) const { return 0; }
int PdfKit::PageCount() const { return 0; }
bool PdfKit::DeletePages(int, int) { return fail(kAbsent); }
void PdfKit::ClearFileList(const QString& listName) { lists_.remove(listName); }
void PdfKit::AddToFileList(const QString& listName, const QString& path) { lists_[listName].append(path); }
bool PdfKit::MergeFileList(const QString&, const QString&) { return fail(kAbsent); }
bool PdfKit::StartMerge(const QString&) { return fail(kAbsent); }
bool PdfKit::AddToMerge() { return fail(kAbsent); }
bool PdfKit::FinishMerge() { return fail(kAbsent); }
QString PdfKit::lastError() const { return lastError_; }
bool PdfKit::fail(const QString& message) {
  lastError_ = message;
  return false;
}

}  // namespace platform::pdfkit
