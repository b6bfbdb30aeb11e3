// Patterns: construction from text, greedy matching without backtracking, and generation.
#include "random/pattern.h"

#include <algorithm>
#include <climits>

// A pattern text is read in units: a backslash with the character after it (that character, literally), a
// lone backslash at the very end (the character with code 0), or any other single character. Reading from
// the start, a unit begins exactly where the run of backslashes before it has even length, so a position
// reached by reading holds a command character exactly when it is not a backslash. The scans below all read
// unit by unit and rely on this instead of counting backslashes backwards at every position.

namespace {

[[noreturn]] void patternFailIllegal(const std::string& p) {
    __dazezir_fail("pattern: Illegal pattern (or part) \"" + p + "\"");
}

// The length of the reading unit at pos (pos < p.size()): 2 for an escape, 1 otherwise.
size_t patternUnitLength(const std::string& p, size_t pos) {
    return p[pos] == '\\' && pos + 1 < p.size() ? 2 : 1;
}

// Reads the unit at pos (pos < p.size()) and moves pos past it.
char patternReadChar(const std::string& p, size_t& pos) {
    if (p[pos] != '\\') {
        return p[pos++];
    }
    if (pos + 1 == p.size()) {
        pos++;
        return 0;
    }
    pos += 2;
    return p[pos - 1];
}

// Whether the command character c (not a backslash) is at pos, pos being where a reading unit begins.
bool patternCommandAt(const std::string& p, size_t pos, char c) {
    return pos < p.size() && p[pos] == c;
}

// The order of chars: ascending as signed bytes, whatever the signedness of char.
bool patternSignedLess(char a, char b) {
    return (signed char)a < (signed char)b;
}

// The byte whose signed value is value (-128..127); defined whether char is signed or not.
char patternByte(int value) {
    return static_cast<char>(value);
}

// The byte with the unsigned code (0..255).
char patternByteOfCode(int code) {
    return patternByte(code < 128 ? code : code - 256);
}

// The text without its command spaces; escaped spaces stay with their backslash.
std::string patternWithoutCommandSpaces(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = patternUnitLength(text, pos);
        if (length == 2 || text[pos] != ' ')
            result.append(text, pos, length);
        pos += length;
    }
    return result;
}

bool patternIsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a count as the decimal "%d" conversion does: leading blanks, an optional sign, then at least one
// digit; reading stops at the first non-digit. A value outside the signed 32-bit range is refused (false)
// rather than converted, so that a count never depends on the platform.
bool patternReadCount(const std::string& text, int& value) {
    size_t pos = 0;
    while (pos < text.size() && patternIsBlank(text[pos]))
        pos++;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        pos++;
    }
    if (pos == text.size() || text[pos] < '0' || text[pos] > '9')
        return false;
    // Once past 2^31 the value is out of range whatever follows; stop growing so that long digit runs
    // cannot overflow.
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; pos++)
        if (magnitude <= 2147483648LL)
            magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

// The value of v (within [-2^32, 2^32)) taken modulo 2^32 as a signed 32-bit number.
int patternWrap32(long long v) {
    long long low = v & 0xFFFFFFFFLL;
    if (low > 2147483647LL)
        low -= 4294967296LL;
    return int(low);
}

bool patternContains(const std::vector<char>& chars, char c) {
    return std::binary_search(chars.begin(), chars.end(), c, patternSignedLess);
}

bool patternMatchesFrom(const pattern& start, const std::string& s, size_t pos) {
    // The rest of a sequence and the inside of a group are single children: follow them in a loop, and
    // recurse only into alternatives.
    const pattern* node = &start;
    for (;;) {
        if (node->to > 0) {
            // Counting stops at `to`: the run is cut there anyway, and this keeps a chain of short counts
            // over a long run linear.
            const size_t limit = size_t(node->to);
            size_t count = 0;
            while (count < limit && pos + count < s.size() && patternContains(node->chars, s[pos + count]))
                count++;
            if ((long long)count < node->from)
                return false;
            pos += count;
        }
        if (node->children.empty())
            return pos == s.size();
        if (node->children.size() == 1) {
            node = &node->children[0];
            continue;
        }
        for (size_t i = 0; i < node->children.size(); i++)
            if (patternMatchesFrom(node->children[i], s, pos))
                return true;
        return false;
    }
}

} // namespace

