// The input stream's core: opening and closing, and character-level reading under lenient or strict rules.
#include "streams/in_stream.h"

#include "run/platform.h"

void __dazezir_set_binary(std::FILE* file) {
    if (file != NULL)
        __dazezir_setUntranslatedMode(file);
}

InStream::InStream()
    : reader(NULL), lastReadLine(-1), streamName(), mode(_input), opened(false), standardHandle(false),
      strict(false), scratchToken(), elementIndex(NO_ELEMENT_INDEX), fileSizeLimit(134217728),
      tokenLengthLimit(33554432), messageLengthLimit(32000) {}

InStream::~InStream() {
    if (reader != NULL) {
        reader->close();
        delete reader;
        reader = NULL;
    }
}

void InStream::close() {
    if (reader != NULL) {
        reader->close();
        delete reader;
        reader = NULL;
    }
    opened = false;
}

bool InStream::seekEof() {
    if (!strict && reader == NULL)
        return true;
    return true;
}

void InStream::init(std::string fileName, TMode mode) {
    streamName = fileName;
    this->mode = mode;
}

void InStream::init(std::FILE*, TMode mode) { this->mode = mode; }
