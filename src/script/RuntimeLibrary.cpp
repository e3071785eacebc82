/*
 * Fills an interpreter with the classes, constants and routines that scripts can use without
 * declaring them. Each group of routines is a function returning a table of names, argument
 * counts, write-back masks and native functions, and addRuntimeLibrary hands every row to the
 * engine. A native function gets its arguments as a vector, converts them through the engine
 * (toInteger, toText, toFloat) and either returns a result or changes an element whose mask bit is
 * set. Faults go through engine.fail, some with an exception class name such as EConvertError. The
 * routines keep no state between calls.
 */
#include "RuntimeLibrary.h"

#include "DateTimeValue.h"
#include "ExceptionObject.h"
#include "FormatText.h"
#include "Interpreter.h"
#include "StringListObject.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::RuntimeLibrary)
};

using Args = std::vector<Value>;

// A routine of the library: it takes `minArgs`…`maxArgs` values and writes back the arguments
// whose bits are set in `varMask`.
struct LibraryRoutine {
    const char* name;
    int minArgs;
    int maxArgs;
    // Bit n stands for argument n, counted from 0: Delete has 1 for its first argument, Insert has
    // 2 for its second. An argument changed without its bit would not be written back.
    std::uint32_t varMask;
    NativeFunction run;
};

// Round and Trunc both come here. Rounding gives 2 for 2.5 and 4 for 3.5; truncating gives -2 for
// -2.7.
std::int64_t checkedRound(Interpreter& engine, double v, bool truncate) {
    const double r = truncate ? std::trunc(v) : std::nearbyint(v); // nearbyint: ties to even
    // Casting a NaN, an infinity or a value beyond 64 bits to an integer is undefined. The limit
    // lies a little under 2^63 (about 9.223e18), so what passes fits on both sides.
    if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) {
        // The context named in full: lupdate takes a function returning a std:: type for one of std's.
        engine.fail(
            QCoreApplication::translate("lumeno::script::RuntimeLibrary", "Invalid floating point operation"),
            QStringLiteral("EInvalidOp"));
    }
    return static_cast<std::int64_t>(r);
}

// Hands the text back unchanged when its length, counted in UTF-16 units, is within the engine's
// limit, so a caller can wrap the value it is about to store.
QString checkedText(Interpreter& engine, QString text) {
    if (text.size() > Interpreter::kMaxStringLength) {
        engine.fail(Texts::tr("Out of memory: the string is too long"));
    }
    return text;
}

// Brings a script's 64-bit number into 0…`size` before it is narrowed to a Qt index. `size` must
// not be negative, as std::clamp needs its bounds in order.
qsizetype clampIndex(std::int64_t v, qsizetype size) {
    return static_cast<qsizetype>(std::clamp<std::int64_t>(v, 0, size));
}

// Char and Boolean values hold their ordinal in `integer`, so it is read directly; other kinds go
// through the engine's conversion. Ord, Succ and Pred share this.
std::int64_t ordinalOf(Interpreter& engine, const Value& v) {
    if (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean) {
        return v.integer;
    }
    return engine.toInteger(v);
}

// Reads decimal text, or hexadecimal after "$" or "0x", with spaces around it and a sign in front:
// "$FF" gives 255 and "-0x10" gives -16. The caller must test `*ok` before using the result, since
// the return value alone does not tell a failure.
std::int64_t strToInt(const QString& text, bool* ok) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    std::int64_t v = 0;
    bool good = false;
    if (t.startsWith(u'$')) {
        v = t.mid(1).toLongLong(&good, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        v = t.mid(2).toLongLong(&good, 16);
    } else if (!t.isEmpty() && t.at(0).isDigit()) {
        // The first character must be a digit because toLongLong takes a sign of its own: without
        // the test, "--5" would lose one minus here and still be read as a number. Empty text
        // matches no branch and leaves `good` false.
        v = t.toLongLong(&good, 10);
    }
    // The sign comes before the 32-bit range check, so "-2147483648" is accepted while
    // "2147483648" is not.
    if (negative) {
        v = -v;
    }
    *ok = good && v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max();
    return v;
}

