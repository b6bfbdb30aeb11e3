// A validator with package exit codes (42 valid, 43 invalid) for the prober's tests. Valid: lines of
// non-negative integers without leading zeros, separated by single spaces, each ending in a line feed.
// Three inputs make it misbehave on purpose: a NUL byte aborts, a 0xFF byte exits with 7, and a leading
// UTF-8 byte-order mark makes it sleep far past any time limit.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static bool isCanonical(const std::string& text) {
    if (text.empty() || text[text.size() - 1] != '\n')
        return false;
    bool lineStart = true;
    for (std::string::size_type i = 0; i < text.size(); i++) {
        const char c = text[i];
        const bool tokenStart = lineStart || text[i - 1] == ' ';
        if (c >= '0' && c <= '9') {
            if (c == '0' && tokenStart && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
                return false;
        } else if (c != ' ' && c != '\n') {
            return false;
        } else if (tokenStart) {
            return false;
        }
        lineStart = c == '\n';
    }
    return true;
}

int main() {
    std::string text;
    for (int c = std::getchar(); c != EOF; c = std::getchar())
        text += static_cast<char>(c);
    if (text.find('\0') != std::string::npos)
        std::abort();
    if (text.find('\xff') != std::string::npos)
        return 7;
    if (text.compare(0, 3, "\xef\xbb\xbf") == 0)
        sleep(600);
    if (!isCanonical(text)) {
        std::fprintf(stderr, "the input is not canonical\n");
        return 43;
    }
    return 42;
}
