#pragma once
// Whether a text is one JSON value, as a strict reader takes it (RFC 8259: UTF-8 text, escapes, numbers,
// nothing after the value), so tests can hold the program's lines to it without a JSON library.

#include <string>
#include <string_view>

namespace testing_support {

// Empty when `text` is valid JSON, else what is wrong and where.
std::string jsonFault(std::string_view text);

}  // namespace testing_support
