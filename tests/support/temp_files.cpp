// Temporary directories and whole-file reads and writes for tests.
#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    // mkdtemp replaces the trailing XXXXXX of the buffer in place and creates the directory, so
    // the pattern must be a writable string ending in those six characters.
    std::string pattern = (std::filesystem::temp_directory_path() / "dazezir-test-XXXXXX").string();
    // A failure marks the test failed without stopping it, and root then holds the unreplaced
    // pattern.
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary directory";
    root = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports problems through ignored instead of throwing, so the
    // destructor cannot throw.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
    writeFile(file(name), content);
    return file(name);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return "";
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    // One check after the write covers both a failed open and a failed write.
    if (!out)
        ADD_FAILURE() << "cannot write " << path;
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}
