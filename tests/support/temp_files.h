// Temporary directories and whole-file reads and writes for tests.
#ifndef DAZEZIR_TESTS_SUPPORT_TEMP_FILES_H
#define DAZEZIR_TESTS_SUPPORT_TEMP_FILES_H

#include <string>

// A fresh directory under the system's temporary folder, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return root; }
    // The path of a file inside the directory.
    std::string file(const std::string& name) const { return root + "/" + name; }
    // Writes content to the named file and returns its path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string root;
};

// The whole content of a file; fails the current test when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);

#endif
