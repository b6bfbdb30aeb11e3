// Test helper for the stream tests: runs code in a child process on a fresh stream over given content, read
// from a string, from a real named file or from real standard input, one character at a time (as an
// interactor reads it) or in blocks (as a validator reads it).
#ifndef DAZEZIR_TESTS_UNIT_STREAMS_STREAM_SOURCES_H
#define DAZEZIR_TESTS_UNIT_STREAMS_STREAM_SOURCES_H

#include "dazezir.h"
#include "support/child_process.h"
#include "support/temp_files.h"

#include <functional>
#include <string>

enum class Source { String, File, Stdin, StdinInBlocks };

const Source kAllSources[] = {Source::String, Source::File, Source::Stdin, Source::StdinInBlocks};

inline const char* sourceName(Source source) {
    switch (source) {
    case Source::String:
        return "string";
    case Source::File:
        return "file";
    case Source::Stdin:
        return "stdin";
    default:
        return "stdin in blocks";
    }
}

// A new stream that is never destroyed, for code run in a child: destroying a stream over a standard handle
// closes the handle, which the child may still need. It stays reachable, so leak checkers do not report it.
inline InStream& keptStream() {
    static InStream* kept[16];
    static int count = 0;
    kept[count % 16] = new InStream();
    return *kept[count++ % 16];
}

// Runs code in a child process on a fresh stream over content: a string stream built from a stream named
// "base", a named file (in a directory of its own) opened with init, or standard input opened with init.
class StreamRunner {
public:
    StreamRunner() : path(dir.file("data.txt")) {}

    // The name the stream shows in messages.
    std::string name(Source source) const {
        return source == Source::String ? "based on base" : source == Source::File ? path : "stdin";
    }

    // Runs body on the stream with the given mode and rules; returns the child's exit code and output.
    ChildResult run(Source source, const std::string& content, TMode mode, bool strict,
                    const std::function<void(InStream&)>& body) const {
        writeFile(path, content);
        return runInChild(
            [&] {
                InStream base;
                base.streamName = "base";
                base.mode = mode;
                base.strict = strict;
                InStream overString(base, content);
                InStream& stream = source == Source::String ? overString : keptStream();
                if (source == Source::File)
                    stream.init(path, mode);
                if (source == Source::Stdin || source == Source::StdinInBlocks)
                    stream.init(stdin, mode);
                if (source == Source::StdinInBlocks)
                    dazezir::streamReadHandleInBlocks(stream);
                stream.strict = strict;
                body(stream);
            },
            source == Source::Stdin || source == Source::StdinInBlocks ? content : "");
    }

    TempDir dir;
    const std::string path;
};

#endif
