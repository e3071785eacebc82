// The script language as settings scripts use it: small programs and what they print.
#include "ScriptHarness.h"

#include <gtest/gtest.h>

using namespace lumeno;

namespace {

// Small Pascal-style programs go in as text, and what they print comes back as one string that
// must match exactly. Most tests put their programs in a table and hand it to a shared loop, which
// gives each row a new harness so that no row depends on an earlier one. Separate Print calls show
// up joined by a single space. Failures arrive in the same string as text starting with
// "compile:", "error:" or "abort:", followed by @ and a position. The last test keeps one harness
// across several runs because it changes the engine's limits.
struct Case {
    // Only a label for the failure message; it has no effect on the outcome of the row.
    const char* what;
    // UTF-8 source. Where a row expects a position, the \n characters and the leading blanks are
    // part of the test, since moving them changes the reported line or column.
    const char* script;
    // The entire result, not a fragment: any extra output or an error that escapes the script
    // makes the row fail.
    const char* printed;
};

// Takes a half-open range, so end is never read and an empty range passes without running
// anything.
void runTable(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        // Created inside the loop, so variables, output or a failure left by one script cannot
        // reach the next.
        test::ScriptHarness harness;
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. A failure is
        // reported at this line whichever test called, so the label is what identifies the row.
        // toStdString makes this a comparison of contents, not of pointers.
        EXPECT_EQ(harness.run(QString::fromUtf8(c->script)).toStdString(), c->printed) << c->what;
    }
}

} // namespace

// Rows on grouping use values that come out differently under another precedence: True or False
// and False is True because the and goes first, while working left to right would give False.
// Likewise not False and False is False, but not (False and False) would be True.
TEST(ScriptLanguage, OperatorsFollowPascalPrecedence) {
    // Integer width shows in several results. -1 shr 28 gives 15 because the value is shifted as
    // 32 unsigned bits, leaving the top four. An Integer holding 2147483647 wraps to -2147483648,
    // and a Cardinal given -1 holds 4294967295. Int64 wraps at 64 bits instead. In the
    // short-circuit row the array is empty, so evaluating a[0] would raise a range error rather
    // than print 'safe'.
    const Case cases[] = {
        {"* before +", "begin Print(2 + 3 * 4) end.", "14"},
        {"unary minus binds to its factor", "begin Print(-2 * 3 + 10) end.", "4"},
        {"div and mod truncate toward zero", "begin Print(7 div 2); Print(-7 div 2); Print(-7 mod 3) end.",
         "3 -3 -1"},
        {"/ always gives a real", "begin Print(7 / 2); Print(FloatToStr(6 / 3)) end.", "3.5 2"},
        {"and binds tighter than or, comparisons need brackets",
         "begin Print(True or False and False); Print((1 < 2) and (3 > 4)) end.", "True False"},
        {"not before and", "begin Print(not False and False) end.", "False"},
        {"bitwise and/or/xor/not on integers",
         "begin Print(12 and 10); Print(12 or 3); Print(6 xor 3); Print(not 0) end.", "8 15 5 -1"},
        {"shl and shr", "begin Print(1 shl 10); Print(1024 shr 3); Print(-1 shr 28) end.", "1024 128 15"},
        {"hex literals", "begin Print($FF + $10) end.", "271"},
        {"boolean xor", "begin Print(True xor True); Print(True xor False) end.", "False True"},
        {"and stops when the left side is false",
         "var a: array of Integer; begin if (Length(a) > 0) and (a[0] = 1) then Print('x') else "
         "Print('safe') end.",
         "safe"},
        {"real and integer compare", "begin Print(2 = 2.0); Print(1.5 < 2) end.", "True True"},
        {"64-bit arithmetic wraps instead of failing",
         "var i: Int64; begin i := $7FFFFFFFFFFFFFFF; i := i + 1; Print(i < 0) end.", "True"},
        {"Integer variables keep 32 bits", "var i: Integer; begin i := 2147483647; i := i + 1; Print(i) end.",
         "-2147483648"},
        {"Cardinal variables keep 32 bits unsigned", "var c: Cardinal; begin c := -1; Print(c) end.",
         "4294967295"},
        {"in with a set builder and ranges",
         "var c: Char; begin c := 'k'; Print(c in ['a'..'z']); Print(5 in [1, 3, 7..9]) end.", "True False"},
    };
    // The bounds come from the array itself, so a row added to the table is run without changing a
    // count.
    runTable(std::begin(cases), std::end(cases));
}

