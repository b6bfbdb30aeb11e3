// Patterns: construction from text, greedy matching without backtracking, and generation.
#include "random/pattern.h"

#include <algorithm>
#include <climits>
#include <new>

#include "text/text_helpers.h"

namespace dazezir {

// A pattern text is read in units: a backslash with the character after it (that character, literally), a
// lone backslash at the very end (the character with code 0), or any other single character. Reading from
// the start, a unit begins exactly where the run of backslashes before it has even length, so a position
// reached by reading holds a command character exactly when it is not a backslash. The scans below all read
// unit by unit and rely on this instead of counting backslashes backwards at every position.

namespace {

[[noreturn]] DAZEZIR_INLINE void patternFailIllegal(const std::string& p) {
    __dazezir_fail("pattern: Illegal pattern (or part) \"" + p + "\"");
}

// A pattern is jury text: running out of memory for it is a failure, reported once what was held for it is
// released (the caller's frames are unwound by then).
[[noreturn]] DAZEZIR_INLINE void patternFailOutOfMemory(const char* operation, const std::string& p) {
    __dazezir_fail(std::string(operation) + ": not enough memory for the pattern \"" + __dazezir_part(p) +
                   "\"");
}

// The length of the reading unit at pos (pos < end), in a text that ends at end: 2 for an escape, 1
// otherwise.
DAZEZIR_INLINE size_t patternUnitLength(const std::string& p, size_t pos, size_t end) {
    return p[pos] == '\\' && pos + 1 < end ? 2 : 1;
}

// Reads the unit at pos (pos < end) and moves pos past it.
DAZEZIR_INLINE char patternReadChar(const std::string& p, size_t& pos, size_t end) {
    if (p[pos] != '\\') {
        return p[pos++];
    }
    if (pos + 1 == end) {
        pos++;
        return 0;
    }
    pos += 2;
    return p[pos - 1];
}

// Whether the command character c (not a backslash) is at pos, pos being where a reading unit begins.
DAZEZIR_INLINE bool patternCommandAt(const std::string& p, size_t pos, size_t end, char c) {
    return pos < end && p[pos] == c;
}

// The order of chars: ascending as signed bytes, whatever the signedness of char.
DAZEZIR_INLINE bool patternSignedLess(char a, char b) {
    return (signed char)a < (signed char)b;
}

// The byte whose signed value is value (-128..127); defined whether char is signed or not.
DAZEZIR_INLINE char patternByte(int value) {
    return static_cast<char>(value);
}

// The byte with the unsigned code (0..255).
DAZEZIR_INLINE char patternByteOfCode(int code) {
    return patternByte(code < 128 ? code : code - 256);
}

// The text without its command spaces; escaped spaces stay with their backslash.
DAZEZIR_INLINE std::string patternWithoutCommandSpaces(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = patternUnitLength(text, pos, text.size());
        if (length == 2 || text[pos] != ' ')
            result.append(text, pos, length);
        pos += length;
    }
    return result;
}

DAZEZIR_INLINE bool patternIsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a count as the decimal "%d" conversion does: leading blanks, an optional sign, then at least one
// digit; reading stops at the first non-digit. A value outside the signed 32-bit range is refused (false)
// rather than converted, so that a count never depends on the platform.
DAZEZIR_INLINE bool patternReadCount(const std::string& text, int& value) {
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
DAZEZIR_INLINE int patternWrap32(long long v) {
    long long low = v & 0xFFFFFFFFLL;
    if (low > 2147483647LL)
        low -= 4294967296LL;
    return int(low);
}

DAZEZIR_INLINE bool patternContains(const std::vector<char>& chars, char c) {
    return std::binary_search(chars.begin(), chars.end(), c, patternSignedLess);
}

// Whether s from pos on matches the tree under start. The rest of a sequence and the inside of a group are
// single children, followed in a loop. The alternatives of a node are tried in order from the position
// where its run ends, and when a path fails, the next alternative of the innermost alternation that has one
// left is tried: those alternations are kept on a stack of their own, not on the call stack, so that deeply
// nested alternations cannot overflow it.
DAZEZIR_INLINE bool patternMatchesFrom(const pattern& start, const std::string& s, size_t pos) {
    struct Alternation {
        const pattern* node;
        size_t next;
        size_t pos;
    };
    std::vector<Alternation> alternations;
    const pattern* node = &start;
    for (;;) {
        bool failed = false;
        if (node->to > 0) {
            // Counting stops at `to`: the run is cut there anyway, and this keeps a chain of short counts
            // over a long run linear.
            const size_t limit = size_t(node->to);
            size_t count = 0;
            while (count < limit && pos + count < s.size() && patternContains(node->chars, s[pos + count]))
                count++;
            if ((long long)count < node->from)
                failed = true;
            else
                pos += count;
        }
        if (!failed) {
            if (node->children.empty()) {
                if (pos == s.size())
                    return true;
            } else {
                if (node->children.size() > 1) {
                    Alternation alternation = {node, 1, pos};
                    alternations.push_back(alternation);
                }
                node = &node->children[0];
                continue;
            }
        }
        while (!alternations.empty() && alternations.back().next == alternations.back().node->children.size())
            alternations.pop_back();
        if (alternations.empty())
            return false;
        Alternation& alternation = alternations.back();
        node = &alternation.node->children[alternation.next++];
        pos = alternation.pos;
    }
}

// Where the parentheses and separators of a pattern text (without command spaces) are, found in one scan so
// that building the nodes never scans a text again: a node's text is a part of its parent's, and scanning
// each would cost the square of the length for a long sequence or deep nesting.
struct PatternLayout {
    // For a command "(": the command ")" that closes it (brings the depth back), or npos.
    std::vector<size_t> closing;
    // For a command "(": the first command "|" directly inside it; for a command "|" directly inside a
    // parenthesis: the next one directly inside the same parenthesis; npos when there is none.
    std::vector<size_t> nextSeparator;

    explicit PatternLayout(const std::string& p)
        : closing(p.size(), std::string::npos), nextSeparator(p.size(), std::string::npos) {
        // The open parentheses not closed yet, each with the last separator found directly inside it (or
        // itself), to which the next one is linked.
        std::vector<std::pair<size_t, size_t>> open;
        for (size_t pos = 0; pos < p.size(); pos += patternUnitLength(p, pos, p.size())) {
            if (p[pos] == '(') {
                open.push_back(std::make_pair(pos, pos));
            } else if (p[pos] == ')' && !open.empty()) {
                closing[open.back().first] = pos;
                open.pop_back();
            } else if (p[pos] == '|' && !open.empty()) {
                nextSeparator[open.back().second] = pos;
                open.back().second = pos;
            }
        }
    }
};

// A node still to be built: the range [begin, end) of the text, and what its parent already knows of it.
// Its text is well nested unless unbalanced is set; it has separators only when firstSeparator is not npos.
struct PatternTask {
    pattern* node;
    size_t begin;
    size_t end;
    bool unbalanced;
    size_t firstSeparator;
};

// Whether the command parentheses in [begin, end) of p do not cancel out.
DAZEZIR_INLINE bool patternUnbalanced(const std::string& p, size_t begin, size_t end) {
    long long depth = 0;
    for (size_t pos = begin; pos < end; pos += patternUnitLength(p, pos, end)) {
        if (p[pos] == '(')
            depth++;
        else if (p[pos] == ')')
            depth--;
    }
    return depth != 0;
}

// Draws a string from the pattern (pattern::next without its memory guard).
DAZEZIR_INLINE std::string patternGenerate(const pattern& top, random_t& rnd) {
    std::string result;
    // Each node appends its own run before the chosen child's text, so following the chosen child in a
    // loop draws and appends in the same order as recursing would.
    const pattern* node = &top;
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

} // namespace

DAZEZIR_INLINE pattern::pattern()
    : sourceText(), children(), chars(), from(0), to(0), treeText(), textBegin(0), textLength(0) {}

// Builds the tree from the top down, one node at a time, with a stack of the nodes still to build instead
// of recursion. Each node is finished (or fails) before the nodes below it, first child first, which is
// also the order in which failures are found. What the scan of a node's text would find is known from its
// parent and the layout:
// - the top text is scanned: its depth must never be negative at a character other than a parenthesis and
//   must end at 0, and its separators are the "|" at depth 0;
// - an alternative or the inside of a group is well nested (its parent's scan covered it at the same depth),
//   and only the inside of a group can have separators: the "|" directly inside the group's parenthesis;
// - the rest of a sequence ends where its parent ends, at the parent's depth, so it is well nested exactly
//   when the leading element before it has as many "(" as ")", and it has no separators (its parent had
//   none at that depth);
// - a text starting with "(" is a group when the parenthesis closes at its last character.
// Running out of memory fails in the handler, after the members built so far are destroyed.
DAZEZIR_INLINE pattern::pattern(std::string s) try
    : sourceText(s), children(), chars(), from(0), to(0), treeText(), textBegin(0), textLength(0) {
    const std::shared_ptr<const std::string> text =
        std::make_shared<std::string>(patternWithoutCommandSpaces(s));
    const std::string& p = *text;

    PatternTask top = {this, 0, p.size(), false, std::string::npos};
    std::vector<size_t> topSeparators;
    if (!p.empty()) {
        int depth = 0;
        for (size_t pos = 0; pos < p.size(); pos += patternUnitLength(p, pos, p.size())) {
            if (p[pos] == '(') {
                depth++;
            } else if (p[pos] == ')') {
                depth--;
            } else {
                if (depth < 0)
                    top.unbalanced = true;
                if (depth == 0 && p[pos] == '|')
                    topSeparators.push_back(pos);
            }
        }
        if (depth != 0)
            top.unbalanced = true;
    }
    const PatternLayout layout(p);

    std::vector<PatternTask> tasks(1, top);
    while (!tasks.empty()) {
        const PatternTask task = tasks.back();
        tasks.pop_back();
        pattern& node = *task.node;
        const size_t begin = task.begin;
        const size_t n = task.end;
        if (begin == n || task.unbalanced)
            patternFailIllegal(p.substr(begin, n - begin));
        if (task.node != this) {
            node.treeText = text;
            node.textBegin = begin;
            node.textLength = n - begin;
        }

        // An alternation: the parts between the separators, built in order.
        std::vector<size_t> separators;
        if (task.node == this)
            separators.swap(topSeparators);
        for (size_t at = task.firstSeparator; at != std::string::npos; at = layout.nextSeparator[at])
            separators.push_back(at);
        if (!separators.empty()) {
            node.children.reserve(separators.size() + 1);
            for (size_t i = 0; i <= separators.size(); i++)
                node.children.push_back(pattern());
            for (size_t i = separators.size() + 1; i-- > 0;) {
                const size_t partBegin = i == 0 ? begin : separators[i - 1] + 1;
                const size_t partEnd = i < separators.size() ? separators[i] : n;
                const PatternTask part = {&node.children[i], partBegin, partEnd, false, std::string::npos};
                tasks.push_back(part);
            }
            continue;
        }

        // A group: the inside, whose separators are those directly inside the parenthesis.
        if (patternCommandAt(p, begin, n, '(') && layout.closing[begin] == n - 1) {
            node.children.push_back(pattern());
            const PatternTask inside = {&node.children[0], begin + 1, n - 1, false,
                                        layout.nextSeparator[begin]};
            tasks.push_back(inside);
            continue;
        }

        size_t pos = begin;
        if (patternCommandAt(p, begin, n, '[')) {
            pos = begin + 1;
            const bool negated = patternCommandAt(p, begin + 1, n, '^');
            if (negated)
                pos = begin + 2;
            // A separate flag rather than code 0 for "no pending character", so that a NUL byte in a set is
            // kept.
            bool hasPrev = false;
            char prev = 0;
            while (pos < n && !patternCommandAt(p, pos, n, ']')) {
                if (hasPrev && patternCommandAt(p, pos, n, '-')) {
                    pos++;
                    if (pos == n - 1 || patternCommandAt(p, pos, n, ']')) {
                        node.chars.push_back(prev);
                        prev = '-';
                    } else {
                        // A dash at the very end has nothing to range to: the set is unterminated.
                        if (pos == n)
                            patternFailIllegal(p.substr(begin, n - begin));
                        const char last = patternReadChar(p, pos, n);
                        if (patternSignedLess(last, prev))
                            patternFailIllegal(p.substr(begin, n - begin));
                        for (int c = (signed char)prev; c <= (signed char)last; c++)
                            node.chars.push_back(patternByte(c));
                        hasPrev = false;
                    }
                } else {
                    if (hasPrev)
                        node.chars.push_back(prev);
                    prev = patternReadChar(p, pos, n);
                    hasPrev = true;
                }
            }
            if (hasPrev)
                node.chars.push_back(prev);
            if (pos == n)
                patternFailIllegal(p.substr(begin, n - begin));
            pos++;
            if (negated) {
                std::sort(node.chars.begin(), node.chars.end(), patternSignedLess);
                std::vector<char> complement;
                // Byte 0xFF is the end-of-input value of the readers, never a member of a negated set.
                for (int code = 0; code < 255; code++)
                    if (!patternContains(node.chars, patternByteOfCode(code)))
                        complement.push_back(patternByteOfCode(code));
                node.chars.swap(complement);
            }
            std::sort(node.chars.begin(), node.chars.end(), patternSignedLess);
        } else {
            node.chars.push_back(patternReadChar(p, pos, n));
        }

        if (pos == n) {
            node.from = node.to = 1;
        } else if (patternCommandAt(p, pos, n, '{')) {
            pos++;
            std::vector<std::string> parts;
            std::string part;
            bool closed = false;
            while (pos < n) {
                if (patternCommandAt(p, pos, n, '}')) {
                    pos++;
                    closed = true;
                    break;
                }
                if (patternCommandAt(p, pos, n, ',')) {
                    pos++;
                    parts.push_back(part);
                    part.clear();
                } else {
                    part += patternReadChar(p, pos, n);
                }
            }
            if (!closed)
                patternFailIllegal(p.substr(begin, n - begin));
            // An empty last part is dropped: "{5,}" is exactly 5.
            if (!part.empty())
                parts.push_back(part);
            if (parts.empty() || parts.size() > 2)
                patternFailIllegal(p.substr(begin, n - begin));
            int counts[2] = {0, 0};
            for (size_t i = 0; i < parts.size(); i++)
                if (parts[i].empty() || !patternReadCount(parts[i], counts[i]))
                    patternFailIllegal(p.substr(begin, n - begin));
            node.from = counts[0];
            node.to = parts.size() == 2 ? counts[1] : counts[0];
            if (node.to < node.from)
                patternFailIllegal(p.substr(begin, n - begin));
        } else if (patternCommandAt(p, pos, n, '?')) {
            pos++;
            node.from = 0;
            node.to = 1;
        } else if (patternCommandAt(p, pos, n, '*')) {
            pos++;
            node.from = 0;
            node.to = INT_MAX;
        } else if (patternCommandAt(p, pos, n, '+')) {
            pos++;
            node.from = 1;
            node.to = INT_MAX;
        } else {
            node.from = node.to = 1;
        }

        // The rest of the sequence.
        if (pos < n) {
            node.children.push_back(pattern());
            const PatternTask rest = {&node.children[0], pos, n, patternUnbalanced(p, begin, pos),
                                      std::string::npos};
            tasks.push_back(rest);
        }
    }
} catch (const std::bad_alloc&) {
    patternFailOutOfMemory("pattern", s);
}

// The copy is made node by node from a list of pairs still to copy: each node taken from the list gets its
// original's fields and as many empty children, which go on the list with their originals.
DAZEZIR_INLINE pattern::pattern(const pattern& other) : pattern() {
    std::vector<std::pair<pattern*, const pattern*>> pending(1, std::make_pair(this, &other));
    while (!pending.empty()) {
        pattern& copy = *pending.back().first;
        const pattern& original = *pending.back().second;
        pending.pop_back();
        copy.sourceText = original.sourceText;
        copy.chars = original.chars;
        copy.from = original.from;
        copy.to = original.to;
        copy.treeText = original.treeText;
        copy.textBegin = original.textBegin;
        copy.textLength = original.textLength;
        copy.children.reserve(original.children.size());
        for (size_t i = 0; i < original.children.size(); i++)
            copy.children.push_back(pattern());
        for (size_t i = 0; i < original.children.size(); i++)
            pending.push_back(std::make_pair(&copy.children[i], &original.children[i]));
    }
}

DAZEZIR_INLINE pattern& pattern::operator=(const pattern& other) {
    if (this != &other) {
        pattern copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The descendants are taken out of the tree into a flat list, each one's children moved to the list before
// it is destroyed, so that no node is destroyed with children of its own.
DAZEZIR_INLINE pattern::~pattern() {
    std::vector<pattern> pending;
    pending.swap(children);
    while (!pending.empty()) {
        std::vector<pattern> grandchildren;
        grandchildren.swap(pending.back().children);
        pending.pop_back();
        for (size_t i = 0; i < grandchildren.size(); i++)
            pending.push_back(std::move(grandchildren[i]));
    }
}

DAZEZIR_INLINE std::string pattern::src() const {
    return treeText ? treeText->substr(textBegin, textLength) : sourceText;
}

DAZEZIR_INLINE bool pattern::matches(const std::string& s) const {
    return patternMatchesFrom(*this, s, 0);
}

DAZEZIR_INLINE bool pattern::matches(const std::string& s, unsigned int pos) const {
    return patternMatchesFrom(*this, s, pos);
}

DAZEZIR_INLINE std::string pattern::next(random_t& rnd) const {
    try {
        return patternGenerate(*this, rnd);
    } catch (const std::bad_alloc&) {
        patternFailOutOfMemory("pattern::next(random_t& rnd)", src());
    }
}

DAZEZIR_INLINE bool __pattern_isCommandChar(const std::string& s, unsigned int pos, char value) {
    if (pos >= s.size() || s[pos] != value)
        return false;
    size_t backslashes = 0;
    while (backslashes < pos && s[pos - 1 - backslashes] == '\\')
        backslashes++;
    return backslashes % 2 == 0;
}

} // namespace dazezir
