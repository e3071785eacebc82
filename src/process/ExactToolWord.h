#pragma once

#include <QString>

namespace lumeno::process {

// The process bridge rebuilds a Windows command line from its parameters and splits it again,
// so a parameter holding double quotes, a trailing backslash before a closing quote, a tab or
// nothing at all would not reach the tool as the word it was. This quotes a word by the
// Microsoft C runtime's rules so that it arrives exactly as given, whatever it holds. For a
// plain path it is just the path between double quotes.
QString exactToolWord(const QString& word);

} // namespace lumeno::process
