/*
 * Gives scripts a list of strings whose member names match in any letter case. The strings live
 * either in the object itself or behind a pair of read and write functions; items() and setItems()
 * hide that choice from the rest. Edits of single items copy the whole list, alter the copy and
 * store it back. A result of nullopt or false means the name is not handled here, while bad
 * indexes and argument counts go to Interpreter::fail().
 */
#include "StringListObject.h"

#include "Interpreter.h"

#include <QCoreApplication>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::StringListObject)
};

bool is(const QString& name, const char* word) {
    return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

// Pass both functions or neither: items() looks only at read and setItems() only at write, so with
// just one of them a stored list would not be the one read back.
StringListObject::StringListObject(QString className, std::function<QStringList()> read,
                                   std::function<void(const QStringList&)> write)
    : className_(std::move(className)), read_(std::move(read)), write_(std::move(write)) {}

QStringList StringListObject::items() const {
    return read_ ? read_() : own_;
}

void StringListObject::setItems(const QStringList& items) {
    if (write_) {
        write_(items);
    } else {
        own_ = items;
    }
}

// Turns a script index into one valid for count items: with 3 items, 0 to 2 pass and 3 fails. The
// callers use the result unchecked, so they rely on fail() not returning.
qsizetype StringListObject::checkedIndex(Interpreter& engine, const Value& index, qsizetype count) const {
    const std::int64_t i = engine.toInteger(index);
    if (i < 0 || i >= count) {
        engine.fail(Texts::tr("List index out of bounds (%1)").arg(i), QStringLiteral("ERangeError"));
    }
    return static_cast<qsizetype>(i);
}

bool StringListObject::hasMember(const QString& name) const {
    // Keep in step with the names that property(), indexed() and call() compare against, or a
    // working member is reported as absent.
    for (const char* word :
         {"Count", "Text", "CommaText", "Strings", "Add", "Clear", "Delete", "IndexOf", "Insert", "Sort"}) {
        if (is(name, word)) {
            return true;
        }
    }
    return false;
}

std::optional<Value> StringListObject::property(Interpreter&, const QString& name) {
    if (is(name, "Count")) {
        return Value::ofInteger(items().size());
    }
    if (is(name, "Text")) {
        const QStringList list = items();
        // The last line gets a break too, so a list holding one empty string differs from an empty
        // list, which gives empty text.
        return Value::ofString(list.isEmpty() ? QString()
                                              : list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    if (is(name, "CommaText")) {
        QStringList quoted;
        for (const QString& s : items()) {
            const bool needs = s.isEmpty() || s.contains(u',') || s.contains(u' ') || s.contains(u'"');
            quoted << (needs ? u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                             : s);
        }
        return Value::ofString(quoted.join(u','));
    }
    return std::nullopt;
}

bool StringListObject::setProperty(Interpreter& engine, const QString& name, const Value& value) {
    if (is(name, "Text")) {
        QString text = engine.toText(value);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(u'\n');
        // The final break leaves an empty piece: "a\r\nb\r\n" splits into a, b and an empty
        // string. Dropping just one keeps real empty lines at the end and turns empty text into an
        // empty list.
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        setItems(lines);
        return true;
    }
    if (is(name, "CommaText")) {
        QStringList list;
        const QString text = engine.toText(value);
        QString item;
        // any records that an item is due even without characters, as after a comma or an opening
        // quote: "a,,b" gives three items, and a lone pair of quotes gives one empty item.
        bool quoted = false, any = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (quoted) {
                // A doubled quote stands for one quote character; skipping its second half keeps
                // that from ending the quoted part.
                if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                    item += c;
                    ++i;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    item += c;
                }
            } else if (c == u'"') {
                quoted = true;
                any = true;
            } else if (c == u',' || c == u' ') {
                if (any || !item.isEmpty()) {
                    list << item;
                }
                item.clear();
                // After a space no item is due, so a run of spaces between two words adds no empty
                // items.
                any = c == u',';
            } else {
                item += c;
                any = true;
            }
        }
        if (any || !item.isEmpty()) {
            list << item;
        }
        setItems(list);
        return true;
    }
    return false;
}

std::optional<Value> StringListObject::indexed(Interpreter& engine, const QString& name, const Value& index) {
    if (name.isEmpty() || is(name, "Strings")) {
        const QStringList list = items();
        return Value::ofString(list.at(checkedIndex(engine, index, list.size())));
    }
    return std::nullopt;
}

bool StringListObject::setIndexed(Interpreter& engine, const QString& name, const Value& index,
                                  const Value& value) {
    if (name.isEmpty() || is(name, "Strings")) {
        QStringList list = items();
        list[checkedIndex(engine, index, list.size())] = engine.toText(value);
        setItems(list);
        return true;
    }
    return false;
}

std::optional<Value> StringListObject::call(Interpreter& engine, const QString& method,
                                            std::vector<Value>& args) {
    auto argc = [&](size_t n) {
        if (args.size() != n) {
            engine.fail(Texts::tr("Invalid number of parameters for '%1'").arg(method));
        }
    };
    if (is(method, "Add")) {
        argc(1);
        QStringList list = items();
        if (list.size() >= Interpreter::kMaxArrayLength) {
            engine.fail(Texts::tr("Out of memory: the list is too long"));
        }
        list << engine.toText(args[0]);
        setItems(list);
        return Value::ofInteger(list.size() - 1);
    }
    if (is(method, "Clear")) {
        argc(0);
        setItems({});
        // An empty Value says the method ran without a result; nullopt would mean an unknown
        // method.
        return Value{};
    }
    if (is(method, "Delete")) {
        argc(1);
        QStringList list = items();
        list.removeAt(checkedIndex(engine, args[0], list.size()));
        setItems(list);
        return Value{};
    }
    if (is(method, "Insert")) {
        argc(2);
        QStringList list = items();
        // The bound of size + 1 admits the place just past the end: with 3 items, index 3 appends.
        list.insert(checkedIndex(engine, args[0], list.size() + 1), engine.toText(args[1]));
        setItems(list);
        return Value{};
    }
    if (is(method, "IndexOf")) {
        argc(1);
        // Letter case counts here, unlike in Sort; the result is the first match, or -1.
        return Value::ofInteger(items().indexOf(engine.toText(args[0])));
    }
    if (is(method, "Sort")) {
        argc(0);
        QStringList list = items();
        list.sort(Qt::CaseInsensitive);
        setItems(list);
        return Value{};
    }
    if (is(method, "Count") || is(method, "Text") || is(method, "CommaText")) {
        argc(0);
        return property(engine, method);
    }
    return std::nullopt;
}

} // namespace lumeno::script
