#include "RuntimeLibrary.h"

#include "ExceptionObject.h"
#include "Interpreter.h"
#include "StringListObject.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace lumeno::script {

namespace {

using Args = std::vector<Value>;

const QDate kDateBase(1899, 12, 30);

QString floatText(double v) {
    if (std::isnan(v)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(v)) {
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    QString s = QString::number(v, 'g', 15);
    s.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
    return s;
}

std::int64_t checkedRound(Interpreter& engine, double v, bool truncate) {
    const double r = truncate ? std::trunc(v) : std::nearbyint(v); // nearbyint: ties to even
    if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) {
        engine.fail(QStringLiteral("Invalid floating point operation"), QStringLiteral("EInvalidOp"));
    }
    return static_cast<std::int64_t>(r);
}

QString checkedText(Interpreter& engine, QString text) {
    if (text.size() > Interpreter::kMaxStringLength) {
        engine.fail(QStringLiteral("Out of memory: the string is too long"));
    }
    return text;
}

qsizetype clampIndex(std::int64_t v, qsizetype size) {
    return static_cast<qsizetype>(std::clamp<std::int64_t>(v, 0, size));
}

std::int64_t ordinalOf(Interpreter& engine, const Value& v) {
    if (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean) {
        return v.integer;
    }
    return engine.toInteger(v);
}

std::int64_t strToInt(Interpreter& engine, const QString& text, bool* ok) {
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
        v = t.toLongLong(&good, 10);
    }
    if (negative) {
        v = -v;
    }
    *ok = good && v >= std::numeric_limits<std::int32_t>::min() &&
          v <= std::numeric_limits<std::int32_t>::max();
    (void)engine;
    return v;
}

} // namespace

double toDateTimeValue(const QDateTime& moment) {
    const qint64 days = kDateBase.daysTo(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
    return static_cast<double>(days) + (days >= 0 ? fraction : -fraction);
}

QDateTime fromDateTimeValue(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        value = 0;
    }
    const double whole = std::trunc(value);
    const QDate date = kDateBase.addDays(static_cast<qint64>(whole));
    const int msecs = static_cast<int>(std::llround(std::fabs(value - whole) * 86400000.0)) % 86400000;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

QString formatDateTime(const QString& format, const QDateTime& moment) {
    const QLocale locale = QLocale::system();
    const QDate d = moment.date();
    const QTime t = moment.time();
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0;
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < format.size() && format.at(i + n).toLower() == c) {
            ++n;
        }
        return n;
    };
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        const qsizetype n = run(lower);
        if (lower == u'y') {
            out += n <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'))
                          : QString::number(d.year());
        } else if (lower == u'm' && lastWasHour && n <= 2) {
            out += n == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.minute());
        } else if (lower == u'm') {
            out += n == 1   ? QString::number(d.month())
                   : n == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'))
                   : n == 3 ? locale.monthName(d.month(), QLocale::ShortFormat)
                            : locale.monthName(d.month(), QLocale::LongFormat);
        } else if (lower == u'd') {
            out += n == 1   ? QString::number(d.day())
                   : n == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'))
                   : n == 3 ? locale.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                            : locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
        } else if (lower == u'h') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.hour());
        } else if (lower == u'n') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.minute());
        } else if (lower == u's') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.second());
        } else if (lower == u'z') {
            out += n >= 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'))
                          : QString::number(t.msec());
        } else {
            out += format.mid(i, n > 0 ? n : 1);
            i += n > 0 ? n : 1;
            if (!c.isSpace() && c != u':') {
                lastWasHour = false;
            }
            continue;
        }
        lastWasHour = lower == u'h';
        i += n;
    }
    return out;
}

