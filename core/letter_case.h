#pragma once

namespace core {

// The other case of one character, by Unicode's simple case mappings, or the
// character itself when it has none (see core/make_case_table.cmake for the
// few mappings left out). A character keeps its case in Windows-1252, so
// Western text changes case as the system always changed it.
char32_t LowerCaseOf(char32_t character);
char32_t UpperCaseOf(char32_t character);

}  // namespace core