// High or Low of an array or a string.
NativeFunction bound(bool high) {
    return [high](Interpreter& e, Args& a) {
        if (a[0].kind == Value::Kind::Array) {
            const std::int64_t low = a[0].array->low;
            // An array from 1 with three items has High 3. An empty one gives Low - 1, so a loop
            // from Low to High does not run.
            return Value::ofInteger(high ? low + static_cast<std::int64_t>(a[0].array->items.size()) - 1
                                         : low);
        }
        if (a[0].isText()) {
            // Script strings count from 1, so High equals the length and is 0 for empty text.
            return Value::ofInteger(high ? e.toText(a[0]).size() : 1);
        }
        e.fail(Texts::tr("High and Low need an array or a string"));
    };
}

// Trims control characters and spaces: left (-1), right (1) or both (0).
NativeFunction trim(int side) {
    return [side](Interpreter& e, Args& a) {
        QString s = e.toText(a[0]);
        // `from` and `to` enclose the part to keep, `to` being one past its end. Text made up of
        // blanks alone moves them together, and the result is empty.
        qsizetype from = 0, to = s.size();
        if (side <= 0) {
            while (from < to && s.at(from) <= u' ') {
                ++from;
            }
        }
        if (side >= 0) {
            while (to > from && s.at(to - 1) <= u' ') {
                --to;
            }
        }
        return Value::ofString(s.mid(from, to - from));
    };
}

// Inc or Dec of an integer or a char variable, by one or by the second argument.
NativeFunction step(int sign) {
    return [sign](Interpreter& e, Args& a) {
        // The step is one when the script leaves out the second argument, which the table allows
        // by a minimum of 1.
        const std::int64_t by = a.size() > 1 ? e.toInteger(a[1]) : 1;
        Value v = a[0];
        if (v.kind == Value::Kind::Char) {
            // The cast keeps 16 bits, so a Char stays a UTF-16 unit: Inc of #$FFFF gives #0.
            v.integer = static_cast<char16_t>(v.integer + sign * by);
        } else {
            // The sum is made in unsigned arithmetic, where overflow wraps; in signed arithmetic
            // it would be undefined.
            v = Value::ofInteger(static_cast<std::int64_t>(static_cast<std::uint64_t>(e.toInteger(v)) +
                                                           static_cast<std::uint64_t>(sign * by)));
        }
        // The result reaches the script's variable through the first element, whose mask bit is
        // set in the rows of Inc and Dec. The returned Value is empty.
        a[0] = v;
        return Value{};
    };
}

// Max or Min, of integers as integers and of anything else as floats.
NativeFunction extreme(bool max) {
    return [max](Interpreter& e, Args& a) {
        // Two integers are compared as integers, so the result keeps its kind and large values
        // lose no digits in a double. With one float, as in Max(2, 1.5), the result is the float
        // 2.0.
        if (a[0].kind == Value::Kind::Integer && a[1].kind == Value::Kind::Integer) {
            return Value::ofInteger(max ? std::max(a[0].integer, a[1].integer)
                                        : std::min(a[0].integer, a[1].integer));
        }
        const double x = e.toFloat(a[0]), y = e.toFloat(a[1]);
        return Value::ofFloat(max ? std::max(x, y) : std::min(x, y));
    };
}

