#pragma once
// Reading a form's field tree as the PDF kit and its merge writer both need it: titles as text,
// which nodes group fields, and the top of a widget's tree. Internal to the kit.

#include <qpdf/QPDFObjectHandle.hh>

#include <QtCore/QString>
#include <string>

namespace platform::pdfkit {

// Field trees deeper than this are damaged or malicious; qpdf stops at a similar depth.
constexpr int kMaxDepth = 32;

inline std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
inline QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A node's own title (/T); the empty text when it has none.
inline QString partialTitle(QPDFObjectHandle node) {
  QPDFObjectHandle t = node.getKey("/T");
  return t.isString() ? fromUtf8(t.getUTF8Value()) : QString();
}

// A node of the field tree that has fields (not only widgets) below it.
inline bool isParentField(QPDFObjectHandle node) {
  QPDFObjectHandle kids = node.getKey("/Kids");
  if (!kids.isArray()) return false;
  for (auto kid : kids.getArrayAsVector()) {
    if (kid.isDictionary() && kid.hasKey("/T")) return true;
  }
  return false;
}

inline QPDFObjectHandle topOfFieldTree(QPDFObjectHandle node) {
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    QPDFObjectHandle parent = node.getKey("/Parent");
    if (!parent.isDictionary()) break;
    node = parent;
  }
  return node;
}

}  // namespace platform::pdfkit
