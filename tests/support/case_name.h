#pragma once
// Readable names for table-driven cases: "3_minus_1_234_56" instead of a byte dump. gtest accepts
// only letters, digits and "_", so everything else becomes "_" (and "-" becomes "minus").

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test {

inline std::string caseName(std::size_t index, const std::string& text) {
  std::string out = std::to_string(index) + "_";
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      out += c;
    } else if (c == '-') {
      out += "minus";
    } else if (out.back() != '_') {
      out += '_';
    }
  }
  return out;
}

// For INSTANTIATE_TEST_SUITE_P over structs whose first member is a C string naming the case.
struct NameByFirstField {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return caseName(info.index, info.param.text);
  }
};

}  // namespace test
