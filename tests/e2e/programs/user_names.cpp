// A checker that defines at global scope the short names a program commonly chooses, and the names the
// framework uses for its own helpers: the framework must leave the global namespace to the program.
#include <cstring>
#include <string>

#include "dazezir.h"

bool equals(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}
bool exiting = false;
char buffer[16];
int check(int value) {
    return value;
}
bool isBlank(char c) {
    return c == ' ';
}
int parts = 0;
struct Reader {
    int line;
};
struct Token {
    std::string text;
};
int step = 0;
int wordFor = 0;
int acceptsOutput = 0;
int findBracket = 0;
int colorsWanted = 0;
int beginRegistration = 0;
int takeResultSettings = 0;
int usagePrefix = 0;
int helpHint = 0;
int integerToString = 0;
int splitBy = 0;
int insertText = 0;
int failToWrite = 0;
int readBlock = 0;
int loadEight = 0;
int scanToStop = 0;
int handleGetc = 0;
int markExiting = 0;
int toutWatch = 0;
int closeTestOutput = 0;
int writeResultFile = 0;
int readBufferedToken = 0;
int isStreamBlank = 0;
int setConsoleAttribute = 0;
int setUntranslatedMode = 0;
int vformat = 0;

int main(int argc, char* argv[]) {
    registerDazezirCmd(argc, argv);
    Token token = {ouf.readToken()};
    Reader reader = {check(1)};
    exiting = equals(token.text.c_str(), ans.readToken().c_str()) && !isBlank(buffer[0]);
    quitf(exiting ? _ok : _wa, "%s on line %d", token.text.c_str(), reader.line + parts);
}
