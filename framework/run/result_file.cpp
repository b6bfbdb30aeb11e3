// The result file: the verdict written in plain or XML form.
#include "run/result_file.h"

#include <cstdio>

#include "run/points.h"

namespace dazezir {

DAZEZIR_INLINE void InStream::xmlSafeWrite(std::FILE* file, const char* msg) {
    for (const char* p = msg; *p != 0; p++) {
        switch (*p) {
        case '&':
            std::fprintf(file, "%s", "&amp;");
            break;
        case '<':
            std::fprintf(file, "%s", "&lt;");
            break;
        case '>':
            std::fprintf(file, "%s", "&gt;");
            break;
        case '"':
            std::fprintf(file, "%s", "&quot;");
            break;
        case '\x98':
            // The one byte windows-1251 leaves undefined: written as the replacement character, so that the
            // file stays well-formed whatever the contestant printed.
            std::fprintf(file, "%s", "&#xFFFD;");
            break;
        default:
            std::fprintf(file, "%c", (unsigned char)*p < 32 ? '.' : *p);
            break;
        }
    }
}

namespace {

[[noreturn]] DAZEZIR_INLINE void failToWrite(InStream& stream) {
    resultName = "";
    stream.quit(_fail, "Can not write to the result file");
}

// The opening element of the XML form; a points verdict without a finite score is refused.
DAZEZIR_INLINE void writeOpeningElement(InStream& stream, std::FILE* file, TResult result) {
    if (result > 15) {
        std::fprintf(file, "<result outcome = \"%s\" pctype = \"%d\">", outcomes[16].c_str(),
                     int(result) - _partially);
    } else if (result == _points) {
        const std::string refusal = scoreRefusal(__dazezir_points);
        if (!refusal.empty()) {
            std::fclose(file);
            stream.quits(_fail, refusal);
        }
        const std::string points = __dazezir_scoreText(__dazezir_points);
        std::fprintf(file, "<result outcome = \"%s\" points = \"%s\">", outcomes[_points].c_str(),
                     points.c_str());
    } else {
        std::fprintf(file, "<result outcome = \"%s\">", outcomes[result].c_str());
    }
}

} // namespace

DAZEZIR_INLINE void __dazezir_writeResultFile(InStream& stream, TResult result, const std::string& message) {
    std::FILE* file = std::fopen(resultName.c_str(), "w");
    if (file == NULL)
        failToWrite(stream);
    const std::string printable = __dazezir_toPrintableMessage(message);
    if (appesMode) {
        std::fprintf(file, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
        writeOpeningElement(stream, file, result);
        stream.xmlSafeWrite(file, printable.c_str());
        std::fprintf(file, "</result>\n");
    } else {
        std::fprintf(file, "%s", printable.c_str());
    }
    if (std::fclose(file) != 0)
        failToWrite(stream);
}

} // namespace dazezir
