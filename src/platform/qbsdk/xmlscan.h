#pragma once
// A fast pull scanner for the qbXML answers QuickBooks sends. A year's payroll detail report of a
// large company is close to a gigabyte of XML; Qt's general stream reader takes half a minute on
// it, this scanner a second or two. It works on the UTF-8 bytes in place and decodes a value only
// when asked.
//
// It accepts well-formed XML 1.0 documents without a document type: elements with attributes in
// either quote, text, character and the five predefined entity references, CDATA sections,
// comments and processing instructions (skipped). Anything else, an end tag that does not match,
// or text after the root element throws XmlScanError with the byte offset.

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::qbsdk {

class XmlScanError : public std::runtime_error {
 public:
  XmlScanError(const std::string& what, qsizetype offset)
      : std::runtime_error(what + " at byte " + std::to_string(offset)) {}
};

// Decodes entity references of a raw attribute value or text into UTF-8; throws XmlScanError for an
// unknown or malformed reference.
void appendDecoded(QByteArrayView raw, QByteArray& out);
QString decodedText(QByteArrayView raw);

// Whether two byte strings are equal. Names and tags are a few bytes long, and comparing them in
// line is quicker than a library call per tag.
inline bool sameBytes(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a.data()[i] != b.data()[i]) return false;
  }
  return true;
}

// A <ColData colID="digits" value="..."/> written exactly so: its raw column id, that id as a number
// when it has at most nine digits (else -1), and its raw value.
struct PlainColData {
  QByteArrayView colId;
  int number = -1;
  QByteArrayView value;
};
// The plain ColData after space at `at` of `data`, and where it ends; -1 when the text there is
// anything else.
qsizetype readPlainColData(QByteArrayView data, qsizetype at, PlainColData& cell);

class XmlScanner {
 public:
  enum Token { StartElement, EndElement, Text, EndOfDocument };

  explicit XmlScanner(QByteArrayView data);
  // Starts again on other data, keeping the room already set aside (a reader that comes back to
  // many short pieces of one text allocates nothing per piece).
  void restart(QByteArrayView data);

  Token next();
  Token token() const { return token_; }
  QByteArrayView name() const { return name_; }
  // Of the current start element: the raw (undecoded) value of an attribute.
  std::optional<QByteArrayView> attribute(QByteArrayView name) const;
  // Of the current text token: the raw text; cdata() when it came from a CDATA section.
  QByteArrayView text() const { return text_; }
  bool cdata() const { return cdata_; }
  qsizetype offset() const { return pos_; }
  // Where the last start tag read by next() begins (its "<"): a reader may come back to an element
  // with a scanner of its own on the text from there.
  qsizetype tagStart() const { return tagStart_; }

  // Conveniences in the manner of Qt's stream reader. At a start element:
  // the decoded text of the element (child elements are an error), positioned at its end;
  QString readElementText();
  // skips to the element's end.
  void skipCurrentElement();
  // Moves to the next child start element of the current element and returns true, or to the
  // current element's end and returns false. Text between elements is passed over.
  bool readNextStartElement();
  // For readers of long lists of empty elements such as <ColData colID="1" value="x"/>: when the
  // current element's next child (after space, if any) is an empty element, moves over it, leaving
  // its name() and attribute()s readable, and returns true; the token is then that element's end.
  // Otherwise returns false without moving on (name() and attribute() are then not to be used), and
  // the general reading goes on from there.
  bool readEmptyChild();
  // The commonest child of a report row, in the exact form QuickBooks writes it:
  // <ColData colID="digits" value="..."/> (space before it allowed). When the current element's next
  // child is written so, moves over it, gives its column id and raw value, and returns true (the
  // token is then that element's end); otherwise returns false without moving on, and the reading
  // goes on the general way. Spelled in any other way the same element is read by the general way.
  bool readPlainColData(PlainColData& cell);

  [[noreturn]] void fail(const char* what) const;

 private:
  void skipMisc();
  bool parseTag();
  void parseStartTag();
  void parseEndTag();
  QByteArrayView parseName();
  void skipSpace();

  QByteArrayView data_;
  qsizetype pos_ = 0;
  qsizetype tagStart_ = 0;
  Token token_ = EndOfDocument;
  QByteArrayView name_;
  QByteArrayView text_;
  bool cdata_ = false;
  bool pendingEnd_ = false;  // a self-closing element's end comes next
  bool started_ = false;
  std::vector<QByteArrayView> open_;
  struct Attr {
    QByteArrayView name;
    QByteArrayView value;
  };
  std::vector<Attr> attrs_;
};

}  // namespace platform::qbsdk
