#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace lumeno::process {

// Where a tool's standard output goes. A box belonging to a window names that window's thread
// through `owner()`; the runners then clear and append on that thread.
class OutputBox {
public:
    virtual ~OutputBox() = default;
    virtual void clear() = 0;
    // Appends the bytes as they came; a character cut between two chunks is joined again.
    virtual void append(const QByteArray& chunk) = 0;
    // The object whose thread owns the box; nullptr when the caller's thread may touch it.
    virtual QObject* owner() const { return nullptr; }
};

// A box of plain bytes, private to one run.
class TextBuffer final : public OutputBox {
public:
    void clear() override { bytes_.clear(); }
    void append(const QByteArray& chunk) override { bytes_ += chunk; }
    const QByteArray& bytes() const { return bytes_; }
    QString text() const { return QString::fromUtf8(bytes_); }

private:
    QByteArray bytes_;
};

} // namespace lumeno::process