// String positions count from 1. In 'Hello World' the W is at 7, so Copy(s, 7, 5) gives 'World';
// Delete(s, 1, 6) then leaves 'World', and inserting 'Big ' at 1 gives 'Big World'. Copy clips
// instead of failing: a count of 100 stops at the end of the string, and a start past the end
// gives an empty string.
TEST(ScriptLanguage, StringsAndTheirRoutines) {
    // Quoted pieces and # codes with nothing between them form one literal, so 'a'#9'b'#$41 has
    // length 4. Ordering goes by character code, which puts 'B' (66) before 'a' (97). In the date
    // row 0.5 is half a day, hence 12:00, and nn stands for minutes.
    const Case cases[] = {
        {"concatenation and doubled quotes", "begin Print('it''s ' + 'fine') end.", "it's fine"},
        {"#nn characters inside literals", "begin Print(Length('a'#9'b'#$41)); Print('x'#65'y') end.",
         "4 xAy"},
        {"comparison is case-sensitive and ordinal",
         "begin Print('abc' < 'abd'); Print('B' < 'a'); Print('a' = 'A') end.", "True True False"},
        {"indexing from 1 and assigning a character",
         "var s: string; begin s := 'cat'; s[1] := 'b'; Print(s); Print(s[3]) end.", "bat t"},
        {"Copy, Pos, Delete, Insert",
         "var s: string; begin s := 'Hello World'; Print(Copy(s, 7, 5)); Print(Pos('World', s)); Delete(s, "
         "1, 6); "
         "Insert('Big ', s, 1); Print(s) end.",
         "World 7 Big World"},
        {"Copy beyond the end", "begin Print(Copy('abc', 2, 100) + '|' + Copy('abc', 5, 1) + '|') end.",
         "bc||"},
        {"UpperCase, LowerCase, Trim",
         "begin Print(UpperCase('aBc') + LowerCase('XyZ') + '[' + Trim('  t  ') + ']') end.", "ABCxyz[t]"},
        {"IntToStr, StrToInt, StrToIntDef",
         "begin Print(IntToStr(42) + '!'); Print(StrToInt(' 17') + 1); "
         "Print(StrToIntDef('x', -5)); Print(StrToInt('$1F')) end.",
         "42! 18 -5 31"},
        {"FloatToStr", "begin Print(FloatToStr(2.5)); Print(FloatToStr(1/3)); Print(FloatToStr(100)) end.",
         "2.5 0.333333333333333 100"},
        {"Format with %s %d %f %x, width and precision",
         "begin Print(Format('[%s|%5d|%-4d|%.2f|%x|%%]', ['ab', 42, 7, 3.14159, 255])) end.",
         "[ab|   42|7   |3.14|FF|%]"},
        {"Chr and Ord", "begin Print(Chr(65)); Print(Ord('a')); Print(Ord(True)) end.", "A 97 1"},
        {"Length of strings and arrays",
         "var a: array[1..4] of Integer; begin Print(Length('')); Print(Length(a)) end.", "0 4"},
        {"a string built character by character",
         "var s: string; c: Char; begin s := ''; for c := 'a' to 'e' do s := s + c; Print(s) end.", "abcde"},
        {"FormatDateTime of a fixed date",
         "begin Print(FormatDateTime('yyyy-mm-dd hh:nn', EncodeDate(2024, 2, 29) + 0.5)) end.",
         "2024-02-29 12:00"},
        {"Now is today", "begin Print(Trunc(Now) = Trunc(Date)) end.", "True"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// Continue in a repeat loop must go to the until test, not back to the top of the body. The row
// adds only even numbers, 2 + 4 + 6 + 8 + 10 = 30, and ends when i reaches 10.
TEST(ScriptLanguage, LoopsBreakAndContinue) {
    // The inner-break row counts 1 + 2 + 3 = 6 turns; leaving both loops at the first Break would
    // give 1. A for loop whose start is already past its limit runs no turn, and a case label may
    // be a single value, a list, a range or a string.
    const Case cases[] = {
        {"for to and downto",
         "var i: Integer; begin for i := 1 to 3 do Print(i); for i := 3 downto 1 do Print(i * 10) end.",
         "1 2 3 30 20 10"},
        {"a for loop that runs no turn",
         "var i: Integer; begin for i := 5 to 1 do Print(i); Print('done') end.", "done"},
        {"while with break",
         "var i: Integer; begin i := 0; while True do begin Inc(i); if i = 4 then Break; end; Print(i) end.",
         "4"},
        {"repeat until with continue",
         "var i, s: Integer; begin i := 0; s := 0; repeat Inc(i); if Odd(i) then Continue; s := s + i; until "
         "i >= 10; "
         "Print(s) end.",
         "30"},
        {"break leaves only the inner loop",
         "var i, j, n: Integer; begin n := 0; for i := 1 to 3 do for j := 1 to 10 do begin if j > i then "
         "Break; Inc(n); end; "
         "Print(n) end.",
         "6"},
        {"continue in a for loop",
         "var i: Integer; begin for i := 1 to 5 do begin if i = 3 then Continue; Print(i) end end.",
         "1 2 4 5"},
        {"Inc and Dec with a step",
         "var i: Integer; begin i := 10; Inc(i, 5); Dec(i); Dec(i, 2); Print(i) end.", "12"},
        {"case with values, lists, ranges and else",
         "var i: Integer; begin for i := 0 to 6 do case i of 0: Print('zero'); 1, 2: Print('small'); 3..4: "
         "Print('mid'); "
         "else Print('big'); end end.",
         "zero small small mid mid big big"},
        {"case on strings", "var s: string; begin s := 'b'; case s of 'a': Print(1); 'b': Print(2); end end.",
         "2"},
    };
    runTable(std::begin(cases), std::end(cases));
}

TEST(ScriptLanguage, ExceptionsAndFinally) {
    // Order matters in the finally rows: 'f2' comes before 'caught' because the inner finally runs
    // while the exception is on its way to the outer handler. Exit also passes through finally,
    // giving 'in cleanup out' with 'never' skipped.
    const Case cases[] = {
        {"except catches a raised exception and reads its message",
         "begin try raise Exception.Create('boom'); Print('not here') except on E: Exception do "
         "Print(E.Message) end end.",
         "boom"},
        {"finally runs on the normal path and on an exception",
         "begin try try Print('a') finally Print('f1') end; try raise Exception.Create('x') finally "
         "Print('f2') end "
         "except Print('caught') end end.",
         "a f1 f2 caught"},
        {"handlers are chosen by class",
         "begin try StrToInt('zz') except on E: EDivByZero do Print('div'); on E: EConvertError do "
         "Print(E.Message) end end.",
         "'zz' is not a valid integer value"},
        {"division by zero is an exception a script can catch",
         "var a, b: Integer; begin a := 1; b := 0; try Print(a div b) except on E: Exception do "
         "Print(E.ClassName) end end.",
         "EDivByZero"},
        {"a bare raise passes the exception on",
         "begin try try raise Exception.Create('inner') except Print('log'); raise; end except on E: "
         "Exception do "
         "Print(E.Message) end end.",
         "log inner"},
        {"an uncaught exception ends the run at its line",
         "begin\n  Print('a');\n  raise Exception.Create('stop');\n  Print('b')\nend.", "a error: stop @3"},
        {"except without handlers", "begin try Print(StrToInt('q')) except Print('bad number') end end.",
         "bad number"},
        {"exit inside try still runs finally",
         "procedure P; begin try Print('in'); Exit; Print('never') finally Print('cleanup') end end; begin "
         "P; Print('out') end.",
         "in cleanup out"},
        {"an index out of range is caught",
         "var a: array[0..2] of Integer; i: Integer; begin i := 3; try a[i] := 1 except "
         "on E: ERangeError do Print('range') end end.",
         "range"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// In the nested routine row Add reads the parameter n and writes the local total of the Outer call
// around it: 1 * 5 = 5, then 5 + 2 * 5 = 15.
TEST(ScriptLanguage, RoutinesAndParameters) {
    // Inside a function its own name on the left of := sets the result, while in an expression it
    // is a call, so Two + Two is 4. Exit(1) sets the result and leaves at once, which ends the
    // recursion in Fact. The Bump row relies on array elements and record fields starting at 0.
    const Case cases[] = {
        {"var parameters change the caller's variable",
         "procedure Swap(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t end;\n"
         "var x, y: Integer; begin x := 1; y := 2; Swap(x, y); Print(x); Print(y) end.",
         "2 1"},
        {"value parameters do not",
         "procedure P(a: Integer); begin a := 99 end; var x: Integer; begin x := 1; P(x); Print(x) end.",
         "1"},
        {"out parameters",
         "procedure Get(out s: string); begin s := 'got' end; var t: string; begin Get(t); Print(t) end.",
         "got"},
        {"Result, Exit with a value and recursion",
         "function Fact(n: Integer): Integer; begin if n <= 1 then Exit(1); Result := n * Fact(n - 1) end;\n"
         "begin Print(Fact(10)) end.",
         "3628800"},
        {"assigning the function's name sets its result",
         "function Two: Integer; begin Two := 2 end; begin Print(Two + Two) end.", "4"},
        {"nested routines see the enclosing locals",
         "function Outer(n: Integer): Integer; var total: Integer;\n"
         "  procedure Add(k: Integer); begin total := total + k * n end;\n"
         "begin total := 0; Add(1); Add(2); Result := total end;\n"
         "begin Print(Outer(5)) end.",
         "15"},
        {"a var parameter into an array element and a record field",
         "type TP = record X, Y: Integer; end; procedure Bump(var v: Integer); begin Inc(v, 10) end;\n"
         "var a: array[1..2] of Integer; p: TP; begin Bump(a[2]); Bump(p.Y); Print(a[2]); Print(p.Y) end.",
         "10 10"},
        {"default parameter values",
         "function Add(a: Integer; b: Integer = 5): Integer; begin Result := a + b end;\n"
         "begin Print(Add(1)); Print(Add(1, 1)) end.",
         "6 2"},
        {"forward declarations",
         "procedure B; forward; procedure A; begin Print('A'); B end; procedure B; begin Print('B') end;\n"
         "begin A end.",
         "A B"},
        {"const parameters",
         "function Twice(const s: string): string; begin Result := s + s end; begin Print(Twice('ab')) end.",
         "abab"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// Records have value semantics: after b := a, changing b.X leaves a.X at 1. Growing a dynamic
// array keeps the old elements and zeroes the new ones, so after going from 3 to 5 elements a[2]
// is still 4 and a[4] is 0.
TEST(ScriptLanguage, RecordsArraysAndTypes) {
    // m[1, 2] and m[1][2] name the same element, giving 7 + 3 = 10. Round sends ties to the even
    // neighbour, 2.5 to 2 and 3.5 to 4, whereas Trunc drops the fraction, so -2.7 becomes -2. The
    // Text of a string list ends its last line with CR LF too.
    const Case cases[] = {
        {"records are copied on assignment",
         "type TP = record X, Y: Integer; Name: string; end; var a, b: TP; begin a.X := 1; a.Name := 'a'; b "
         ":= a; b.X := 2; "
         "Print(a.X); Print(b.X); Print(b.Name) end.",
         "1 2 a"},
        {"with on a record",
         "type TP = record X, Y: Integer; end; var p: TP; begin with p do begin X := 3; Y := X * 2 end; "
         "Print(p.Y) end.",
         "6"},
        {"static arrays with bounds",
         "var a: array[5..7] of string; i: Integer; begin for i := Low(a) to High(a) do "
         "a[i] := IntToStr(i); Print(a[5] + a[7]); Print(Low(a)); Print(High(a)) end.",
         "57 5 7"},
        {"dynamic arrays and SetLength",
         "var a: array of Integer; i: Integer; begin SetLength(a, 3); for i := 0 to High(a) do a[i] := i * "
         "i; SetLength(a, 5); "
         "Print(Length(a)); Print(a[2]); Print(a[4]) end.",
         "5 4 0"},
        {"two-dimensional arrays",
         "var m: array[0..1, 0..2] of Integer; begin m[1, 2] := 7; m[0][1] := 3; Print(m[1][2] + m[0, 1]) "
         "end.",
         "10"},
        {"arrays of records",
         "type TP = record N: Integer; end; var a: array of TP; begin SetLength(a, 2); a[1].N := 5; "
         "Print(a[1].N + a[0].N) end.",
         "5"},
        {"enumerations and Ord",
         "type TColour = (Red, Green, Blue); var c: TColour; begin c := Blue; Print(Ord(c)); "
         "Print(c > Red); case c of Red: Print('r'); Blue: Print('b'); end end.",
         "2 True b"},
        {"constants and typed constants",
         "const N = 3; Greeting = 'hi'; Half: Double = 0.5; begin Print(N * 2); Print(Greeting); "
         "Print(Half * 4) end.",
         "6 hi 2"},
        {"reals and Round with ties to even, Trunc",
         "var d: Double; begin d := 2.5; Print(Round(d)); Print(Round(3.5)); "
         "Print(Trunc(-2.7)); d := 1; Print(d / 4) end.",
         "2 4 -2 0.25"},
        {"TStringList",
         "var l: TStringList; begin l := TStringList.Create; try l.Add('b'); l.Add('a'); l.Sort; "
         "Print(l.Count); Print(l[0] + l.Strings[1]); Print(l.IndexOf('b')); l.Delete(0); Print(l.Text = "
         "'b'#13#10) "
         "finally l.Free end end.",
         "2 ab 1 True"},
        {"an object in with",
         "var l: TStringList; begin l := TStringList.Create; with l do begin Add('x'); Add('y'); "
         "Print(Count) end end.",
         "2"},
        {"bare main block without a program header", "begin Print('bare') end.", "bare"},
        {"uses is ignored", "program P; uses Classes, SysUtils; begin Print('ok') end.", "ok"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// Declaration and use are spelled differently on purpose, so the lookup of variables, types,
// keywords and built-in routines must all ignore case.
TEST(ScriptLanguage, NamesIgnoreCaseAndCommentsAreSkipped) {
    const Case cases[] = {
        {"identifiers, keywords and routines in any case",
         "VAR Counter: INTEGER; BEGIN counter := 2; COUNTER := CoUnTeR + 1; print(inttostr(counter)) END.",
         "3"},
        {"all three comment styles",
         "begin { one } Print(1); (* two\n lines *) Print(2); // three\n Print(3) end.", "1 2 3"},
        {"compiler directives are comments", "{$mode delphi} begin Print('d') end.", "d"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// The first fault is reported with the line and column where it is.
TEST(ScriptLanguage, CompileErrorsCarryLineAndColumn) {
    // Lines and columns count from 1. A missing token is reported where the unexpected one stands,
    // so the absent semicolon gives 2:1, at 'begin'. Unterminated strings and comments point to
    // their opening mark, and a wrong argument count points to the opening bracket, 3:4 for P(1,
    // 2). Text that stops too early is reported one column past its last character.
    const Case cases[] = {
        {"unknown identifier", "begin\n  Print(1);\n  Foo := 2\nend.",
         "compile: Unknown identifier 'Foo' @3:3"},
        {"missing semicolon", "var a: Integer\nbegin end.", "compile: ';' expected but 'begin' found @2:1"},
        {"unterminated string", "begin\n  Print('abc)\nend.", "compile: Unterminated string @2:9"},
        {"unterminated comment", "begin { no end\nend.", "compile: Unterminated comment @1:7"},
        {"unknown type", "var x: TNoSuch;\nbegin end.", "compile: Unknown type 'TNoSuch' @1:8"},
        {"wrong argument count", "procedure P(a: Integer); begin end;\nbegin\n  P(1, 2)\nend.",
         "compile: Invalid number of parameters for 'P' @3:4"},
        {"wrong argument count of a run-time routine", "begin IntToStr(1, 2) end.",
         "compile: Invalid number of parameters for 'IntToStr' @1:15"},
        {"assigning a constant", "const C = 1;\nbegin C := 2 end.", "compile: Cannot assign to 'C' @2:7"},
        {"break outside a loop", "begin\n  Break\nend.", "compile: 'Break' is only allowed in a loop @2:3"},
        {"missing end", "begin Print(1);", "compile: 'end' expected but end of text found @1:16"},
        {"the first of two faults", "begin\n  A := 1;\n  B := 2\nend.",
         "compile: Unknown identifier 'A' @2:3"},
        {"duplicate identifier", "var a: Integer;\n    A: string;\nbegin end.",
         "compile: Duplicate identifier 'A' @2:5"},
        {"an unexpected character", "begin\n  Print(1 ? 2)\nend.", "compile: Unexpected character '?' @2:11"},
    };
    // Compilation finishes before anything runs: the first row has a valid Print(1) ahead of the
    // fault, yet its expected text holds only the compile message.
    runTable(std::begin(cases), std::end(cases));
}

// These programs compile and fail only while running, even the Integer assigned to a string, and
// their position is a line without a column.
TEST(ScriptLanguage, RunTimeErrorsCarryTheScriptLine) {
    const Case cases[] = {
        {"type mismatch", "var s: string;\nbegin\n  s := 'a';\n  s := 1\nend.",
         "error: Type mismatch: Integer where a string is needed @4"},
        {"nil object", "var l: TStringList;\nbegin\n  l.Add('x')\nend.",
         "error: Access violation: 'Add' of a nil object @3"},
        {"range", "var a: array of Integer;\nbegin\n  SetLength(a, 2);\n  a[2] := 1\nend.",
         "error: Index 2 is out of range @4"},
        {"inside a routine: the line of the fault",
         "procedure P;\nbegin\n  StrToInt('x')\nend;\nbegin\n  P\nend.",
         "error: 'x' is not a valid integer value @3"},
    };
    runTable(std::begin(cases), std::end(cases));
}

// A runaway script ends with an error instead of hanging; so does runaway recursion.
TEST(ScriptLanguage, StepBudgetAndCallDepthStopRunawayScripts) {
    // One harness serves the whole test, so limits set on its engine stay in force for the later
    // runs.
    test::ScriptHarness harness;
    harness.engine->setStepBudget(10000);
    // The loop body is empty, so the turns of the loop themselves must use up steps.
    EXPECT_EQ(harness.run("begin\n  while True do ;\nend.").toStdString(),
              "abort: The script ran longer than its budget of 10000 steps and was stopped @2");
    // This run follows an aborted one on the same engine. Steps and output must start afresh with
    // each run, otherwise the later sum of 1 to 1000, which is 500500, could not finish within the
    // same budget.
    EXPECT_EQ(harness.run("begin repeat until False end.").toStdString(),
              "abort: The script ran longer than its budget of 10000 steps and was stopped @1");
    // An exception handler cannot swallow the stop.
    EXPECT_EQ(harness.run("begin try while True do ; except Print('caught') end end.").toStdString(),
              "abort: The script ran longer than its budget of 10000 steps and was stopped @1");
    // A budget large enough for the work lets it finish.
    EXPECT_EQ(
        harness.run("var i, s: Integer; begin for i := 1 to 1000 do s := s + i; Print(s) end.").toStdString(),
        "500500");

    // Raised so that the runaway recursion below meets the call depth limit before it runs out of
    // steps.
    harness.engine->setStepBudget(1000000);
    harness.engine->setMaxCallDepth(50);
    EXPECT_EQ(harness.run("procedure R(n: Integer); begin R(n + 1) end;\nbegin\n  R(0)\nend.").toStdString(),
              "abort: Too many nested calls (more than 50); the script was stopped @1");
    // D(40) nests 41 calls, from D(40) down to D(0), which fits within 50. It also shows that the
    // depth count is back to its start after the aborted run before it.
    EXPECT_EQ(harness
                  .run("function D(n: Integer): Integer; begin if n = 0 then Result := 0 else Result := 1 + "
                       "D(n - 1) end;\n"
                       "begin Print(D(40)) end.")
                  .toStdString(),
              "40");
}
