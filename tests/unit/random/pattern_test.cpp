// Unit tests of patterns: command characters, construction, matching and generation.
#include <gtest/gtest.h>

#include "dazezir.h"
#include "support/child_process.h"

#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The state left by a registration without arguments, equal in its low 48 bits to the initial state.
const long long kRegisteredSeed = 165151356488275LL;

// Copies the node's character set into a string so it compares and prints as text.
std::string charsOf(const pattern& p) {
    return std::string(p.chars.begin(), p.chars.end());
}

// A character is a command only when it is the one asked for and an even number of backslashes
// stand right before it: a bar after two backslashes counts, one after three is escaped, and a
// backslash with none before it counts. A position at or past the end is never a command.
TEST(Pattern, CommandCharsHaveAnEvenRunOfBackslashesBefore) {
    const struct {
        std::string text;
        unsigned int pos;
        char value;
        bool expected;
    } cases[] = {
        {"a|b", 1, '|', true},     {"a|b", 1, 'b', false},     {"a\\|b", 2, '|', false},
        {"a\\\\|b", 3, '|', true}, {"\\\\\\|", 3, '|', false}, {"|", 0, '|', true},
        {"\\", 0, '\\', true},     {"\\\\", 1, '\\', false},   {"ab", 2, '\0', false},
        {"ab", 7, 'a', false},     {"", 0, '\0', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(__pattern_isCommandChar(c.text, c.pos, c.value), c.expected)
            << '"' << c.text << "\" at " << c.pos << " for '" << c.value << "'";
}

// Matching must consume the whole string. Each element takes as many characters as it can and
// never gives any back, so [a-z]*a fails on "ba". Spaces are ignored unless escaped, a quantifier
// after a quantifier and a brace with nothing before it are literal text, a dash after a range is
// literal, and a negative lower count still accepts zero repetitions, so a{-3,2}b matches "b".
TEST(Pattern, MatchesWholeStringsGreedilyWithoutBacktracking) {
    const struct {
        std::string text;
        std::string s;
        bool expected;
    } cases[] = {
        {"[a-z]+", "abc", true},
        {"[a-z]+", "", false},
        {"[a-z]+", "abC", false},
        {"x(a|b)", "xb", true},
        {"x(a|b)", "xc", false},
        {"a{2,3}", "aaa", true},
        {"a{2,3}", "a", false},
        {"a{2}", "aa", true},
        {"a{2}", "aaa", false},
        {"a{0}", "", true},
        {"a{0}", "a", false},
        {"a{-3,2}b", "b", true},
        {"a{-3,2}b", "aab", true},
        {"[a-]", "-", true},
        {"[a-]", "a", true},
        {"[-a]", "-", true},
        {"[-a]", "a", true},
        {"[a-c-e]", "-", true},
        {"[a-c-e]", "d", false},
        {"a b", "ab", true},
        {"a b", "a b", false},
        {"a\\ b", "a b", true},
        {"a\\ b", "ab", false},
        {"[]", "", false},
        {"[]", "a", false},
        {"[]?", "", true},
        // The first element swallows every letter and never gives one back.
        {"[a-z]*a", "ba", false},
        {"[a-z]*a", "a", false},
        {"a|ab", "ab", true},
        {"a|ab", "a", true},
        {"a**", "aaa*", true},
        {"a{2}{3}", "aa{3}", true},
        {"{2}x", "{2}x", true},
        {"\\n\\[", "n[", true},
        {"[\\|]", "|", true},
        {"[\\]]", "]", true},
        {"hello|world|[A-Z]{3}", "ABC", true},
        {"hello|world|[A-Z]{3}", "worl", false},
        // A backslash at the very end stands for the character with code 0.
        {"a\\", std::string("a\0", 2), true},
        {"[^a]", "a", false},
        {"[^a]", "b", true},
        {"[\xE9-\xEB]", "\xEA", true},
        {"[\xE9-\xEB]", "\xEC", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pattern(c.text).matches(c.s), c.expected) << '"' << c.text << "\" on \"" << c.s << '"';
}

// The negation of the empty set holds the bytes 0 to 254; char(code - 256) gives codes 128 and up
// as the same byte in signed form, and only 0xFF fails. Exactly one byte is required, so "" and
// "ab" fail.
TEST(Pattern, NegatedEmptySetMatchesEverySingleByteExcept0xFF) {
    const pattern any("[^]");
    for (int code = 0; code < 256; code++)
        EXPECT_EQ(any.matches(std::string(1, char(code < 128 ? code : code - 256))), code != 255) << code;
    EXPECT_FALSE(any.matches(""));
    EXPECT_FALSE(any.matches("ab"));
}

// matches(s, pos) matches the suffix from pos. Position 5 of "12abc" is the end, where the empty
// suffix fits [a-z]*; 6 and the largest unsigned value lie past it and fail rather than wrap.
TEST(Pattern, MatchesFromAPositionAndNeverPastTheEnd) {
    const pattern letters("[a-z]*");
    EXPECT_TRUE(letters.matches("12abc", 2));
    EXPECT_FALSE(letters.matches("12abc", 1));
    EXPECT_TRUE(letters.matches("12abc", 5));
    EXPECT_FALSE(letters.matches("12abc", 6));
    EXPECT_FALSE(letters.matches("12abc", 4294967295u));
    // Even a pattern that accepts the empty string fails past the end.
    EXPECT_FALSE(pattern("a|b?").matches("a", 2));
    // The match from position 2 must cover "xa", the rest of the string.
    EXPECT_TRUE(pattern("x(a|b)").matches("--xa", 2));
}

// The character set is sorted in signed char order with duplicates kept: 0xE9 sorts before 0x01,
// and the range from 0xFF to 0x01 runs through -1, 0 and 1. Counts accept spaces, tabs, escaped
// spaces, signs and leading zeros; one number sets both bounds, and * and + reach 2147483647. A
// sequence keeps its first element and hangs the rest as one child; alternations and groups carry
// no characters and count 0 to 0, an alternation having a child per alternative.
TEST(Pattern, BuildsTheTreeOfTheText) {
    const struct {
        std::string text;
        std::string chars;
        int from;
        int to;
        size_t children;
    } cases[] = {
        {"[a-c-e]", "-abce", 1, 1, 0},
        {"[aab]{4}", "aab", 4, 4, 0},
        {"[cba]", "abc", 1, 1, 0},
        {"[\x01\xE9"
         "a]",
         "\xE9\x01"
         "a",
         1, 1, 0},
        {"[\xFF-\x01]", std::string("\xFF\0\x01", 3), 1, 1, 0},
        {std::string("[\0a]", 4), std::string("\0a", 2), 1, 1, 0},
        {"[a-]", "-a", 1, 1, 0},
        {"[\\^]", "^", 1, 1, 0},
        {"[]", "", 1, 1, 0},
        {"a{-3,2}b", "a", -3, 2, 1},
        {"x{ 2 , 3 }", "x", 2, 3, 0},
        {"a{3a}", "a", 3, 3, 0},
        {"a{5,}", "a", 5, 5, 0},
        {"a{\\ 7}", "a", 7, 7, 0},
        {"a{\t+7}", "a", 7, 7, 0},
        {"a{-0,007}", "a", 0, 7, 0},
        {"a{-2147483648,2147483647}", "a", -2147483647 - 1, 2147483647, 0},
        {"a?", "a", 0, 1, 0},
        {"a*", "a", 0, 2147483647, 0},
        {"a+", "a", 1, 2147483647, 0},
        {"ab", "a", 1, 1, 1},
        {"{2}x", "{", 1, 1, 1},
        {"\\", std::string(1, '\0'), 1, 1, 0},
        {"\\{3}", "{", 1, 1, 1},
        {"(a|b)", "", 0, 0, 1},
        {"a|b|c", "", 0, 0, 3},
        {" a | [b] ", "", 0, 0, 2},
    };
    for (const auto& c : cases) {
        const pattern p(c.text);
        EXPECT_EQ(charsOf(p), c.chars) << '"' << c.text << '"';
        EXPECT_EQ(p.from, c.from) << '"' << c.text << '"';
        EXPECT_EQ(p.to, c.to) << '"' << c.text << '"';
        EXPECT_EQ(p.children.size(), c.children) << '"' << c.text << '"';
    }
    // A negated set holds the bytes 0 to 254 it does not name, in signed order: 0x80 first, no 0xFF.
    const pattern negated("[^a-z]");
    // 255 bytes minus the 26 letters leaves 229.
    ASSERT_EQ(negated.chars.size(), 255u - 26u);
    // Signed order puts 0x80, the most negative char, first and 0x7F, the largest, last.
    EXPECT_EQ(negated.chars.front(), '\x80');
    EXPECT_EQ(negated.chars.back(), '\x7F');
    EXPECT_EQ(std::string(negated.chars.begin(), negated.chars.end()).find('\xFF'), std::string::npos);
    // Children hold the space-stripped texts of the parts.
    const pattern alternatives(" a | [b] ");
    EXPECT_EQ(alternatives.children[0].src(), "a");
    EXPECT_EQ(alternatives.children[1].src(), "[b]");
    // The child of a sequence is the rest of it, here the group with the spaces inside it removed.
    EXPECT_EQ(pattern("x(a | b)").children[0].src(), "(a|b)");
}

// src returns the text as passed, spaces and escapes included, unlike the children's texts.
TEST(Pattern, SrcIsTheTextAsGiven) {
    EXPECT_EQ(pattern("a b").src(), "a b");
    EXPECT_EQ(pattern(" x\\ {2} ").src(), " x\\ {2} ");
}

// The message quotes the node that failed, with spaces removed: a failure inside a group quotes
// the text after its opening parenthesis, so "(a|b)x" quotes "a|b)x", and an empty alternative
// quotes "". An unescaped bar splits even inside brackets, leaving "[" to fail alone.
TEST(Pattern, IllegalTextsFailWithTheSpaceStrippedTextOfTheNodeBeingBuilt) {
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"(a|b)x", "a|b)x"},
        {"(a)b", "a)b"},
        {"(ab)*", "ab)*"},
        {"a(b)c", "b)c"},
        {"[|]", "["},
        {"a{3,1}", "a{3,1}"},
        {"a{}", "a{}"},
        {"a{1,2,3}", "a{1,2,3}"},
        {"a{,2}", "a{,2}"},
        {"a{,}", "a{,}"},
        {"a{x}", "a{x}"},
        {"a{+}", "a{+}"},
        {"a{-\t3}", "a{-\t3}"},
        {"a{2", "a{2"},
        {"a{2\\}", "a{2\\}"},
        {"[ab", "[ab"},
        {"[ab\\]", "[ab\\]"},
        {"[a-", "[a-"},
        {"[z-a]", "[z-a]"},
        {"[\x01-\xE9]", "[\x01-\xE9]"},
        {")a", ")a"},
        {"a)", "a)"},
        {"(a", "(a"},
        {"()", ""},
        {"a|", ""},
        {" a | b {x} ", "b{x}"},
        // Counts outside the signed 32-bit range are refused rather than converted.
        {"a{2147483648}", "a{2147483648}"},
        {"a{-2147483649}", "a{-2147483649}"},
        {"a{1,99999999999999999999}", "a{1,99999999999999999999}"},
    };
    for (const auto& c : cases) {
        // The constructor fails by ending the process, so each case runs in a child; exit code 3
        // and the exact message are checked.
        const ChildResult r = runInChild([&c] { pattern p(c.text); });
        EXPECT_EQ(r.exitCode, 3) << '"' << c.text << '"';
        EXPECT_EQ(r.err, "FAIL pattern: Illegal pattern (or part) \"" + c.quoted + "\"\n")
            << '"' << c.text << '"';
    }
}

// Each case starts a fresh source from the same state. seedAfter pins how far generation moves it:
// "a" leaves the state one next(1000000000LL) leaves in DrawsMatchTheReferenceValues, so even a
// fixed literal consumes a draw.
TEST(Pattern, GeneratesTheSameStringFromTheSameState) {
    const struct {
        std::string text;
        std::string expected;
        long long seedAfter; // 0 when not pinned
    } cases[] = {
        {"a", "a", 232346274586821LL},
        {"[a-c]{2}", "ac", 0},
        {"ab", "ab", 0},
        {"x(a|b)", "xa", 0},
        {"(abc)", "abc", 162823758456810LL},
        {"a|b|c", "a", 0},
        {"[a-z]{1,10}", "mzbm", 0},
        {"a?b{0,3}c", "bc", 0},
        {"[aab]{4}", "abaa", 0},
        {"hello|world|[A-Z]{3}", "hello", 0},
        {"{2}x", "{2}x", 0},
        {"a{-3,2}b", "b", 0},
    };
    for (const auto& c : cases) {
        // A local source rather than the global rnd, so the cases cannot disturb each other.
        random_t source;
        source.seed = kRegisteredSeed;
        EXPECT_EQ(pattern(c.text).next(source), c.expected) << '"' << c.text << '"';
        if (c.seedAfter != 0) {
            EXPECT_EQ(source.seed, c.seedAfter) << '"' << c.text << '"';
        }
    }
}

// Every generated string must be accepted by its own pattern, including negated sets, an optional
// element and a negative lower count, 50 draws each from one running source.
TEST(Pattern, GeneratedStringsMatchTheirPattern) {
    random_t source;
    source.seed = kRegisteredSeed;
    for (const char* text : {"[a-z]{1,10}", "x(a|b|[0-9]{2,4})", "[^a-z]{3}y?", "a{-3,2}b|c{0}"}) {
        const pattern p(text);
        for (int i = 0; i < 50; i++) {
            const std::string s = p.next(source);
            EXPECT_TRUE(p.matches(s)) << '"' << text << "\" generated \"" << s << '"';
        }
    }
}

// A count up to 2147483647, the bound * and + set, cannot be generated and fails with the '*'
// message. An empty set fails in next(int n) as it has no character to pick, while []{0} succeeds
// with empty output. The counts -2147483648 to 1 fail in next(int n) as well, while -2147483647 to
// -1 spans exactly 2147483647 and succeeds.
TEST(Pattern, GenerationFailsOnUnlimitedCountsEmptySetsAndTooWideRanges) {
    const std::string star =
        "FAIL pattern::next(random_t& rnd): can't process character '*' for generation\n";
    const std::string notPositive = "FAIL random_t::next(int n): n must be positive\n";
    const struct {
        std::string text;
        std::string err;
    } cases[] = {
        {"a*", star},        {"a+", star},  {"[a-z]{0,2147483647}", star},     {"xa*", star},
        {"[]", notPositive}, {"[]{0}", ""}, {"a{-2147483648,1}", notPositive}, {"a{-2147483647,-1}b", ""},
    };
    for (const auto& c : cases) {
        const ChildResult r = runInChild([&c] {
            random_t source;
            source.seed = kRegisteredSeed;
            // stdout carries the string; only the exit code and stderr are compared.
            std::printf("%s", pattern(c.text).next(source).c_str());
        });
        // An empty expected message marks a case that must succeed.
        EXPECT_EQ(r.exitCode, c.err.empty() ? 0 : 3) << '"' << c.text << '"';
        EXPECT_EQ(r.err, c.err) << '"' << c.text << '"';
    }
}

} // namespace