// Conversions between numbers, Booleans and text.
std::vector<LibraryRoutine> conversionRoutines() {
    return {
        {"IntToStr", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(QString::number(e.toInteger(a[0]))); }},
        {"StrToInt", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             bool ok = false;
             const QString text = e.toText(a[0]);
             const std::int64_t v = strToInt(text, &ok);
             if (!ok) {
                 // The message quotes the text as the script gave it, before trimming.
                 e.fail(Texts::tr("'%1' is not a valid integer value").arg(text),
                        QStringLiteral("EConvertError"));
             }
             return Value::ofInteger(v);
         }},
        {"StrToIntDef", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             bool ok = false;
             const std::int64_t v = strToInt(e.toText(a[0]), &ok);
             // The default is converted to an integer only when the text fails to parse.
             return Value::ofInteger(ok ? v : e.toInteger(a[1]));
         }},
        {"IntToHex", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             // The low 32 bits alone are shown, so -1 gives FFFFFFFF and not sixteen digits.
             QString s =
                 QString::number(static_cast<std::uint64_t>(e.toInteger(a[0])) & 0xFFFFFFFFull, 16).toUpper();
             // The width is a minimum: IntToHex(255, 4) gives 00FF, while IntToHex(4096, 2) still
             // gives 1000. The clamp bounds the padding a script can ask for.
             const std::int64_t digits = std::clamp<std::int64_t>(e.toInteger(a[1]), 0, 32);
             if (s.size() < digits) {
                 s = QString(digits - s.size(), u'0') + s;
             }
             return Value::ofString(s);
         }},
        {"FloatToStr", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(floatText(e.toFloat(a[0]))); }},
        {"StrToFloat", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             bool ok = false;
             const QString text = e.toText(a[0]);
             const double v = text.trimmed().toDouble(&ok);
             if (!ok) {
                 e.fail(Texts::tr("'%1' is not a valid floating point value").arg(text),
                        QStringLiteral("EConvertError"));
             }
             return Value::ofFloat(v);
         }},
        {"BoolToStr", 1, 2, 0,
         [](Interpreter& e, Args& a) {
             const bool b = e.toBoolean(a[0]);
             // A second argument that is true asks for words; without it the result is the number
             // as text, -1 for true.
             if (a.size() > 1 && e.toBoolean(a[1])) {
                 return Value::ofString(b ? QStringLiteral("True") : QStringLiteral("False"));
             }
             return Value::ofString(b ? QStringLiteral("-1") : QStringLiteral("0"));
         }},
    };
}

// Strings: parts, case, trimming, comparing, quoting, Format.
std::vector<LibraryRoutine> stringRoutines() {
    return {
        {"Copy", 2, 3, 0,
         [](Interpreter& e, Args& a) {
             const QString s = e.toText(a[0]);
             const std::int64_t index = e.toInteger(a[1]);
             // Without a count the rest of the text is meant, so a number larger than needed is
             // used and clamped below.
             const std::int64_t count =
                 a.size() > 2 ? e.toInteger(a[2]) : std::numeric_limits<std::int32_t>::max();
             // Script positions start at 1 and Qt's at 0. Copy('Hello', 2, 3) has from = 1 and n =
             // 3 and gives "ell"; an index past the end gives from = size and n = 0, hence empty
             // text.
             const qsizetype from = clampIndex(index - 1, s.size());
             const qsizetype n = clampIndex(count, s.size() - from);
             // An index below 1 uses up part of the count before the text begins: Copy('Hello', 0,
             // 3) takes 3 + 0 - 1 = 2 characters, "He".
             return Value::ofString(index < 1 ? s.mid(0, clampIndex(count + index - 1, s.size()))
                                              : s.mid(from, n));
         }},
        {"Delete", 3, 3, 1,
         [](Interpreter& e, Args& a) {
             QString s = e.toText(a[0]);
             const std::int64_t index = e.toInteger(a[1]), count = e.toInteger(a[2]);
             // A start outside the text or a count below 1 changes nothing. Otherwise a count that
             // is too large removes up to the end: Delete('Hello', 2, 3) leaves "Ho".
             if (index >= 1 && index <= s.size() && count > 0) {
                 s.remove(static_cast<qsizetype>(index - 1), clampIndex(count, s.size()));
             }
             a[0] = Value::ofString(s);
             return Value{};
         }},
        {"Insert", 3, 3, 2,
         [](Interpreter& e, Args& a) {
             QString s = e.toText(a[1]);
             // An index below 1 inserts at the front, one beyond the end appends.
             const qsizetype at = clampIndex(e.toInteger(a[2]) - 1, s.size());
             s.insert(at, e.toText(a[0]));
             a[1] = Value::ofString(checkedText(e, s));
             return Value{};
         }},
        {"Pos", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             const QString sub = e.toText(a[0]);
             // Qt finds empty text at position 0, which would become 1 below; here it counts as
             // not found.
             if (sub.isEmpty()) {
                 return Value::ofInteger(0);
             }
             // indexOf gives -1 when nothing is found, so adding 1 yields both the 1-based
             // position and 0 for "absent".
             return Value::ofInteger(e.toText(a[1]).indexOf(sub) + 1);
         }},
        {"UpperCase", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toUpper()); }},
        {"LowerCase", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toLower()); }},
        {"AnsiUpperCase", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toUpper()); }},
        {"AnsiLowerCase", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toLower()); }},
        {"Trim", 1, 1, 0, trim(0)},
        {"TrimLeft", 1, 1, 0, trim(-1)},
        {"TrimRight", 1, 1, 0, trim(1)},
        {"CompareText", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             // Only the sign of the result, or its being zero, has a meaning; QString::compare
             // promises no particular size.
             return Value::ofInteger(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseInsensitive));
         }},
        {"CompareStr", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             return Value::ofInteger(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseSensitive));
         }},
        {"SameText", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             return Value::ofBoolean(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseInsensitive) ==
                                     0);
         }},
        {"QuotedStr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             // Quotes inside the text are doubled, then the whole is enclosed: It's becomes
             // 'It''s'.
             return Value::ofString(
                 u'\'' + e.toText(a[0]).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'');
         }},
        {"StringOfChar", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             const QString c = e.toText(a[0]);
             const std::int64_t n = e.toInteger(a[1]);
             // The count is tested before the string is built, so that an excessive one fails
             // without allocating it.
             if (n > Interpreter::kMaxStringLength) {
                 e.fail(Texts::tr("Out of memory: the string is too long"));
             }
             // Only the first UTF-16 unit of the argument is repeated; a count of zero or less
             // gives empty text.
             return Value::ofString(n <= 0 || c.isEmpty() ? QString()
                                                          : QString(static_cast<qsizetype>(n), c.at(0)));
         }},
        {"Format", 2, 2, 0,
         [](Interpreter& e, Args& a) { return Value::ofString(formatText(e, e.toText(a[0]), a[1])); }},
    };
}

