// tokens_nocase: the tokens checker with ASCII letters compared case-insensitively ("Yes" matches "YES");
// every other byte compares exactly. Built from tokens.cpp, which must sit next to this file.
//
// Usage: tokens_nocase <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#define TOKENS_IGNORE_CASE
#include "tokens.cpp"