namespace {

// Runs body in a child whose stack may grow to 8 MiB at most, the usual limit, whatever the test runs under.
ChildResult runWithUsualStack(const std::function<void()>& body) {
    // The child lowers only the soft limit, keeping the hard one read by getrlimit; 8 << 20 is
    // 8388608 bytes, so any recursion per level on the 1 MB texts would overflow.
    return runInChild([&] {
        struct rlimit limit;
        getrlimit(RLIMIT_STACK, &limit);
        limit.rlim_cur = 8 << 20;
        setrlimit(RLIMIT_STACK, &limit);
        body();
    });
}

// The node reached by following the first child depth times.
const pattern& descendant(const pattern& p, size_t depth) {
    // Follows children[0] without a bounds check, so the caller must name a depth the chain
    // reaches.
    const pattern* node = &p;
    for (size_t i = 0; i < depth; i++)
        node = &node->children[0];
    return *node;
}

} // namespace

// A long sequence is a chain of nodes as deep as it is long, and nested groups and alternations nest as deep
// as they are written: building, matching, generating, copying and destroying never recurse per level.
TEST(Pattern, DeepAndLongPatternsNeedNoStackPerLevel) {
    // 100000 groups nest one inside the other around a single a.
    const std::string nested = std::string(100000, '(') + "a" + std::string(100000, ')');
    std::string alternation = "a";
    // 500000 alternatives, "a" first and then b and a in turn, about 1 MB of text.
    for (int i = 1; i < 500000; i++)
        alternation += i % 2 ? "|b" : "|a";
    // 200000 groups, each holding "a" and a further group, with "b" innermost.
    std::string nestedAlternatives;
    for (int i = 0; i < 200000; i++)
        nestedAlternatives += "(a|";
    nestedAlternatives += "b" + std::string(200000, ')');
    const struct {
        const char* name;
        std::string text;
        std::string match;    // a text the pattern matches
        std::string mismatch; // one it does not
        size_t depth;         // the depth of the innermost node along first children
        std::string innermost;
    } cases[] = {
        {"nested groups", nested, "a", "aa", 100000, "a"},
        {"literal of 1 MB", std::string(1000000, 'x'), std::string(1000000, 'x'), std::string(999999, 'x'),
         999999, "x"},
        {"alternation of 1 MB", alternation, "b", "c", 1, "a"},
        {"nested alternations", nestedAlternatives, "b", "c", 2, "a"},
    };
    for (const auto& c : cases) {
        const ChildResult r = runWithUsualStack([&c] {
            const pattern p(c.text);
            random_t source;
            source.seed = kRegisteredSeed;
            // Generation runs before the copy, so the original tree is exercised on its own.
            const std::string drawn = p.next(source);
            // Assigning over an existing pattern exercises both freeing its old tree and copying
            // the deep one.
            pattern copy("z");
            copy = p;
            // The innermost node is looked up in the copy, so the copy must hold the whole chain.
            const pattern& innermost = descendant(copy, c.depth);
            // Six flags, all but the mismatch expected to be 1: text kept, match, mismatch, drawn
            // string matches, innermost node is a leaf, innermost text.
            std::printf("%d %d %d %d %d %d", p.src() == c.text, p.matches(c.match), p.matches(c.mismatch),
                        p.matches(drawn), innermost.children.empty(), innermost.src() == c.innermost);
        });
        // The signal is shown so a crash from stack overflow can be told apart from a failed
        // check.
        EXPECT_EQ(r.exitCode, 0) << c.name << r.signal;
        EXPECT_EQ(r.out, "1 1 0 1 1 1") << c.name;
    }
}

