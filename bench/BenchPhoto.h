#pragma once

#include <QString>

namespace lumeno::bench {

// Writes a 6000 × 4000 JPEG (quality 90) that is something like a photograph for the entropy
// coder: gradients, edges and fine noise. The same file every time.
void makePhoto(const QString& path);

} // namespace lumeno::bench
