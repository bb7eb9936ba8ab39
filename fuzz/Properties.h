#pragma once

// The properties the fuzzers check, one function per fuzzed unit. Each takes the raw fuzz input,
// runs the unit on it and stops at the first broken property (by default: a message on stderr and
// an abort, so that libFuzzer saves the input and a replay shows what broke).
//
// They are plain functions, apart from the libFuzzer entry points, so that a saved input can be
// replayed by any program that links them.

#include <QByteArrayView>

namespace deved::fuzz {

// IniDocument, the profile reader and writer. The input is a count byte (0..3 writes, the
// byte's value modulo 4), then that many writes of three NUL-terminated fields (section, key,
// value, as UTF-8), then the bytes of the profile file.
void checkIniDocument(QByteArrayView input);

// tokenAt(), the token rule. The input is a segment byte (read as a signed number; 0x7F and 0x80
// stand for the largest and the smallest int), then the text, one character per byte (Latin-1).
void checkTokenRule(QByteArrayView input);

// Unless `holds`, reports the broken property `what` to the handler below.
void require(bool holds, const char* what);

// What happens to a broken property. By default its text goes to stderr and the process aborts,
// which is what libFuzzer needs; a test that replays inputs may throw instead.
using BrokenPropertyHandler = void (*)(const char* what);
void setBrokenPropertyHandler(BrokenPropertyHandler handler);

} // namespace deved::fuzz