// Lengths and bounds of strings and arrays.
std::vector<LibraryRoutine> lengthRoutines() {
    return {
        {"Length", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             if (a[0].kind == Value::Kind::Array) {
                 return Value::ofInteger(static_cast<std::int64_t>(a[0].array->items.size()));
             }
             return Value::ofInteger(e.toText(a[0]).size());
         }},
        {"SetLength", 2, 2, 1,
         [](Interpreter& e, Args& a) {
             const std::int64_t n = e.toInteger(a[1]);
             // This one limit covers arrays and strings alike, and it comes before any copy or
             // allocation.
             if (n < 0 || n > Interpreter::kMaxArrayLength) {
                 e.fail(Texts::tr("SetLength: %1 is out of range").arg(n), QStringLiteral("ERangeError"));
             }
             if (a[0].kind == Value::Kind::Array) {
                 // Fixed arrays are refused, and so is an array without type information, because
                 // growing reads the element type from it.
                 if (!a[0].array->type || a[0].array->type->kind != Type::Kind::DynamicArray) {
                     e.fail(Texts::tr("SetLength needs a dynamic array"));
                 }
                 // A resized array is a new one, as the language copies on resize.
                 auto resized = std::make_shared<ArrayData>(*a[0].array);
                 // Shrinking drops items from the end. Growing appends a default value made
                 // separately for each new item, and the items already there stay in place.
                 while (static_cast<std::int64_t>(resized->items.size()) > n) {
                     resized->items.pop_back();
                 }
                 while (static_cast<std::int64_t>(resized->items.size()) < n) {
                     resized->items.push_back(defaultValue(resized->type->element));
                 }
                 // Only this argument gets the new array; other values that share the old one keep
                 // their length and items.
                 a[0].array = std::move(resized);
                 return Value{};
             }
             QString s = e.toText(a[0]);
             // Added positions are filled with spaces, as resize would otherwise leave them
             // uninitialised.
             s.resize(static_cast<qsizetype>(n), u' ');
             a[0] = Value::ofString(s);
             return Value{};
         }},
        {"High", 1, 1, 0, bound(true)},
        {"Low", 1, 1, 0, bound(false)},
    };
}

