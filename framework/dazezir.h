// dazezir: a framework for contest test tooling (generators, validators, checkers, interactors).
// The one header a program includes; it exposes the whole public API.
#ifndef DAZEZIR_DAZEZIR_H
#define DAZEZIR_DAZEZIR_H

#include "text/text_helpers.h"
#include "run/verdicts.h"
#include "run/platform.h"
#include "random/random_source.h"
#include "random/pattern.h"
#include "options/options.h"
#include "streams/char_sources.h"
#include "streams/in_stream.h"
#include "streams/token_readers.h"
#include "streams/validator.h"
#include "streams/numbers.h"
#include "run/result_file.h"
#include "run/points.h"
#include "run/help_screen.h"
#include "run/roles.h"

#endif