// The nodes of a long sequence keep the rest of the text as theirs, and a failure deep down quotes only the
// part being built.
TEST(Pattern, DeepNodesKeepTheirTextsAndFailWithTheirOwn) {
    // A chain of a million x nodes ending in y.
    const std::string text = std::string(1000000, 'x') + "y";
    const ChildResult r = runWithUsualStack([&text] {
        const pattern p(text);
        // The node at depth d keeps the text from d on: depth 999999 holds "xy" and 1000000 the
        // final "y".
        std::printf("%d %d %s %s", descendant(p, 1).src() == text.substr(1),
                    descendant(p, 500000).src() == text.substr(500000), descendant(p, 999999).src().c_str(),
                    descendant(p, 1000000).src().c_str());
    });
    EXPECT_EQ(r.out, "1 1 xy y") << r;

    // One million x's followed by 100000 groups with an invalid count in the middle.
    const ChildResult deepFailure = runWithUsualStack([] {
        pattern(std::string(1000000, 'x') + std::string(100000, '(') + "a{2,1}" + std::string(100000, ')'));
    });
    EXPECT_EQ(deepFailure.exitCode, 3) << deepFailure.signal;
    // Only the innermost failing part is quoted, not the megabyte around it.
    EXPECT_EQ(deepFailure.err, "FAIL pattern: Illegal pattern (or part) \"a{2,1}\"\n");
}