// Characters, ordinals and references.
std::vector<LibraryRoutine> ordinalRoutines() {
    return {
        {"Chr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             const std::int64_t code = e.toInteger(a[0]);
             // A Char holds one UTF-16 unit, so a larger code has to be refused before the cast
             // cuts it: 65536 would become 0.
             if (code < 0 || code > 0xFFFF) {
                 e.fail(Texts::tr("Chr: %1 is out of range").arg(code), QStringLiteral("ERangeError"));
             }
             return Value::ofChar(static_cast<char16_t>(code));
         }},
        {"Ord", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             // A string of one character counts as that character: its code is returned and the
             // engine is not asked to read it as a number.
             if (a[0].kind == Value::Kind::String && a[0].text.size() == 1) {
                 return Value::ofInteger(a[0].text.at(0).unicode());
             }
             return Value::ofInteger(ordinalOf(e, a[0]));
         }},
        {"Inc", 1, 2, 1, step(1)},
        {"Dec", 1, 2, 1, step(-1)},
        {"Succ", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             // Working on a copy keeps the kind of the argument, so Succ('a') is the Char 'b' and
             // not 98. The script's own variable stays unchanged, unlike with Inc.
             Value v = a[0];
             v.integer = ordinalOf(e, v) + 1;
             return v;
         }},
        {"Pred", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             Value v = a[0];
             v.integer = ordinalOf(e, v) - 1;
             return v;
         }},
        {"Odd", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofBoolean((e.toInteger(a[0]) & 1) != 0); }},
        {"Assigned", 1, 1, 0,
         [](Interpreter&, Args& a) {
             // Only a non-null object or routine reference counts as assigned; a value of another
             // kind gives False.
             return Value::ofBoolean((a[0].kind == Value::Kind::Object && a[0].object) ||
                                     (a[0].kind == Value::Kind::Routine && a[0].routine));
         }},
    };
}

// Arithmetic and rounding.
std::vector<LibraryRoutine> mathsRoutines() {
    return {
        {"Abs", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             // A float stays a float; other arguments are taken as integers. Sqr makes the same
             // choice.
             if (a[0].kind == Value::Kind::Float) {
                 return Value::ofFloat(std::fabs(a[0].real));
             }
             const std::int64_t v = e.toInteger(a[0]);
             // Negating through unsigned avoids signed overflow for the smallest 64-bit integer,
             // which has no positive counterpart and comes out as itself.
             return Value::ofInteger(v < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v))
                                           : v);
         }},
        {"Sqr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             if (a[0].kind == Value::Kind::Float) {
                 return Value::ofFloat(a[0].real * a[0].real);
             }
             // Multiplying unsigned lets a product that is too large wrap, where a signed one
             // would be undefined.
             const auto v = static_cast<std::uint64_t>(e.toInteger(a[0]));
             return Value::ofInteger(static_cast<std::int64_t>(v * v));
         }},
        {"Sqrt", 1, 1, 0, [](Interpreter& e, Args& a) { return Value::ofFloat(std::sqrt(e.toFloat(a[0]))); }},
        {"Round", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofInteger(checkedRound(e, e.toFloat(a[0]), false)); }},
        {"Trunc", 1, 1, 0,
         [](Interpreter& e, Args& a) { return Value::ofInteger(checkedRound(e, e.toFloat(a[0]), true)); }},
        {"Frac", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             const double v = e.toFloat(a[0]);
             // The fraction keeps the sign of the value: -2.5 gives -0.5.
             return Value::ofFloat(v - std::trunc(v));
         }},
        {"Int", 1, 1, 0, [](Interpreter& e, Args& a) { return Value::ofFloat(std::trunc(e.toFloat(a[0]))); }},
        {"Max", 2, 2, 0, extreme(true)},
        {"Min", 2, 2, 0, extreme(false)},
    };
}