QString formatText(Interpreter& engine, const QString& format, const Value& args) {
    std::vector<Value> items;
    if (args.kind == Value::Kind::Array) {
        items.assign(args.array->items.begin(), args.array->items.end());
    } else if (args.kind != Value::Kind::Empty) {
        items.push_back(args);
    }
    QString out;
    size_t next = 0;
    qsizetype i = 0;
    auto bad = [&] {
        engine.fail(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format),
                    QStringLiteral("EConvertError"));
    };
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c != u'%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format.at(i) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        auto number = [&]() -> int {
            int v = -1;
            while (i < format.size() && format.at(i).isDigit()) {
                v = std::max(v, 0) * 10 + (format.at(i).unicode() - u'0');
                if (v > 1000) {
                    bad();
                }
                ++i;
            }
            return v;
        };
        int width = number();
        if (i < format.size() && format.at(i) == u':') {
            ++i;
            if (width < 0) {
                bad();
            }
            next = static_cast<size_t>(width);
            width = -1;
        }
        bool left = false;
        if (i < format.size() && format.at(i) == u'-') {
            left = true;
            ++i;
        }
        if (width < 0) {
            width = number();
        }
        int precision = -1;
        if (i < format.size() && format.at(i) == u'.') {
            ++i;
            precision = std::max(number(), 0);
        }
        if (i >= format.size() || next >= items.size()) {
            bad();
        }
        const QChar type = format.at(i++).toLower();
        const Value& v = items[next++];
        QString piece;
        switch (type.unicode()) {
        case u'd':
        case u'u': {
            if (v.kind != Value::Kind::Integer) {
                bad();
            }
            std::int64_t n = v.integer;
            if (type == u'u' && n < 0) {
                n = static_cast<std::uint32_t>(n);
            }
            piece = QString::number(n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
            if (precision > static_cast<int>(piece.size())) {
                piece = QString(precision - piece.size(), u'0') + piece;
            }
            if (n < 0) {
                piece.prepend(u'-');
            }
            break;
        }
        case u'x':
            if (v.kind != Value::Kind::Integer) {
                bad();
            }
            piece = QString::number(static_cast<std::uint64_t>(v.integer) &
                                        (v.integer >= std::numeric_limits<std::int32_t>::min() &&
                                                 v.integer <= std::numeric_limits<std::uint32_t>::max()
                                             ? 0xFFFFFFFFull
                                             : ~0ull),
                                    16)
                        .toUpper();
            if (precision > static_cast<int>(piece.size())) {
                piece = QString(precision - piece.size(), u'0') + piece;
            }
            break;
        case u'f':
        case u'n':
        case u'e':
        case u'g': {
            if (!v.isNumber()) {
                bad();
            }
            const double x = engine.toFloat(v);
            if (type == u'g') {
                piece = floatText(x);
            } else if (type == u'e') {
                piece = QString::number(x, 'E', precision < 0 ? 15 : precision);
            } else {
                piece = QString::number(x, 'f', precision < 0 ? 2 : precision);
                if (type == u'n') {
                    piece = QLocale::c().toString(x, 'f', precision < 0 ? 2 : precision);
                }
            }
            break;
        }
        case u's':
            if (v.isText()) {
                piece = v.asText();
            } else {
                bad();
            }
            if (precision >= 0) {
                piece = piece.left(precision);
            }
            break;
        default:
            bad();
        }
        if (width > piece.size()) {
            const QString pad(width - piece.size(), u' ');
            piece = left ? piece + pad : pad + piece;
        }
        out += piece;
        if (out.size() > Interpreter::kMaxStringLength) {
            engine.fail(QStringLiteral("Out of memory: the string is too long"));
        }
    }
    return out;
}

