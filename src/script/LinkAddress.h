#pragma once

#include <QString>
#include <QUrl>

namespace lumeno::script {

// The address a label's text stands for, when it is one: an http, https, mailto or file URL
// written with its scheme, or a web address starting with "www." (opened over http). Empty for
// any other text, such as a one-word caption, which a browser would take for a host name.
QUrl linkAddress(const QString& text);

} // namespace lumeno::script