pattern::pattern(std::string s) : sourceText(s), children(), chars(), from(0), to(0) {
    const std::string p = patternWithoutCommandSpaces(s);
    if (p.empty())
        patternFailIllegal(p);
    const size_t n = p.size();

    // Nesting and the top-level separators. Parentheses count even inside brackets.
    int depth = 0;
    size_t firstClose = std::string::npos;
    std::vector<size_t> separators;
    for (size_t pos = 0; pos < n; pos += patternUnitLength(p, pos)) {
        if (patternCommandAt(p, pos, '(')) {
            depth++;
        } else if (patternCommandAt(p, pos, ')')) {
            depth--;
            if (depth == 0 && firstClose == std::string::npos)
                firstClose = pos;
        } else {
            if (depth < 0)
                patternFailIllegal(p);
            if (depth == 0 && patternCommandAt(p, pos, '|'))
                separators.push_back(pos);
        }
    }
    if (depth != 0)
        patternFailIllegal(p);

    if (!separators.empty()) {
        size_t begin = 0;
        for (size_t i = 0; i <= separators.size(); i++) {
            const size_t end = i < separators.size() ? separators[i] : n;
            children.push_back(pattern(p.substr(begin, end - begin)));
            begin = end + 1;
        }
        return;
    }

    if (firstClose == n - 1 && patternCommandAt(p, 0, '(')) {
        children.push_back(pattern(p.substr(1, n - 2)));
        return;
    }

    size_t pos = 0;
    if (patternCommandAt(p, 0, '[')) {
        pos = 1;
        const bool negated = patternCommandAt(p, 1, '^');
        if (negated)
            pos = 2;
        // A separate flag rather than code 0 for "no pending character", so that a NUL byte in a set is kept.
        bool hasPrev = false;
        char prev = 0;
        while (pos < n && !patternCommandAt(p, pos, ']')) {
            if (hasPrev && patternCommandAt(p, pos, '-')) {
                pos++;
                if (pos == n - 1 || patternCommandAt(p, pos, ']')) {
                    chars.push_back(prev);
                    prev = '-';
                } else {
                    // A dash at the very end has nothing to range to: the set is unterminated.
                    if (pos == n)
                        patternFailIllegal(p);
                    const char last = patternReadChar(p, pos);
                    if (patternSignedLess(last, prev))
                        patternFailIllegal(p);
                    for (int c = (signed char)prev; c <= (signed char)last; c++)
                        chars.push_back(patternByte(c));
                    hasPrev = false;
                }
            } else {
                if (hasPrev)
                    chars.push_back(prev);
                prev = patternReadChar(p, pos);
                hasPrev = true;
            }
        }
        if (hasPrev)
            chars.push_back(prev);
        if (pos == n)
            patternFailIllegal(p);
        pos++;
        if (negated) {
            std::sort(chars.begin(), chars.end(), patternSignedLess);
            std::vector<char> complement;
            // Byte 0xFF is the end-of-input value of the readers, never a member of a negated set.
            for (int code = 0; code < 255; code++)
                if (!patternContains(chars, patternByteOfCode(code)))
                    complement.push_back(patternByteOfCode(code));
            chars.swap(complement);
        }
        std::sort(chars.begin(), chars.end(), patternSignedLess);
    } else {
        chars.push_back(patternReadChar(p, pos));
    }

    if (pos == n) {
        from = to = 1;
    } else if (patternCommandAt(p, pos, '{')) {
        pos++;
        std::vector<std::string> parts;
        std::string part;
        bool closed = false;
        while (pos < n) {
            if (patternCommandAt(p, pos, '}')) {
                pos++;
                closed = true;
                break;
            }
            if (patternCommandAt(p, pos, ',')) {
                pos++;
                parts.push_back(part);
                part.clear();
            } else {
                part += patternReadChar(p, pos);
            }
        }
        if (!closed)
            patternFailIllegal(p);
        // An empty last part is dropped: "{5,}" is exactly 5.
        if (!part.empty())
            parts.push_back(part);
        if (parts.empty() || parts.size() > 2)
            patternFailIllegal(p);
        int counts[2] = {0, 0};
        for (size_t i = 0; i < parts.size(); i++)
            if (parts[i].empty() || !patternReadCount(parts[i], counts[i]))
                patternFailIllegal(p);
        from = counts[0];
        to = parts.size() == 2 ? counts[1] : counts[0];
        if (to < from)
            patternFailIllegal(p);
    } else if (patternCommandAt(p, pos, '?')) {
        pos++;
        from = 0;
        to = 1;
    } else if (patternCommandAt(p, pos, '*')) {
        pos++;
        from = 0;
        to = INT_MAX;
    } else if (patternCommandAt(p, pos, '+')) {
        pos++;
        from = 1;
        to = INT_MAX;
    } else {
        from = to = 1;
    }

    if (pos < n)
        children.push_back(pattern(p.substr(pos)));
}

std::string pattern::src() const {
    return sourceText;
}

bool pattern::matches(const std::string& s) const {
    return patternMatchesFrom(*this, s, 0);
}

bool pattern::matches(const std::string& s, unsigned int pos) const {
    return patternMatchesFrom(*this, s, pos);
}

std::string pattern::next(random_t& rnd) const {
    std::string result;
    // Each node appends its own run before the chosen child's text, so following the chosen child in a
    // loop draws and appends in the same order as recursing would.
    const pattern* node = this;
    for (;;) {
        if (node->to == INT_MAX)
            __dazezir_fail("pattern::next(random_t& rnd): can't process character '*' for generation");
        if (node->to > 0) {
            // The count range is formed in 32 bits: a range too wide for int comes out non-positive and
            // the draw fails.
            const long long count =
                (long long)node->from + rnd.next(patternWrap32((long long)node->to - node->from + 1));
            for (long long i = 0; i < count; i++)
                result += node->chars[size_t(rnd.next(int(node->chars.size())))];
        }
        if (node->children.empty())
            return result;
        node = &node->children[size_t(rnd.next(int(node->children.size())))];
    }
}

bool __pattern_isCommandChar(const std::string& s, unsigned int pos, char value) {
    if (pos >= s.size() || s[pos] != value)
        return false;
    size_t backslashes = 0;
    while (backslashes < pos && s[pos - 1 - backslashes] == '\\')
        backslashes++;
    return backslashes % 2 == 0;
}