void addRuntimeLibrary(Interpreter& engine) {
    // Classes first, so routines may name them.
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
        engine.addClass(className, QString::fromLatin1(parent), [className](Interpreter& e, Args& args) {
            if (args.size() > 1) {
                e.fail(QStringLiteral("Invalid number of parameters for 'Create'"));
            }
            return std::make_shared<ExceptionObject>(className, args.empty() ? QString() : e.toText(args[0]));
        });
    }

    engine.addConstant(QStringLiteral("True"), Value::ofBoolean(true),
                       engine.builtinType(QStringLiteral("Boolean")));
    engine.addConstant(QStringLiteral("False"), Value::ofBoolean(false),
                       engine.builtinType(QStringLiteral("Boolean")));
    engine.addConstant(QStringLiteral("MaxInt"), Value::ofInteger(2147483647),
                       engine.builtinType(QStringLiteral("Integer")));

    auto add = [&](const char* name, int min, int max, std::uint32_t varMask, NativeFunction f) {
        engine.addBuiltin(QString::fromLatin1(name), min, max, varMask, std::move(f));
    };

    add("IntToStr", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(QString::number(e.toInteger(a[0]))); });
    add("StrToInt", 1, 1, 0, [](Interpreter& e, Args& a) {
        bool ok = false;
        const QString text = e.toText(a[0]);
        const std::int64_t v = strToInt(e, text, &ok);
        if (!ok) {
            e.fail(QStringLiteral("'%1' is not a valid integer value").arg(text),
                   QStringLiteral("EConvertError"));
        }
        return Value::ofInteger(v);
    });
    add("StrToIntDef", 2, 2, 0, [](Interpreter& e, Args& a) {
        bool ok = false;
        const std::int64_t v = strToInt(e, e.toText(a[0]), &ok);
        return Value::ofInteger(ok ? v : e.toInteger(a[1]));
    });
    add("IntToHex", 2, 2, 0, [](Interpreter& e, Args& a) {
        QString s =
            QString::number(static_cast<std::uint64_t>(e.toInteger(a[0])) & 0xFFFFFFFFull, 16).toUpper();
        const std::int64_t digits = std::clamp<std::int64_t>(e.toInteger(a[1]), 0, 32);
        if (s.size() < digits) {
            s = QString(digits - s.size(), u'0') + s;
        }
        return Value::ofString(s);
    });
    add("FloatToStr", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(floatText(e.toFloat(a[0]))); });
    add("StrToFloat", 1, 1, 0, [](Interpreter& e, Args& a) {
        bool ok = false;
        const QString text = e.toText(a[0]);
        const double v = text.trimmed().toDouble(&ok);
        if (!ok) {
            e.fail(QStringLiteral("'%1' is not a valid floating point value").arg(text),
                   QStringLiteral("EConvertError"));
        }
        return Value::ofFloat(v);
    });
    add("BoolToStr", 1, 2, 0, [](Interpreter& e, Args& a) {
        const bool b = e.toBoolean(a[0]);
        if (a.size() > 1 && e.toBoolean(a[1])) {
            return Value::ofString(b ? QStringLiteral("True") : QStringLiteral("False"));
        }
        return Value::ofString(b ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    add("Copy", 2, 3, 0, [](Interpreter& e, Args& a) {
        const QString s = e.toText(a[0]);
        const std::int64_t index = e.toInteger(a[1]);
        const std::int64_t count =
            a.size() > 2 ? e.toInteger(a[2]) : std::numeric_limits<std::int32_t>::max();
        const qsizetype from = clampIndex(index - 1, s.size());
        const qsizetype n = clampIndex(count, s.size() - from);
        return Value::ofString(index < 1 ? s.mid(0, clampIndex(count + index - 1, s.size()))
                                         : s.mid(from, n));
    });
    add("Delete", 3, 3, 1, [](Interpreter& e, Args& a) {
        QString s = e.toText(a[0]);
        const std::int64_t index = e.toInteger(a[1]), count = e.toInteger(a[2]);
        if (index >= 1 && index <= s.size() && count > 0) {
            s.remove(static_cast<qsizetype>(index - 1), clampIndex(count, s.size()));
        }
        a[0] = Value::ofString(s);
        return Value{};
    });
    add("Insert", 3, 3, 2, [](Interpreter& e, Args& a) {
        QString s = e.toText(a[1]);
        const qsizetype at = clampIndex(e.toInteger(a[2]) - 1, s.size());
        s.insert(at, e.toText(a[0]));
        a[1] = Value::ofString(checkedText(e, s));
        return Value{};
    });
    add("Pos", 2, 2, 0, [](Interpreter& e, Args& a) {
        const QString sub = e.toText(a[0]);
        if (sub.isEmpty()) {
            return Value::ofInteger(0);
        }
        return Value::ofInteger(e.toText(a[1]).indexOf(sub) + 1);
    });
    add("Length", 1, 1, 0, [](Interpreter& e, Args& a) {
        if (a[0].kind == Value::Kind::Array) {
            return Value::ofInteger(static_cast<std::int64_t>(a[0].array->items.size()));
        }
        return Value::ofInteger(e.toText(a[0]).size());
    });
    add("SetLength", 2, 2, 1, [](Interpreter& e, Args& a) {
        const std::int64_t n = e.toInteger(a[1]);
        if (n < 0 || n > Interpreter::kMaxArrayLength) {
            e.fail(QStringLiteral("SetLength: %1 is out of range").arg(n), QStringLiteral("ERangeError"));
        }
        if (a[0].kind == Value::Kind::Array) {
            if (!a[0].array->type || a[0].array->type->kind != Type::Kind::DynamicArray) {
                e.fail(QStringLiteral("SetLength needs a dynamic array"));
            }
            // A resized array is a new one, as the language copies on resize.
            auto resized = std::make_shared<ArrayData>(*a[0].array);
            while (static_cast<std::int64_t>(resized->items.size()) > n) {
                resized->items.pop_back();
            }
            while (static_cast<std::int64_t>(resized->items.size()) < n) {
                resized->items.push_back(defaultValue(resized->type->element));
            }
            a[0].array = std::move(resized);
            return Value{};
        }
        QString s = e.toText(a[0]);
        s.resize(static_cast<qsizetype>(n), u' ');
        a[0] = Value::ofString(s);
        return Value{};
    });
    auto bound = [](bool high) {
        return [high](Interpreter& e, Args& a) {
            if (a[0].kind == Value::Kind::Array) {
                const std::int64_t low = a[0].array->low;
                return Value::ofInteger(high ? low + static_cast<std::int64_t>(a[0].array->items.size()) - 1
                                             : low);
            }
            if (a[0].isText()) {
                return Value::ofInteger(high ? e.toText(a[0]).size() : 1);
            }
            e.fail(QStringLiteral("High and Low need an array or a string"));
        };
    };
    add("High", 1, 1, 0, bound(true));
    add("Low", 1, 1, 0, bound(false));
    add("UpperCase", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toUpper()); });
    add("LowerCase", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toLower()); });
    add("AnsiUpperCase", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toUpper()); });
    add("AnsiLowerCase", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(e.toText(a[0]).toLower()); });
    auto trim = [](int side) {
        return [side](Interpreter& e, Args& a) {
            QString s = e.toText(a[0]);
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
    };
    add("Trim", 1, 1, 0, trim(0));
    add("TrimLeft", 1, 1, 0, trim(-1));
    add("TrimRight", 1, 1, 0, trim(1));
    add("CompareText", 2, 2, 0, [](Interpreter& e, Args& a) {
        return Value::ofInteger(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseInsensitive));
    });
    add("CompareStr", 2, 2, 0, [](Interpreter& e, Args& a) {
        return Value::ofInteger(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseSensitive));
    });
    add("SameText", 2, 2, 0, [](Interpreter& e, Args& a) {
        return Value::ofBoolean(QString::compare(e.toText(a[0]), e.toText(a[1]), Qt::CaseInsensitive) == 0);
    });
    add("QuotedStr", 1, 1, 0, [](Interpreter& e, Args& a) {
        return Value::ofString(u'\'' + e.toText(a[0]).replace(QStringLiteral("'"), QStringLiteral("''")) +
                               u'\'');
    });
    add("StringOfChar", 2, 2, 0, [](Interpreter& e, Args& a) {
        const QString c = e.toText(a[0]);
        const std::int64_t n = e.toInteger(a[1]);
        if (n > Interpreter::kMaxStringLength) {
            e.fail(QStringLiteral("Out of memory: the string is too long"));
        }
        return Value::ofString(n <= 0 || c.isEmpty() ? QString()
                                                     : QString(static_cast<qsizetype>(n), c.at(0)));
    });
    add("Format", 2, 2, 0,
        [](Interpreter& e, Args& a) { return Value::ofString(formatText(e, e.toText(a[0]), a[1])); });
    add("Chr", 1, 1, 0, [](Interpreter& e, Args& a) {
        const std::int64_t code = e.toInteger(a[0]);
        if (code < 0 || code > 0xFFFF) {
            e.fail(QStringLiteral("Chr: %1 is out of range").arg(code), QStringLiteral("ERangeError"));
        }
        return Value::ofChar(static_cast<char16_t>(code));
    });
    add("Ord", 1, 1, 0, [](Interpreter& e, Args& a) {
        if (a[0].kind == Value::Kind::String && a[0].text.size() == 1) {
            return Value::ofInteger(a[0].text.at(0).unicode());
        }
        return Value::ofInteger(ordinalOf(e, a[0]));
    });
    auto step = [](int sign) {
        return [sign](Interpreter& e, Args& a) {
            const std::int64_t by = a.size() > 1 ? e.toInteger(a[1]) : 1;
            Value v = a[0];
            if (v.kind == Value::Kind::Char) {
                v.integer = static_cast<char16_t>(v.integer + sign * by);
            } else {
                v = Value::ofInteger(static_cast<std::int64_t>(static_cast<std::uint64_t>(e.toInteger(v)) +
                                                               static_cast<std::uint64_t>(sign * by)));
            }
            a[0] = v;
            return Value{};
        };
    };
    add("Inc", 1, 2, 1, step(1));
    add("Dec", 1, 2, 1, step(-1));
    add("Succ", 1, 1, 0, [](Interpreter& e, Args& a) {
        Value v = a[0];
        v.integer = ordinalOf(e, v) + 1;
        return v;
    });
    add("Pred", 1, 1, 0, [](Interpreter& e, Args& a) {
        Value v = a[0];
        v.integer = ordinalOf(e, v) - 1;
        return v;
    });
    add("Odd", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofBoolean((e.toInteger(a[0]) & 1) != 0); });
    add("Abs", 1, 1, 0, [](Interpreter& e, Args& a) {
        if (a[0].kind == Value::Kind::Float) {
            return Value::ofFloat(std::fabs(a[0].real));
        }
        const std::int64_t v = e.toInteger(a[0]);
        return Value::ofInteger(v < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v)) : v);
    });
    add("Sqr", 1, 1, 0, [](Interpreter& e, Args& a) {
        if (a[0].kind == Value::Kind::Float) {
            return Value::ofFloat(a[0].real * a[0].real);
        }
        const auto v = static_cast<std::uint64_t>(e.toInteger(a[0]));
        return Value::ofInteger(static_cast<std::int64_t>(v * v));
    });
    add("Sqrt", 1, 1, 0, [](Interpreter& e, Args& a) { return Value::ofFloat(std::sqrt(e.toFloat(a[0]))); });
    add("Round", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofInteger(checkedRound(e, e.toFloat(a[0]), false)); });
    add("Trunc", 1, 1, 0,
        [](Interpreter& e, Args& a) { return Value::ofInteger(checkedRound(e, e.toFloat(a[0]), true)); });
    add("Frac", 1, 1, 0, [](Interpreter& e, Args& a) {
        const double v = e.toFloat(a[0]);
        return Value::ofFloat(v - std::trunc(v));
    });
    add("Int", 1, 1, 0, [](Interpreter& e, Args& a) { return Value::ofFloat(std::trunc(e.toFloat(a[0]))); });
    auto extreme = [](bool max) {
        return [max](Interpreter& e, Args& a) {
            if (a[0].kind == Value::Kind::Integer && a[1].kind == Value::Kind::Integer) {
                return Value::ofInteger(max ? std::max(a[0].integer, a[1].integer)
                                            : std::min(a[0].integer, a[1].integer));
            }
            const double x = e.toFloat(a[0]), y = e.toFloat(a[1]);
            return Value::ofFloat(max ? std::max(x, y) : std::min(x, y));
        };
    };
    add("Max", 2, 2, 0, extreme(true));
    add("Min", 2, 2, 0, extreme(false));
    add("Assigned", 1, 1, 0, [](Interpreter&, Args& a) {
        return Value::ofBoolean((a[0].kind == Value::Kind::Object && a[0].object) ||
                                (a[0].kind == Value::Kind::Routine && a[0].routine));
    });
    add("Now", 0, 0, 0,
        [](Interpreter&, Args&) { return Value::ofFloat(toDateTimeValue(QDateTime::currentDateTime())); });
    add("Date", 0, 0, 0, [](Interpreter&, Args&) {
        return Value::ofFloat(std::trunc(toDateTimeValue(QDateTime::currentDateTime())));
    });
    add("Time", 0, 0, 0, [](Interpreter&, Args&) {
        const double v = toDateTimeValue(QDateTime::currentDateTime());
        return Value::ofFloat(v - std::trunc(v));
    });
    add("EncodeDate", 3, 3, 0, [](Interpreter& e, Args& a) {
        const QDate d(static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[0]), 1, 9999)),
                      static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[1]), 0, 13)),
                      static_cast<int>(std::clamp<std::int64_t>(e.toInteger(a[2]), 0, 32)));
        if (!d.isValid()) {
            e.fail(QStringLiteral("Invalid argument to date encode"), QStringLiteral("EConvertError"));
        }
        return Value::ofFloat(static_cast<double>(kDateBase.daysTo(d)));
    });
    add("DateToStr", 1, 1, 0, [](Interpreter& e, Args& a) {
        return Value::ofString(
            QLocale::system().toString(fromDateTimeValue(e.toFloat(a[0])).date(), QLocale::ShortFormat));
    });
    add("TimeToStr", 1, 1, 0, [](Interpreter& e, Args& a) {
        return Value::ofString(
            formatDateTime(QStringLiteral("hh:nn:ss"), fromDateTimeValue(e.toFloat(a[0]))));
    });
    add("DateTimeToStr", 1, 1, 0, [](Interpreter& e, Args& a) {
        const QDateTime moment = fromDateTimeValue(e.toFloat(a[0]));
        return Value::ofString(QLocale::system().toString(moment.date(), QLocale::ShortFormat) + u' ' +
                               formatDateTime(QStringLiteral("hh:nn:ss"), moment));
    });
    add("FormatDateTime", 2, 2, 0, [](Interpreter& e, Args& a) {
        return Value::ofString(formatDateTime(e.toText(a[0]), fromDateTimeValue(e.toFloat(a[1]))));
    });
}

} // namespace lumeno::script
