// dazezir: a framework for contest test tooling (generators, validators, checkers, interactors).
// The one header a program includes; it exposes the whole public API.
//
// Everything the framework defines lives in namespace dazezir; the names a program uses are brought into
// the global namespace by the list at the end of this header, and nothing else is, so a program's own names
// (an `equals`, a `buffer`, a `Reader`) never collide with the framework's helpers.
//
// The layers, each using only those above it in this list, never one below:
//   text/     formatting, string helpers, compiler macros
//   run/      the verdict values and quit declarations (verdicts.h), the platform layer
//   random/   the random source and patterns; options/
//   streams/  character sources, InStream, token/line/number readers, the validator's bookkeeping
//   run/      the program level: the quit sequence (verdicts.cpp), result file, points, help screen, roles
//             and registration, globals.cpp
// A lower layer that must reach a higher one goes through a hook the higher one sets: textFailureHook (a text
// helper's failure ends the run), streamReadEofHook (the finalize guard counts readEof on inf).
#ifndef DAZEZIR_DAZEZIR_H
#define DAZEZIR_DAZEZIR_H

#include "text/text_helpers.h"
#include "run/verdicts.h"
#include "run/platform.h"
#include "random/random_source.h"
#include "random/pattern.h"
#include "random/graphs.h"
#include "options/options.h"
#include "streams/char_sources.h"
#include "streams/in_stream.h"
#include "streams/token_readers.h"
#include "streams/token_scanner.h"
#include "streams/validator.h"
#include "streams/number_parsing.h"
#include "streams/number_checks.h"
#include "streams/numbers.h"
#include "run/result_file.h"
#include "run/delivery.h"
#include "run/points.h"
#include "run/real_comparison.h"
#include "run/help_screen.h"
#include "run/roles.h"

// The public API, by topic.

// Text helpers.
using dazezir::__dazezir_format_buffer;
using dazezir::__dazezir_format_buffer_usage_count;
using dazezir::__dazezir_part;
using dazezir::__dazezir_print_one;
using dazezir::compress;
using dazezir::englishEnding;
using dazezir::format;
using dazezir::join;
using dazezir::lowerCase;
using dazezir::println;
using dazezir::removeDoubleTrailingZeroes;
using dazezir::split;
using dazezir::tokenize;
using dazezir::trim;
using dazezir::upperCase;
using dazezir::vtos;

// Verdicts, stream roles, program roles and the quit sequence.
using dazezir::__dazezir_appendMessage;
using dazezir::__dazezir_fail;
using dazezir::__dazezir_hasTestCase;
using dazezir::__dazezir_testCase;
using dazezir::__dazezir_toPrintableMessage;
using dazezir::_answer;
using dazezir::_checker;
using dazezir::_extra_data;
using dazezir::_fail;
using dazezir::_generator;
using dazezir::_input;
using dazezir::_interactor;
using dazezir::_ok;
using dazezir::_output;
using dazezir::_partially;
using dazezir::_pe;
using dazezir::_points;
using dazezir::_unexpected_eof;
using dazezir::_unknown;
using dazezir::_validator;
using dazezir::_wa;
using dazezir::CONTEXT_CLOSE;
using dazezir::CONTEXT_OPEN;
using dazezir::dazezirMode;
using dazezir::ensureNamed;
using dazezir::halt;
using dazezir::quit;
using dazezir::quitf;
using dazezir::quitif;
using dazezir::resultExitCode;
using dazezir::setTestCase;
using dazezir::TDazezirMode;
using dazezir::TMode;
using dazezir::TResult;
using dazezir::unsetTestCase;

// Randomness.
using dazezir::__pattern_isCommandChar;
using dazezir::bipartiteGraph;
using dazezir::caterpillarTree;
using dazezir::connectedGraph;
using dazezir::flipEdges;
using dazezir::karyTree;
using dazezir::pathTree;
using dazezir::pattern;
using dazezir::random_t;
using dazezir::randomDag;
using dazezir::randomGraph;
using dazezir::randomTree;
using dazezir::registerGen;
using dazezir::relabel;
using dazezir::rnd;
using dazezir::shuffle;
using dazezir::starTree;
using dazezir::weightedTree;

// Options.
using dazezir::__dazezir_argv;
using dazezir::__dazezir_indexToArgv;
using dazezir::__dazezir_keyToOpts;
using dazezir::__dazezir_opts;
using dazezir::ensureAllOptionsRead;
using dazezir::getOptType;
using dazezir::has_opt;
using dazezir::opt;
using dazezir::optValueToIntegral;
using dazezir::optValueToLongDouble;
using dazezir::parseExponentialOptValue;
using dazezir::parseOpt;
using dazezir::prepareOpts;

// Streams, their character sources, numbers and the validator's bookkeeping.
using dazezir::__dazezir_isNaN;
using dazezir::__dazezir_set_binary;
using dazezir::addFeature;
using dazezir::ans;
using dazezir::BufferedFileInputStreamReader;
using dazezir::EOF_CHAR;
using dazezir::feature;
using dazezir::FileInputStreamReader;
using dazezir::inf;
using dazezir::InputStreamReader;
using dazezir::InStream;
using dazezir::NO_ELEMENT_INDEX;
using dazezir::ouf;
using dazezir::StringInputStreamReader;
using dazezir::stringToDouble;
using dazezir::stringToLongLong;
using dazezir::stringToUnsignedLongLong;
using dazezir::toHumanReadableString;
using dazezir::TokenScanner;
using dazezir::Validator;
using dazezir::validator;
using dazezir::ValidatorBoundsHit;

// Result file, points, comparison of reals, the help screen and the program roles.
using dazezir::__dazezir_ensuresPreconditions;
using dazezir::__dazezir_expectedButFound;
using dazezir::__dazezir_help;
using dazezir::__dazezir_points;
using dazezir::__dazezir_quitp;
using dazezir::_pc;
using dazezir::appesMode;
using dazezir::checkerArguments;
using dazezir::checkerName;
using dazezir::DazezirFinalizeGuard;
using dazezir::dazezirFinalizeGuard;
using dazezir::disableFinalizeGuard;
using dazezir::expectedButFound;
using dazezir::expectedButFoundText;
using dazezir::latestFeatures;
using dazezir::outcomes;
using dazezir::quitp;
using dazezir::realError;
using dazezir::REALS_CLOSE_ALLOWANCE;
using dazezir::realsClose;
using dazezir::registerDazezir;
using dazezir::registerDazezirCmd;
using dazezir::registerInteraction;
using dazezir::registerValidation;
using dazezir::resultName;
using dazezir::setName;
using dazezir::startTest;
using dazezir::tout;

// ensure(condition) and ensure(condition, message), free (an assertion: _fail) or on a stream
// (ouf.ensure(x > 0): _wa on ouf, _fail on inf and ans); without a message the condition's text is named.
#define ensure(...) ensureNamed(#__VA_ARGS__, __VA_ARGS__)

#endif