// The clock, and dates as text.
std::vector<LibraryRoutine> dateRoutines() {
    return {
        {"Now", 0, 0, 0,
         [](Interpreter&, Args&) { return Value::ofFloat(toDateTimeValue(QDateTime::currentDateTime())); }},
        {"Date", 0, 0, 0,
         [](Interpreter&, Args&) {
             // Dropping the fraction, which is the time of day, leaves the date alone; Time below
             // returns the part dropped here.
             return Value::ofFloat(std::trunc(toDateTimeValue(QDateTime::currentDateTime())));
         }},
        {"Time", 0, 0, 0,
         [](Interpreter&, Args&) {
             const double v = toDateTimeValue(QDateTime::currentDateTime());
             return Value::ofFloat(v - std::trunc(v));
         }},
        {"EncodeDate", 3, 3, 0,
         [](Interpreter& e, Args& a) {
             // The clamps keep the casts to int from wrapping a huge number into a plausible one.
             // Those for month and day reach one step outside the calendar, so month 13 or day 32
             // still fails isValid below; the year is brought into 1 to 9999.
             const QDate d(static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[0]), 1, 9999)),
                           static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[1]), 0, 13)),
                           static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[2]), 0, 32)));
             if (!d.isValid()) {
                 e.fail(Texts::tr("Invalid argument to date encode"), QStringLiteral("EConvertError"));
             }
             return Value::ofFloat(toDateValue(d));
         }},
        {"DateToStr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             // The date follows the system locale's short form, while the times below have a fixed
             // pattern in which "nn" stands for the minutes.
             return Value::ofString(
                 QLocale::system().toString(fromDateTimeValue(e.toFloat(a[0])).date(), QLocale::ShortFormat));
         }},
        {"TimeToStr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             return Value::ofString(
                 formatDateTime(QStringLiteral("hh:nn:ss"), fromDateTimeValue(e.toFloat(a[0]))));
         }},
        {"DateTimeToStr", 1, 1, 0,
         [](Interpreter& e, Args& a) {
             const QDateTime moment = fromDateTimeValue(e.toFloat(a[0]));
             return Value::ofString(QLocale::system().toString(moment.date(), QLocale::ShortFormat) + u' ' +
                                    formatDateTime(QStringLiteral("hh:nn:ss"), moment));
         }},
        {"FormatDateTime", 2, 2, 0,
         [](Interpreter& e, Args& a) {
             return Value::ofString(formatDateTime(e.toText(a[0]), fromDateTimeValue(e.toFloat(a[1]))));
         }},
    };
}

// Classes are registered from parent to child. TPersistent and TStrings come without a creating
// function and serve as ancestors of TStringList.
void addClasses(Interpreter& engine) {
    engine.addClass(QStringLiteral("TPersistent"), QStringLiteral("TObject"));
    engine.addClass(QStringLiteral("TStrings"), QStringLiteral("TPersistent"));
    engine.addClass(QStringLiteral("TStringList"), QStringLiteral("TStrings"),
                    [](Interpreter&, Args&) { return std::make_shared<StringListObject>(); });
    const std::pair<const char*, const char*> exceptions[] = {
        {"Exception", "TObject"},     {"EConvertError", "Exception"}, {"EDivByZero", "Exception"},
        {"ERangeError", "Exception"}, {"EInvalidOp", "Exception"},    {"EAbort", "Exception"},
    };
    for (const auto& [name, parent] : exceptions) {
        const QString className = QString::fromLatin1(name);
        // The class name is captured by value because the creating function outlives this loop.
        // One function body thus serves all the exception types, each object carrying its own
        // class name.
        engine.addClass(className, QString::fromLatin1(parent), [className](Interpreter& e, Args& args) {
            // Create takes the message or nothing; without it the message is empty.
            if (args.size() > 1) {
                e.fail(Texts::tr("Invalid number of parameters for 'Create'"));
            }
            return std::make_shared<ExceptionObject>(className, args.empty() ? QString() : e.toText(args[0]));
        });
    }
}

void addConstants(Interpreter& engine) {
    engine.addConstant(QStringLiteral("True"), Value::ofBoolean(true),
                       engine.builtinType(QStringLiteral("Boolean")));
    engine.addConstant(QStringLiteral("False"), Value::ofBoolean(false),
                       engine.builtinType(QStringLiteral("Boolean")));
    engine.addConstant(QStringLiteral("MaxInt"), Value::ofInteger(2147483647),
                       engine.builtinType(QStringLiteral("Integer")));
}

} // namespace

void addRuntimeLibrary(Interpreter& engine) {
    addClasses(engine); // first, so routines may name them
    addConstants(engine);
    for (auto table :
         {conversionRoutines, stringRoutines, lengthRoutines, ordinalRoutines, mathsRoutines, dateRoutines}) {
        // The loop keeps the vector returned by table() alive until its end, so the rows can be
        // taken by reference and their functions moved out.
        for (LibraryRoutine& routine : table()) {
            engine.addBuiltin(QString::fromLatin1(routine.name), routine.minArgs, routine.maxArgs,
                              routine.varMask, std::move(routine.run));
        }
    }
}

} // namespace lumeno::script
