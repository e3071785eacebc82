/*
 * Turns a Delphi-style format string and its values into text for scripts, and writes floats in
 * the form scripts see. A Formatter serves one call: text() copies plain characters and, at a
 * directive, has directive() parse the options, piece() convert the value and padded() widen the
 * result. The cursor into the format and the index of the next value are shared state that text()
 * and directive() move forward. A mismatch between a directive and its value ends the call through
 * the interpreter's fail().
 */
#include "FormatText.h"

#include "Interpreter.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::FormatText)
};

// One directive after its '%': [index ":"] ["-"] [width] ["." precision] type.
struct Directive {
    bool left = false;
    int width = -1;
    int precision = -1;
    QChar type;
};

// A precision of 3 turns "7" into "007". The -1 of a missing precision is below any length, so it
// leaves the digits as they are.
QString zeroPadded(QString digits, int precision) {
    if (precision > static_cast<int>(digits.size())) {
        digits = QString(precision - digits.size(), u'0') + digits;
    }
    return digits;
}

// Reads `format` once from left to right, taking the values in turn or as indexed.
class Formatter {
public:
    // An array supplies one value per element and any other value counts as a list of one. Empty
    // supplies none, so a format with a directive then fails in directive().
    Formatter(Interpreter& engine, const QString& format, const Value& args)
        : engine_(engine), format_(format) {
        if (args.kind == Value::Kind::Array) {
            items_.assign(args.array->items.begin(), args.array->items.end());
        } else if (args.kind != Value::Kind::Empty) {
            items_.push_back(args);
        }
    }

    QString text() {
        QString out;
        while (i_ < format_.size()) {
            const QChar c = format_.at(i_++);
            if (c != u'%') {
                out += c;
                continue;
            }
            if (i_ < format_.size() && format_.at(i_) == u'%') {
                out += u'%';
                ++i_;
                continue;
            }
            const Directive d = directive();
            // directive() has already checked that next_ is within items_, so it must run before
            // this indexing.
            out += padded(piece(d, items_[next_++]), d);
            if (out.size() > Interpreter::kMaxStringLength) {
                engine_.fail(Texts::tr("Out of memory: the string is too long"));
            }
        }
        return out;
    }

private:
    [[noreturn]] void bad() const {
        engine_.fail(Texts::tr("Format '%1' invalid or incompatible with argument").arg(format_),
                     QStringLiteral("EConvertError"));
    }

    // The digits at the cursor; -1 when there are none.
    int number() {
        int v = -1;
        while (i_ < format_.size() && format_.at(i_).isDigit()) {
            v = std::max(v, 0) * 10 + (format_.at(i_).unicode() - u'0');
            // Stopping just above 1000 keeps the multiplication far from overflowing and bounds
            // the padding a directive can ask for.
            if (v > 1000) {
                bad();
            }
            ++i_;
        }
        return v;
    }

    bool skip(QChar c) {
        if (i_ < format_.size() && format_.at(i_) == c) {
            ++i_;
            return true;
        }
        return false;
    }

    Directive directive() {
        Directive d;
        // The first number can be an index or a width, and the character after it decides. In
        // "%1:5d" the 1 is followed by ':' and becomes the index, then 5 is read as the width.
        d.width = number();
        if (skip(u':')) {
            if (d.width < 0) {
                bad();
            }
            // Later directives go on from here: "%1:s %s" prints the values at 1 and 2, counted
            // from zero.
            next_ = static_cast<size_t>(d.width);
            d.width = -1;
        }
        d.left = skip(u'-');
        if (d.width < 0) {
            d.width = number();
        }
        if (skip(u'.')) {
            // A point without digits means precision 0, which differs from no point at all (-1).
            d.precision = std::max(number(), 0);
        }
        // Both checks come before the type is read and before text() takes the value.
        if (i_ >= format_.size() || next_ >= items_.size()) {
            bad();
        }
        d.type = format_.at(i_++).toLower();
        return d;
    }

    QString piece(const Directive& d, const Value& v) const {
        switch (d.type.unicode()) {
        case u'd':
        case u'u':
            return decimal(d, v);
        case u'x':
            return hexadecimal(d, v);
        case u'f':
        case u'n':
        case u'e':
        case u'g':
            return floating(d, v);
        case u's':
            if (!v.isText()) {
                bad();
            }
            return d.precision >= 0 ? v.asText().left(d.precision) : v.asText();
        default:
            bad();
        }
    }

    QString decimal(const Directive& d, const Value& v) const {
        if (v.kind != Value::Kind::Integer) {
            bad();
        }
        std::int64_t n = v.integer;
        // Under %u a negative value is shown as its low 32 bits, so -1 prints as 4294967295.
        if (d.type == u'u' && n < 0) {
            n = static_cast<std::uint32_t>(n);
        }
        // Negating as unsigned gives the right magnitude even for the lowest 64-bit integer. The
        // sign is added after the zeros, so -5 with precision 3 prints as "-005".
        QString digits = zeroPadded(
            QString::number(n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n)),
            d.precision);
        if (n < 0) {
            digits.prepend(u'-');
        }
        return digits;
    }

    QString hexadecimal(const Directive& d, const Value& v) const {
        if (v.kind != Value::Kind::Integer) {
            bad();
        }
        // Values that fit 32 bits print as the 32-bit integers they are declared as.
        const bool fits32 = v.integer >= std::numeric_limits<std::int32_t>::min() &&
                            v.integer <= std::numeric_limits<std::uint32_t>::max();
        // Masking makes -1 print as FFFFFFFF; a value below the 32-bit range keeps all its 16
        // digits.
        const std::uint64_t bits = static_cast<std::uint64_t>(v.integer) & (fits32 ? 0xFFFFFFFFull : ~0ull);
        return zeroPadded(QString::number(bits, 16).toUpper(), d.precision);
    }

    QString floating(const Directive& d, const Value& v) const {
        if (!v.isNumber()) {
            bad();
        }
        const double x = engine_.toFloat(v);
        // %g ignores the precision and shares its text with floatText().
        if (d.type == u'g') {
            return floatText(x);
        }
        if (d.type == u'e') {
            return QString::number(x, 'E', d.precision < 0 ? 15 : d.precision);
        }
        const int decimals = d.precision < 0 ? 2 : d.precision;
        return d.type == u'n' ? QLocale::c().toString(x, 'f', decimals) : QString::number(x, 'f', decimals);
    }

    static QString padded(QString piece, const Directive& d) {
        // Width is a minimum: 42 in width 5 gets three spaces, while a longer piece is kept whole.
        if (d.width > piece.size()) {
            const QString pad(d.width - piece.size(), u' ');
            piece = d.left ? piece + pad : pad + piece;
        }
        return piece;
    }

    Interpreter& engine_;
    // Held by reference, so the caller's string must outlive the Formatter.
    const QString& format_;
    std::vector<Value> items_;
    size_t next_ = 0;
    qsizetype i_ = 0;
};

} // namespace

QString formatText(Interpreter& engine, const QString& format, const Value& args) {
    return Formatter(engine, format, args).text();
}

QString floatText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Large and small values get an
    // exponent, whose letter is then raised: "1e+20" becomes "1E+20".
    QString s = QString::number(value, 'g', 15);
    s.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
    return s;
}

} // namespace lumeno::script
